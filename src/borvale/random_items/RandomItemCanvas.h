#pragma once

#include "borvale/random_items/RandomItem.h"
#include "venmora/common/TypeChoice.h"
#include "venmora/ecs/system/AGameCanvas.h"

#include <ranges>

namespace Borvale {

class ARandomItemClaimView;

// Says which claim view shows which kind of grant.
struct ViewAttributeAdapter {
    struct AdaptData {
        TypeChoice<IRandomItemAttribute> targetAttrType;
        Ref<ARandomItemClaimView> view;

        REFLECT(AdaptData, (), targetAttrType, view)
    };

    // The view for exactly that class; empty when there is none.
    Ref<ARandomItemClaimView> GetView(const Type& type) const;
    auto Views() const { return adaptDatas | std::views::transform(&AdaptData::view); }

    std::vector<AdaptData> adaptDatas;

    static constexpr std::string_view Shorthand = "adaptDatas";
    REFLECT(ViewAttributeAdapter, (), adaptDatas)
};

// Shows the claim view of one present at a time.
class RandomItemCanvas : public AGameCanvas {
public:
    void Initialize(const std::function<void()>& onClickedClaimButton) const;
    // Shows nothing for a grant that has no view.
    void ShowUI(const RandomItem& randomItem);
    void HideUI();
    void UpdateShownUIPosition(Vector2 screenPosition) const;

    ViewAttributeAdapter viewAttributeAdapter;

    Ref<ARandomItemClaimView> currentShownClaimView;

    REFLECT(RandomItemCanvas, AGameCanvas, viewAttributeAdapter)
};

} // namespace Borvale
