/*
 * Animates a fill bar or a counter label frame by frame, each step computed from the starting
 * value and the time elapsed.
 */
#include "venmora/common/LerpUtility.h"

#include "engine/base/Time.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <charconv>

namespace Venmora::Common::LerpUtility {
namespace {

std::optional<int> NumberBefore(std::string_view separator, std::string_view text) {
    text = text.substr(0, text.find(separator));
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole part before the separator must be a number: "3/10" gives 3, but "3 /10" gives
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

} // namespace

Routine LerpFillBar(Ref<Picture> fillImage, float targetAmount, float duration) {
    const float start = fillImage->fillAmount;
    float elapsed = 0;
    while (elapsed < duration) {
        fillImage->fillAmount = Lerp(start, targetAmount, elapsed / duration);
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    // The loop ends without having shown the full amount, so the target is set here. A duration of
    // zero comes straight here and is never divided by.
    fillImage->fillAmount = targetAmount;
}

Routine LerpIntText(Ref<Text> label, int targetAmount, int maxAmount, std::string separator, float duration) {
    const std::optional<int> start = NumberBefore(separator, label->GetText());
    if (!start) co_return;

    const auto show = [&](int amount) { label->SetText(fmt::format("{}{}{}", amount, separator, maxAmount)); };
    float elapsed = 0;
    while (elapsed < duration) {
        // The cast drops the fraction: halfway from 3 to 10 is 6.5 and shows 6.
        show(static_cast<int>(Lerp<double>(*start, targetAmount, elapsed / duration)));
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    show(targetAmount);
}

} // namespace Venmora::Common::LerpUtility
