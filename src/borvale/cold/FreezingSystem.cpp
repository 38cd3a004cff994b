/*
 * Each frame fades the frost and the storm towards the player's state and hurts every chilled
 * target at its own interval. The enable flag of FreezeTargetComponent decides who is cold, and
 * WarmPlaceSystem switches it off for those it warms. OnPreloadedGame has to run before the first
 * update, because the fades read the player's target that it finds.
 */
#include "borvale/cold/FreezingSystem.h"

#include "borvale/cold/FreezeVignateCanvas.h"
#include "borvale/data/components/FreezeTargetComponent.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "venmora/ecs/presets/LifeTimeComponent.h"
#include "venmora/ecs/presets/SpawnSoundComponent.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Borvale {

namespace {

constexpr float WarmVignetteScale = 1.2f; // pushes the frost off the screen

} // namespace

float FreezingSystem::BuffAffector::Function(float value) const {
    // Full health leaves the value as it is and zero health leaves a quarter: at 50 of 100 hit
    // points the factor is 0.25 + 0.75 * 0.5 = 0.625, so 4 becomes 2.5.
    const float health = InverseLerp(0, hitpointComponent.maxHP, hitpointComponent.currentHP);
    return value * Lerp(freezingMinMultiplier, 1.0f, health);
}

FreezingSystem::FreezingSystem(const Template<ParticleSystem>& snowStormPrefab, Asset<AudioClip> snowStormClip)
    : snowStormInstance(Instantiate(snowStormPrefab, Camera::Main().transform)),
      snowStormClip(std::move(snowStormClip)) {}

void FreezingSystem::SetupEvents() {
    gameEvent->onPreloadedGame.Subscribe(this, &FreezingSystem::OnPreloadedGame);
    gameEvent->onGameStart.Subscribe(this, &FreezingSystem::OnGameStart);
}

void FreezingSystem::OnUpdate(float deltaTime) {
    FadeVignette(deltaTime);
    FadeStorm(deltaTime);
    Chill(deltaTime);
}

void FreezingSystem::OnPreloadedGame() {
    playerFreezeTarget = &entityManager->RequireFirst<PlayerGroup>().entity->Get<FreezeTargetComponent>();
    snowStormSoundInstance = gameEvent->onPlaySoundBV(snowStormClip);
    if (!snowStormSoundInstance) return;
    // FadeStorm sets the volume from here on, and it keeps using this pointer, so the sound's life
    // time is switched off too.
    snowStormSoundInstance->manualControllVolume = true;
    snowStormSoundInstance->owner->Get<LifeTimeComponent>().enable = false;
}

void FreezingSystem::OnGameStart() const {
    const PlayerGroup& player = entityManager->RequireFirst<PlayerGroup>();
    player.data4->moveSpeed.AddBuff(std::make_shared<BuffAffector>(player.entity->Get<HitpointComponent>()));
}

void FreezingSystem::FadeVignette(float share) const {
    const bool isFreezing = playerFreezeTarget->enable;
    float& alpha = canvas1->canvasGroup->alpha;
    // Moves a share of the remaining distance, so the change slows as it nears its goal: with a
    // share of 0.02, alpha goes from 0 to 0.02 and then to 0.0396.
    alpha = Lerp(alpha, isFreezing ? 1.0f : 0.0f, share);
    Transform& root = *canvas1->rootRectTransform->transform;
    root.SetLocalScale(Vector3(Lerp(root.LocalScale().x, isFreezing ? 1 : WarmVignetteScale, share)));
}

void FreezingSystem::FadeStorm(float share) const {
    const bool isFreezing = playerFreezeTarget->enable;
    if (isFreezing && !snowStormInstance->IsPlaying()) snowStormInstance->Play();
    if (!isFreezing && snowStormInstance->IsPlaying()) snowStormInstance->Stop();

    if (!snowStormSoundInstance) return;
    float& volume = snowStormSoundInstance->audioSource->volume;
    volume = Lerp(volume, isFreezing ? snowStormSoundInstance->maxVolume : 0, share);
}

void FreezingSystem::Chill(float deltaTime) const {
    std::vector<HitpointComponent*> damageCharactersOnFrame;
    entityManager->Foreach<FreezeTargetGroup>([&](const FreezeTargetGroup& group) {
        FreezeTargetComponent& target = *group.data1;
        // One point of damage goes only to those above 1, so the cold alone cannot bring anyone to
        // zero.
        if (!group.data2 || !target.enable || group.data2->currentHP <= 1) return;
        target.freezingCounter += deltaTime;
        if (target.freezingCounter < target.freezingInterval) return;
        target.freezingCounter = 0;
        damageCharactersOnFrame.push_back(group.data2.Get());
    });
    // Sent once for all after the loop, so the damage handlers do not run while the entities are
    // being walked.
    if (!damageCharactersOnFrame.empty()) gameEvent->onDamage(damageCharactersOnFrame, 1, false);
}

} // namespace Borvale
