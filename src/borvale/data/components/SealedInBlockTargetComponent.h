#pragma once

#include "engine/base/Ref.h"
#include "venmora/common/SelectableReference.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// How a sealed thing comes out of its block.
class AReleaseSealedEntityAttribute : public Tracked {
public:
    virtual void OnSpawnedEntity(AGameSystem& /*calledSystem*/, SealedInBlockTargetComponent& /*target*/) {}
    virtual void OnBrokenSealingBlock(AGameSystem& calledSystem, SealedInBlockTargetComponent& target) = 0;

    REFLECT(AReleaseSealedEntityAttribute, ())
};

// Something frozen inside a block.
struct SealedInBlockTargetComponent : IComponent {
    std::string id; // its key in the save
    Ref<EntityComponent> sealingBlockEC;
    Ref<ParticleSystem> particle; // plays until the release
    SelectableReference<AReleaseSealedEntityAttribute> brokenAttribute;

    bool isReleased = false;

    REFLECT(SealedInBlockTargetComponent, IComponent, id, sealingBlockEC, particle, brokenAttribute)
};

struct SealedEntityInBlockGroup : ComponentGroup<SealedEntityInBlockGroup, SealedInBlockTargetComponent> {};

} // namespace Borvale
