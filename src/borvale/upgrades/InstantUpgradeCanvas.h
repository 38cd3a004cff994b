#pragma once

#include "borvale/data/save/SavePieces.h"
#include "engine/scene/Template.h"
#include "venmora/ecs/hub/Forward.h"
#include "venmora/ecs/system/AGameCanvas.h"

namespace Engine {
class Picture;
} // namespace Engine

namespace Borvale {

// The timer of one boost.
class BuffTimeViewBase : public Component {
public:
    void Initialize(const InstantUpgradeTypeBase& type) const;
    void UpdateTimeText(float remainTime) const;

    Ref<Picture> iconImage;
    Ref<Text> remainTimeText;

    REFLECT(BuffTimeViewBase, Component, iconImage, remainTimeText)
};

// Shows a timer for each boost that is running.
class InstantUpgradeCanvas : public AGameCanvas {
public:
    // The boost with that id; null when there is none.
    using Lookup = std::function<InstantUpgradeTypeBase*(const std::string& id)>;

    void Initialize(Lookup lookup, const InstantUpgradeSaveData& instantUpgradeSaveData);
    // Null for an unknown boost, and before Initialize.
    BuffTimeViewBase* CreateView(const InstantUpgradeSaveData::InstantUpgradeSaveDataEntry& entry);
    void HideView(const std::string& typeID) const;
    void UpdateView(const InstantUpgradeSaveData& instantUpgradeSaveData);

    Ref<Transform> buffTimeViewParent;
    Template<BuffTimeViewBase> buffTimeViewBase;

    std::map<std::string, Ref<BuffTimeViewBase>> buffViews; // by the id of the boost

    REFLECT(InstantUpgradeCanvas, AGameCanvas, buffTimeViewParent, buffTimeViewBase)

private:
    Lookup fncGetInstantUpgradeType;
};

} // namespace Borvale
