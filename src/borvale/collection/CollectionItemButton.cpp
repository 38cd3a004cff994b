/*
 * Paints one item card and replaces its click callback, so that a card shown again does not keep
 * the old one.
 */
#include "borvale/collection/CollectionItemButton.h"

#include "borvale/collection/CollectionUIData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Borvale {

void CollectionItemButton::ShowUI(const CollectionUIData& data, std::function<void()> onClicked) const {
    icon->sprite = data.icon;
    levelText->SetText(fmt::format("LVL {}", data.currentLevel));
    countText->SetText(fmt::format("{}/{}", data.currentCount, data.maxCount));
    // One of two duplicates fills 0.5; without the casts it would be 0. maxCount must not be zero.
    countFillBar->fillAmount = static_cast<float>(data.currentCount) / static_cast<float>(data.maxCount);
    button->onClick.Clear();
    if (onClicked) button->onClick.Subscribe(std::move(onClicked));
}

} // namespace Borvale
