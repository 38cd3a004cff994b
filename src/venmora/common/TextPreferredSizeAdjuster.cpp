/*
 * Fits a rectangle to its text, comparing sizes first so that an unchanged size causes no SetSize
 * call.
 */
#include "venmora/common/TextPreferredSizeAdjuster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Venmora::Common {

void TextPreferredSizeAdjuster::Awake() {
    textLabel = gameObject->RequireComponent<Text>();
}

void TextPreferredSizeAdjuster::Update() {
    if (updatable) Fit();
}

void TextPreferredSizeAdjuster::Fit() const {
    RectTransform& rectangle = textLabel->Rectangle();
    Vector2 size = textLabel->PreferredSize();
    // The height then compares equal, so only a change of width leads to a resize.
    if (nonUpdateY) size.y = rectangle.Size().y;
    if (size != rectangle.Size()) rectangle.SetSize(size);
}

} // namespace Venmora::Common
