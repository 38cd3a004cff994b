#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"
#include "venmora/ingame/harvest/HarvestPlugins.h"

namespace Engine {
struct Collision;
}

namespace Venmora::ECS {
class CollisionStayHandler;
}

namespace Borvale {

// A felled tree: it topples, thuds into the snow, and dwindles away over its entity's lifetime.
class DestroyVFX_Conifer : public Component, public IVFXRequireECSInitialize {
public:
    void Initialize(AGameSystem& calledSystem, Entity& entity) override;

    Ref<Rigidbody> rb;
    Ref<CollisionStayHandler> collisionStayHandler;
    Ref<ParticleSystem> fallDownVFX; // on an inactive object
    Asset<AudioClip> fallDownSound;
    Ref<Transform> model;

    REFLECT(DestroyVFX_Conifer, Component, rb, collisionStayHandler, fallDownVFX, fallDownSound, model)

private:
    Routine Fall(Ref<AGameSystem> system);
    void CheckFall(Entity&, const Collision& collision);
    void Reset();

    Entity* thisEntity = nullptr;
    std::pair<Vector3, Quaternion> initPosRot; // of the body, local
    bool hasFallen = false;
};

} // namespace Borvale
