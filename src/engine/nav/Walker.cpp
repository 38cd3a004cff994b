#include "engine/nav/Walker.h"

namespace Engine {
namespace {

using Crowd = std::span<Walker* const>;

constexpr float ArrivalDistance = 0.03f;
// A resting walker that is nudged away from its goal by less than this stays where it is.
constexpr float RestingSlack = 0.4f;
constexpr float LookAheadSeconds = 0.4f;
// How quickly, in a second, sideways drift and overlaps die away.
constexpr float Grip = 14;
constexpr float Firmness = 20;
// The share of an overlap that a resting walker gives up to a moving one.
constexpr float Courtesy = 0.8f;

Vector3 Between(const Walker& from, const Walker& to) {
    return (to.position - from.position) * Vector3(1, 0, 1);
}

bool Mind(const Walker& walker, const Walker& other) {
    return &walker != &other && walker.avoidsOthers && other.avoidsOthers;
}

bool QueuesBehind(const Walker& walker, const Walker& other) {
    return Mind(walker, other) && other.isResting && other.remainingDistance < walker.remainingDistance &&
           glm::distance(walker.goal, other.goal) <= walker.stoppingDistance / 2 + ArrivalDistance;
}

float DistanceToGo(const Walker& walker, Crowd crowd) {
    float distance = walker.remainingDistance - walker.stoppingDistance;
    for (const Walker* other : crowd) {
        if (!QueuesBehind(walker, *other)) continue;
        // The difference of the paths keeps it from queueing behind someone on the far side of a wall.
        const float apart =
            std::max(glm::length(Between(walker, *other)), walker.remainingDistance - other->remainingDistance);
        distance = std::min(distance, apart - walker.radius - other->radius);
    }
    return distance;
}

// Its direction, bent to pass those whom it is about to run into.
Vector3 Heading(const Walker& walker, float distanceToGo, Crowd crowd) {
    const Vector3 right = glm::cross(Axis::Up, walker.direction);
    float swerve = 0;
    for (const Walker* other : crowd) {
        if (!Mind(walker, *other)) continue;
        const Vector3 offset = Between(walker, *other);
        const float contact = walker.radius + other->radius;
        const float closing = glm::dot(walker.velocity - other->velocity, walker.direction);
        const float ahead = glm::dot(offset, walker.direction);
        const float aside = glm::dot(offset, right);
        if (ahead <= 0 || closing <= 0 || ahead > distanceToGo + contact) continue;

        const float urgency = InverseLerp(contact + closing * LookAheadSeconds, contact, ahead) *
                              InverseLerp(contact, 0, std::abs(aside)) * InverseLerp(0, walker.speed, closing);
        swerve += aside > 0 ? -urgency : urgency;
    }
    return Normalized(walker.direction + right * std::clamp(swerve, -1.0f, 1.0f));
}

void Drive(Walker& walker, Crowd crowd, float deltaTime) {
    const float distance = DistanceToGo(walker, crowd);
    const bool isExact = walker.stoppingDistance == 0 && distance == walker.remainingDistance;
    walker.isResting = distance <= (walker.isResting && !isExact ? RestingSlack : ArrivalDistance);

    const float grip = std::exp(-Grip * deltaTime);
    if (walker.isResting) {
        walker.velocity *= grip * grip;
        if (isExact || glm::length(walker.velocity) < ArrivalDistance) walker.velocity = {};
    } else {
        const Vector3 heading = Heading(walker, distance, crowd);
        const float forward = std::max(glm::dot(walker.velocity, heading), 0.0f);
        const Vector3 drift = (walker.velocity - heading * forward) * grip;
        const float change = walker.acceleration * deltaTime;
        const float cruising = std::clamp(walker.speed, forward - change, forward + change);
        const float braking = std::min(std::sqrt(2 * walker.acceleration * distance), distance / deltaTime);
        const float limit = std::min(std::max(walker.speed, cruising), braking);
        walker.velocity = heading * cruising + drift;
        if (glm::length(walker.velocity) > limit) walker.velocity = Normalized(walker.velocity) * limit;
    }
    walker.step = walker.velocity * deltaTime;
}

// Nobody is pushed off the last stretch to a goal that has to be reached exactly.
float Pushability(const Walker& walker) {
    if (walker.goal == walker.position) return 1;
    return InverseLerp(0, walker.radius, walker.remainingDistance + walker.stoppingDistance);
}

void Separate(Walker& first, Walker& second, float deltaTime) {
    const Vector3 offset = Between(first, second);
    const float overlap = first.radius + second.radius - glm::length(offset);
    if (overlap <= 0) return;

    const Vector3 away = Normalized(offset) == Vector3() ? Axis::Right : Normalized(offset);
    const Vector3 push = away * overlap * (1 - std::exp(-Firmness * deltaTime));
    const float firstShare = first.isResting == second.isResting ? 0.5f : first.isResting ? Courtesy : 1 - Courtesy;
    first.step -= push * firstShare * Pushability(first);
    second.step += push * (1 - firstShare) * Pushability(second);
}

} // namespace

void Steer(Crowd crowd, float deltaTime) {
    for (Walker* walker : crowd) Drive(*walker, crowd, deltaTime);
    for (size_t i = 0; i < crowd.size(); ++i)
        for (Walker* other : crowd.subspan(i + 1))
            if (Mind(*crowd[i], *other)) Separate(*crowd[i], *other, deltaTime);
}

} // namespace Engine
