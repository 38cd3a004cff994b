#pragma once

// The kinds of collection buff. A number carries one effector of a kind, so the item that was applied last decides.

#include "borvale/collection/CollectionBuff.h"
#include "borvale/data/ScalingBuff.h"

namespace Borvale {

// Scales what levels have made of a number, ahead of boosts and the cold.
template <class Kind>
using CollectionEffector = ScalingBuff<Kind, 2>;

// A buff that grows by its initial value with every level.
class ALinearCollectionBuff : public CollectionBuff {
public:
    float GetValueNow(int currentLevel) const override { return GetInitialValue() * static_cast<float>(currentLevel); }
    float GetValueAfterUpgrade(int currentLevel) const override { return GetValueNow(currentLevel + 1); }

protected:
    float MultiplierAt(int level) const { return GetValueNow(level) / 100 + 1; }
};

class CollectionBuff_PlayerMoveSpeed : public ALinearCollectionBuff {
public:
    using BuffEffector = CollectionEffector<CollectionBuff_PlayerMoveSpeed>;

    float GetInitialValue() const override { return valueIncrement; }
    void ApplyBuff(int currentLevel, Entity& applyTarget, AGameSystem& calledSystem) const override;

    float valueIncrement = 1;

    REFLECT(CollectionBuff_PlayerMoveSpeed, CollectionBuff, valueIncrement)
};

// A buff for whoever digs with a certain tool.
class AToolCollectionBuff : public ALinearCollectionBuff {
public:
    float GetInitialValue() const override { return static_cast<float>(incrementValue); }

    Asset<InventoryItemModel> targetTool;
    int incrementValue = 1;

    REFLECT(AToolCollectionBuff, CollectionBuff, targetTool, incrementValue)

protected:
    // Null unless the entity is a digger with that tool in hand.
    HarvesterComponent* DiggerWithTool(const Entity& entity) const;
};

class CollectionBuff_ToolPower : public AToolCollectionBuff {
public:
    using BuffEffector = CollectionEffector<CollectionBuff_ToolPower>;

    void ApplyBuff(int currentLevel, Entity& applyTarget, AGameSystem& calledSystem) const override;
};

class CollectionBuff_ToolSpeed : public AToolCollectionBuff {
public:
    using BuffEffector = CollectionEffector<CollectionBuff_ToolSpeed>;

    void ApplyBuff(int currentLevel, Entity& applyTarget, AGameSystem& calledSystem) const override;
};

} // namespace Borvale
