#pragma once

#include "borvale/data/components/BuildingComponent.h"
#include "engine/animation/AnimatorName.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Template.h"

namespace Borvale {

// The big bomb, in the player's hand and in the air.
class BigBombView : public Component {
public:
    Ref<Rigidbody> rb;
    Ref<Renderer> mainRenderer;
    Ref<ParticleSystem> particleRoot;

    REFLECT(BigBombView, Component, rb, mainRenderer, particleRoot)
};

// The player throws a big bomb, which goes off at the building.
class ConstructEffect_BombThrown : public IConstructEffectPlayer {
public:
    static constexpr AnimatorName ANIMHASH_THROWIN = "ThrowIn";

    // Hears the moment at which the throwing animation lets go.
    class ThrowAnimationReciever : public Component {
    public:
        void OnThrown() {
            if (const auto callback = std::exchange(onThrown, nullptr)) callback();
        }

        std::function<void()> onThrown; // called once

        REFLECT(ThrowAnimationReciever, Component, OnThrown)
    };

    class CollisionReciever : public Component, public ICollisionListener {
    public:
        void OnCollisionEnter(const Collision& collision) override {
            if (onCollisionEnter) onCollisionEnter(collision);
        }

        std::function<void(const Collision&)> onCollisionEnter;

        REFLECT(CollisionReciever, Component)
    };

    Routine ConstructEffectIE(AGameSystem& calledSystem, BuildingComponent& building) override;

    Asset<InventoryItemModel> consumeItem; // what the throw stands for; the take point's condition uses it up
    Template<BigBombView> bombViewPrefab;
    Vector3 viewSpawnLocalPos; // in the hand
    Template<EntityComponent> explosionEffectPrefab;

    REFLECT(ConstructEffect_BombThrown, IConstructEffectPlayer, consumeItem, bombViewPrefab, viewSpawnLocalPos,
            explosionEffectPrefab)

private:
    void PutInHand(const BigBombView& bomb, const Entity& player) const;
};

} // namespace Borvale
