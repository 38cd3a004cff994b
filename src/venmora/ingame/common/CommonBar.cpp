/*
 * Turns a value and its maximum into the fill rate of both layers, and leaves the trailing one for
 * AnimateFillUpdate to ease when asked.
 */
#include "venmora/ingame/common/CommonBar.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace Venmora::Ingame {

template <class Number>
void CommonBar::Show(Number value, Number maxValue, bool isAnimate) {
    // The casts keep whole numbers from dividing to 0: 30 of 120 gives 0.25. A maximum of zero or
    // less shows an empty bar.
    mainFill->SetValue(maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0);
    if (!isAnimate) animateFill->SetValue(mainFill->Value());
    if (numText) numText->SetText(fmt::format("{}", value));
}

void CommonBar::SetValue(float rate) {
    mainFill->SetValue(rate);
    animateFill->SetValue(rate);
}

void CommonBar::SetValue(float value, float maxValue, bool isAnimate) {
    Show(value, maxValue, isAnimate);
}

void CommonBar::SetValue(int value, int maxValue, bool isAnimate) {
    Show(value, maxValue, isAnimate);
}

void CommonBar::AnimateFillUpdate(float deltaTime) {
    animateFill->SetValue(Lerp(animateFill->Value(), mainFill->Value(), fillAnimSpeed * deltaTime));
}

} // namespace Venmora::Ingame
