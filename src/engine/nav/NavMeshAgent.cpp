/*
 * Holds a corridor while on the mesh and none otherwise. In a frame Locate comes first, then
 * either Prepare, the steering and TakeStep, or ReturnToMesh; both ways end in MoveTo. The walker
 * carries the values between these steps, and the corridor has to be there for Prepare and
 * TakeStep.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/Corridor.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// From this near it is put onto the mesh; from further away it has to walk there.
constexpr float SnapDistance = 0.3f;
constexpr float WarpSnapDistance = 2;
constexpr float RescueDistance = 24;
// How quickly, in a second, the rest of a turn dies away.
constexpr float TurnRate = 12;
constexpr float SlowestSpeedToTurn = 0.2f;

} // namespace

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetDestination(const Vector3& point) {
    if (!IsRunning()) return;
    Locate();
    // Asking for the same point again, as game code may do each frame, costs no new route.
    if (std::exchange(destination, point) != point && corridor) corridor->LeadTo(point);
}

Vector3 NavMeshAgent::Destination() const {
    return destination.value_or(transform->Position());
}

float NavMeshAgent::RemainingDistance() const {
    // Off the mesh this is the straight distance, which is 0 without a destination.
    return corridor ? corridor->Length() : glm::distance(transform->Position(), Destination());
}

void NavMeshAgent::Warp(const Vector3& point) {
    Reset();
    transform->SetPosition(Navigation::SamplePosition(point, WarpSnapDistance).value_or(point));
    if (IsRunning()) Locate();
}

void NavMeshAgent::OnEnable() {
    Navigation::Current().agents.Add(*this);
}

void NavMeshAgent::OnDisable() {
    Navigation::Current().agents.Remove(*this);
    Reset();
}

void NavMeshAgent::Reset() {
    corridor.reset();
    destination.reset();
    walker = {};
}

void NavMeshAgent::Locate() {
    const Vector3 position = transform->Position();
    // The comparison is exact because MoveTo remembers what the transform reads back, not what it
    // was given.
    if (corridor && corridor->IsCurrent() && position == lastPosition) return;
    corridor.reset();
    lastPosition = position;

    NavMesh* mesh = Navigation::Current().mesh.get();
    const std::optional<NavMesh::Spot> spot = mesh ? mesh->Nearest(position, SnapDistance) : std::nullopt;
    if (!spot) return;
    corridor = std::make_unique<Corridor>(*mesh, *spot);
    if (destination) corridor->LeadTo(*destination);
}

Walker& NavMeshAgent::Prepare() {
    walker.position = corridor->Position();
    walker.direction = corridor->Direction();
    walker.goal = destination.value_or(walker.position);
    walker.remainingDistance = corridor->Length();
    // A negative speed counts as standing still.
    walker.speed = std::max(speed, 0.0f);
    walker.acceleration = std::max(acceleration, 0.0f);
    walker.stoppingDistance = stoppingDistance;
    walker.radius = radius;
    walker.avoidsOthers = obstacleAvoidance != ObstacleAvoidance::None;
    return walker;
}

void NavMeshAgent::TakeStep(float deltaTime) {
    if (walker.step != Vector3()) corridor->Move(walker.step);
    MoveTo(corridor->Position(), deltaTime);
}

void NavMeshAgent::ReturnToMesh(float deltaTime) {
    const Vector3 position = transform->Position();
    const Vector3 way = Navigation::SamplePosition(position, RescueDistance).value_or(position) - position;
    // Slows down for the last bit: with 0.05 left and a frame of 0.02 seconds it goes at 2.5, not
    // past the mesh.
    walker.velocity = Normalized(way) * std::min(speed, glm::length(way) / deltaTime);
    MoveTo(position + walker.velocity * deltaTime, deltaTime);
}

void NavMeshAgent::MoveTo(const Vector3& position, float deltaTime) {
    if (position != lastPosition) transform->SetPosition(position);
    lastPosition = transform->Position();

    const Vector3 heading = walker.velocity * Vector3(1, 0, 1);
    if (angularSpeed <= 0 || glm::length(heading) < SlowestSpeedToTurn) return;
    // At least one degree, so that facing the right way already does not divide by zero.
    const float angle = std::max(Angle(transform->Forward(), heading), 1.0f);
    // In 0.02 seconds, 720 degrees a second allow 14.4 degrees, or 0.16 of a turn of 90. The decay
    // alone would take 0.21 and sets the pace once less than about 67 degrees are left.
    const float fraction = std::min(1 - std::exp(-TurnRate * deltaTime), angularSpeed * deltaTime / angle);
    transform->SetRotation(Slerp(transform->Rotation(), LookRotation(heading), fraction));
}

} // namespace Engine
