/*
 * Emits, moves and draws particles. Begin puts the system on the roster that steps it; Step works
 * out how many particles fell due in its span, makes and moves them, and calls Finish once
 * emission is over and the last lifetime has run out. Play, Stop and Clear reach every system in
 * the object's tree.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/Animations.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// Up to that many degrees away from straight up, every direction alike.
Vector3 DrawDirection(RandomSequence& random, float spread) {
    // Equal ranges of height cover equal areas of a sphere, so drawing the height instead of the
    // angle avoids crowding at the top. A spread of 180 gives heights from -1 to 1.
    const float height = random.Range(std::cos(glm::radians(spread)), 1.0f);
    const float level = std::sqrt(std::max(1 - height * height, 0.0f));
    return AngleAxis(random.Range(0.0f, 360.0f), Axis::Up) * Vector3(level, height, 0);
}

} // namespace

template <class Visit>
void ParticleSystem::ForEachSystem(Visit visit) {
    gameObject->ForEachInTree([&](GameObject& object) { object.ForEachComponent<ParticleSystem>(visit); });
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) {
        system.particles.clear();
        system.lingering = 0;
    });
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {transform->Position(), transform->Position()};
    return worldSpace ? particleBounds : particleBounds.Transformed(transform->LocalToWorld());
}

void ParticleSystem::Submit(const View& view, DrawList& calls) {
    if (particles.empty()) return;
    if (!drawn) drawn = std::make_unique<ParticleMesh>();
    const Quaternion frame = worldSpace ? Quaternion() : transform->Rotation();
    // Local vertices are turned by the object's rotation when drawn, so it is taken out here;
    // otherwise billboards would turn away from the camera with the object.
    const Quaternion facing = glm::inverse(frame) * view.camera.transform->Rotation();

    drawn->Clear();
    for (const Particle& particle : particles) {
        const float width = particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(particle.age));
        const Quaternion turn = AngleAxis(particle.angle, mesh ? particle.spinAxis : Axis::Forward);
        if (width <= 0) continue;
        if (mesh)
            drawn->AddCopy(*mesh, particle.position, turn, width, ColorOf(particle));
        else
            drawn->AddBillboard(particle.position, facing * turn, width, ColorOf(particle));
    }
    drawn->Apply();
    const Texture* texture = sprite || mesh ? sprite.Get() : &ParticleMesh::SoftDisc();
    SubmitMesh(calls, *drawn, worldSpace ? Matrix4() : transform->LocalToWorld(), texture);
}

void ParticleSystem::Awake() {
    Renderer::Awake();
    random = RandomSequence(++Animations::Current().particleSeed);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Animations::Current().particleSystems.Remove(*this);
    isEmitting = false;
    lingering = 0;
    particles.clear();
}

void ParticleSystem::Begin() {
    if (!IsRunning()) return;
    // CountDue divides by the duration and Move by the lifetime.
    if (duration <= 0 || std::min(lifetime.x, lifetime.y) <= 0)
        Fail("The particles of \"{}\" need a duration and a lifetime above 0", gameObject->name);
    isEmitting = true;
    // A delay of 2 starts the clock at -2. Step cuts its span off at 0, so nothing falls due
    // before then.
    time = -delay;
    Animations::Current().particleSystems.Add(*this);
}

void ParticleSystem::Step(float seconds) {
    lingering -= seconds;
    if (isEmitting) {
        const double from = std::exchange(time, time + seconds);
        const int count = CountDue(std::max(from, 0.0), loop ? time : std::min<double>(time, duration));
        // Set even if no particle gets made, as without a graphics device, so the system still
        // ends after the longest lifetime.
        if (count > 0) lingering = std::max(lifetime.x, lifetime.y);
        for (int i = 0; i < count && Graphics::Device() && std::ssize(particles) < maxParticles; ++i)
            particles.push_back(MakeParticle());
        isEmitting = loop || time < duration;
    }
    if (!particles.empty()) Move(seconds);
    if (!isEmitting && lingering <= 0) Finish();
}

void ParticleSystem::Finish() {
    // A system that is to deactivate or destroy its object first waits for the others in its tree.
    // Meanwhile it stays on the roster, so Step calls this again.
    bool isWaiting = false;
    if (whenDone != Ending::Stay)
        ForEachSystem([&](ParticleSystem& system) { isWaiting |= system.isEmitting || system.lingering > 0; });
    if (isWaiting) return;
    particles.clear();
    Animations::Current().particleSystems.Remove(*this);
    if (whenDone == Ending::Deactivate) gameObject->SetActive(false);
    if (whenDone == Ending::Destroy) gameObject->Destroy();
}

int ParticleSystem::CountDue(double from, double to) const {
    if (to <= from) return 0;
    // Subtracting whole totals loses no fractions between short steps: a rate of 10 from 0.25 to
    // 0.5 gives 5 - 2 = 3.
    double count = std::floor(to * rate) - std::floor(from * rate);
    for (const Burst& burst : bursts) {
        const auto cyclesBefore = [&](double moment) {
            // With a burst at 0 and a duration of 2, this is 0 at moment 0, 1 at moment 2 and 2 at
            // 2.1. A burst that falls on the end of a step thus waits for the next one.
            return std::max(std::ceil((moment - burst.time) / duration), 0.0);
        };
        count += burst.count * (cyclesBefore(to) - cyclesBefore(from));
    }
    return static_cast<int>(std::min<double>(count, maxParticles));
}

Particle ParticleSystem::MakeParticle() {
    const auto draw = [&](Vector2 range) { return random.Range(range.x, range.y); };
    const Ray launch = DrawLaunch();
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * draw(speed),
                      .spinAxis = DrawDirection(random, 180),
                      .angle = spin == Vector2() ? 0 : draw({0, 360}),
                      .spin = draw(spin),
                      .size = draw(size),
                      .lifetime = draw(lifetime)};
    if (!colors.empty()) particle.color = colors[random.Range(0, static_cast<int>(colors.size()))];
    // From here on the object may move without the particle. The 0 as fourth number keeps the
    // object's position out of the velocity.
    if (worldSpace) {
        particle.position = transform->TransformPoint(particle.position);
        particle.velocity = transform->LocalToWorld() * Vector4(particle.velocity, 0);
        particle.size *= std::abs(transform->Scale().x);
    }
    return particle;
}

Ray ParticleSystem::DrawLaunch() {
    const auto fraction = [&] { return random.Range(0.0f, 1.0f); };
    if (shape == Shape::Box)
        return {(Vector3{fraction(), fraction(), fraction()} - 0.5f) * boxSize, DrawDirection(random, spread)};
    if (shape == Shape::Sphere) {
        const Vector3 outwards = DrawDirection(random, 180);
        // The cube root spreads points evenly through the volume: 0.125 gives half the radius,
        // within which lies an eighth of the sphere.
        return {outwards * radius * std::cbrt(fraction()), outwards};
    }
    const Vector3 outwards = AngleAxis(360 * fraction(), Axis::Up) * Axis::Forward;
    if (shape == Shape::Ring) return {outwards * radius, outwards};
    // On a disc the square root does the same for the area: 0.25 gives half the radius.
    return {outwards * radius * std::sqrt(fraction()), DrawDirection(random, spread)};
}

void ParticleSystem::Move(float seconds) {
    // Exponential, so two half steps slow a particle just as much as a whole one. Wind is added to
    // the position only and escapes drag.
    const float kept = std::exp(-drag * seconds);
    // Measured to the farthest corner, so the bounds hold however the mesh is turned. A
    // billboard's corners lie about 0.71 of its width from the center, within the 1.
    float reach = mesh ? glm::length(glm::max(-mesh->LocalBounds().min, mesh->LocalBounds().max)) : 1;
    reach *= sizeOverLife.keys.empty() ? 1 : std::ranges::max(sizeOverLife.keys, {}, &AnimationCurve::Key::value).value;

    particleBounds = {particles.front().position, particles.front().position};
    for (Particle& particle : particles) {
        particle.age += seconds / particle.lifetime;
        particle.velocity = (particle.velocity - Axis::Up * gravity * seconds) * kept;
        particle.position += (particle.velocity + wind) * seconds;
        particle.angle += particle.spin * seconds;
        particleBounds.min = glm::min(particleBounds.min, particle.position - particle.size * reach);
        particleBounds.max = glm::max(particleBounds.max, particle.position + particle.size * reach);
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
    InvalidateBounds();
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (colorOverLife.empty()) return particle.color;
    const size_t last = colorOverLife.size() - 1;
    // Four colors at age 0.5 give a place of 1.5, halfway between the second and third. With one
    // color, the min below keeps the index at 0.
    const float place = particle.age * static_cast<float>(last);
    const auto before = static_cast<size_t>(place);
    return particle.color * Lerp(colorOverLife[before], colorOverLife[std::min(before + 1, last)], glm::fract(place));
}

} // namespace Engine
