#pragma once

#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"
#include "venmora/ingame/common/IBuffEffectorNumeric.h"

namespace Borvale {

struct FreezeTargetComponent;

// Wears down whoever is out in the cold, though never to death, and lets the player see, hear and feel it.
class FreezingSystem : public AGameSystem, public IUpdateSystem, public ISystemUseUI<FreezeVignateCanvas> {
public:
    // Slows a character down as its hit points fall.
    class BuffAffector : public IBuffEffectorNumeric<float> {
    public:
        static constexpr float freezingMinMultiplier = 0.25f;

        explicit BuffAffector(const HitpointComponent& hitpointComponent) : hitpointComponent(hitpointComponent) {}

        int Priority() const override { return 4; }
        float Function(float value) const override;

    private:
        const HitpointComponent& hitpointComponent;
    };

    FreezingSystem(const Template<ParticleSystem>& snowStormPrefab, Asset<AudioClip> snowStormClip);

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnPreloadedGame();
    void OnGameStart() const;
    // Each moves that share of the way to how the player feels.
    void FadeVignette(float share) const;
    void FadeStorm(float share) const;
    void Chill(float deltaTime) const;

    FreezeTargetComponent* playerFreezeTarget = nullptr;
    Ref<ParticleSystem> snowStormInstance;
    Asset<AudioClip> snowStormClip;
    SpawnSoundComponent* snowStormSoundInstance = nullptr; // null without a clip
};

} // namespace Borvale
