#pragma once

#include "engine/animation/ParticleMesh.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Emits, moves and draws many small short-lived things: soft discs or sprites that face the camera, or lit meshes.
// Without a graphics device it makes no particles, but starts, stops and ends at the very same times.
//
//     "ParticleSystem": {"bursts": [12], "spread": 40, "speed": [4, 7], "gravity": 20, "size": [0.2, 0.4],
//                        "colors": ["snow", "snowShade"], "sizeOverLife": [[0.6, 1], [1, 0]], "whenDone": "Destroy"}
//
// For a glow, give it "materials": ["materials/Additive"].
class ParticleSystem : public Renderer {
public:
    // Where particles start and which way they fly, about the object's own axes.
    enum class Shape {
        Cone,   // from a level disc of `radius`, up to `spread` degrees away from straight up
        Box,    // the same from anywhere in `boxSize`
        Sphere, // from within `radius`, outwards
        Ring,   // from the rim of a level disc of `radius`, outwards
    };

    // What becomes of the object when this system and those below it have run out.
    enum class Ending { Stay, Deactivate, Destroy };

    struct Burst {
        int count = 0;
        float time = 0; // into each cycle

        static constexpr std::string_view Shorthand = "count";
        REFLECT(Burst, (), count, time)
    };

    // These three act on the systems of its descendants too.
    // Starts emitting from the beginning; particles in flight stay. Ignored while it is not running.
    void Play();
    // Stops emitting; particles in flight live on.
    void Stop();
    void Clear();
    // Whether this system is emitting.
    bool IsPlaying() const { return isEmitting; }
    const std::vector<Particle>& Particles() const { return particles; }

    Bounds WorldBounds() const override;
    void Submit(const View& view, DrawList& calls) override;

    bool playOnEnable = true;
    float delay = 0;
    float duration = 0.1f; // of one cycle of emitting
    bool loop = false;
    Ending whenDone = Ending::Stay;
    float rate = 0; // a second
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Shape shape = Shape::Cone;
    float radius = 0;
    float spread = 25;
    Vector3 boxSize{1};
    bool worldSpace = true; // false makes particles move along with the object

    // Each particle draws these from [least, most]; one number serves for both.
    Vector2 lifetime{1};
    Vector2 speed{1};
    Vector2 size{0.5f};        // the width of a disc or sprite, the scale of a mesh
    Vector2 spin;              // degrees a second; with any, particles also start at a random angle
    std::vector<Color> colors; // each particle gets one

    // Along the world's axes, or the object's when particles move along with it.
    Vector3 wind;      // a steady drift
    float gravity = 0; // downward acceleration
    float drag = 0;    // the rate at which speed dies away, a second

    // From birth at 0 to death at 1. Both multiply.
    AnimationCurve sizeOverLife;
    std::vector<Color> colorOverLife; // evenly spaced

    Asset<Texture> sprite; // in place of the soft disc
    Asset<Mesh> mesh;      // in place of either; it tumbles and is lit

    REFLECT(ParticleSystem, Renderer, playOnEnable, delay, duration, loop, whenDone, rate, bursts, maxParticles, shape,
            radius, spread, boxSize, worldSpace, lifetime, speed, size, spin, colors, wind, gravity, drag, sizeOverLife,
            colorOverLife, sprite, mesh)

private:
    friend class Animations;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string DefaultMaterial() const override { return mesh ? "materials/Lit" : "materials/Transparent"; }

    template <class Visit>
    void ForEachSystem(Visit visit);
    void Begin();
    void Step(float seconds);
    void Finish();
    int CountDue(double from, double to) const;
    Particle MakeParticle();
    Ray DrawLaunch();
    void Move(float seconds);
    Color ColorOf(const Particle& particle) const;

    bool isEmitting = false;
    double time = 0;     // since the end of the delay
    float lingering = 0; // how much longer a particle can be alive
    RandomSequence random;
    std::vector<Particle> particles;
    Bounds particleBounds;
    std::unique_ptr<ParticleMesh> drawn;
};

} // namespace Engine
