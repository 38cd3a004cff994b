/*
 * Takes a character from its living look to its dead one. Setup puts on the living material and
 * holds the life timer at zero; PlayDeadEffect swaps the material, halts movement and lets that
 * timer run.
 */
#include "venmora/ingame/combat/HumanDead.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "venmora/ecs/presets/LifeTimeComponent.h"
#include "venmora/ingame/combat/HitpointComponent.h"
#include "venmora/ingame/movement/MoveComponent.h"

namespace Venmora::Ingame {

namespace {

void Dress(const Entity& entity, const Asset<Material>& material) {
    const auto* character = entity.GetComponent<HitpointComponent>();
    if (character && material) character->characterRenderer->SetMaterial(material);
}

} // namespace

void HumanDead::Setup(Entity& entity) {
    Dress(entity, initMat);
    if (!useLifeTime) return;
    auto& life = entity.Get<LifeTimeComponent>();
    // Reset as well as stopped, so time counted before this setup does not shorten the next count.
    life.timeCount = 0;
    life.enable = false;
}

void HumanDead::PlayDeadEffect(Entity& entity, AGameSystem&) {
    animator->Play("Dead");
    Dress(entity, changeMat);
    if (auto* move = entity.GetComponent<MoveComponent>()) move->enable = false;
    if (useLifeTime) entity.Get<LifeTimeComponent>().enable = true;
}

} // namespace Venmora::Ingame
