/*
 * Shortens amounts to one decimal with K or M, and compares two amounts as a player reads them.
 */
#include "venmora/outgame/item/ViewBaseCalculateExtensions.h"

#include <fmt/core.h>

#include <cmath>

namespace Venmora::OutGame::Item {
namespace {

constexpr int Thousand = 1000;
constexpr int Million = 1000000;

std::string Abbreviate(float number) {
    const bool isMillions = number >= Million;
    const float tenthOfUnit = (isMillions ? Million : Thousand) / 10.0f;
    // Rounds in tenths of the unit: 1250 gives 12.5, which goes to the even 12 and reads "1.2K".
    return fmt::format("{:.1f}{}", std::nearbyint(number / tenthOfUnit) / 10.0, isMillions ? 'M' : 'K');
}

} // namespace

std::string TranslateShortAmount(int number) {
    return number < Thousand ? std::to_string(number) : Abbreviate(static_cast<float>(number));
}

std::string TranslateShortAmount(float number) {
    // Rounding comes before the choice of form, so 999.996 becomes 1000 and reads "1.0K".
    const auto rounded = static_cast<float>(std::round(number * 100.0) / 100);
    return rounded < Thousand ? fmt::format("{}", rounded) : Abbreviate(rounded);
}

bool IsViewedMoneyGreaterThanViewedRequire(int number1, int number2) {
    // 1160 covers 1190, as both read "1.2K".
    return number1 >= number2 || TranslateShortAmount(number1) == TranslateShortAmount(number2);
}

} // namespace Venmora::OutGame::Item
