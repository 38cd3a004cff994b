#pragma once

#include "venmora/common/Namespaces.h"

#include <string>

namespace Venmora::OutGame::Item {

// "999", "1.2K", "3.0M". A tie rounds to the even digit.
std::string TranslateShortAmount(int number);
// The same, with up to two decimals below a thousand.
std::string TranslateShortAmount(float number);

// Whether the first amount covers the second, or at least reads the same in short form.
bool IsViewedMoneyGreaterThanViewedRequire(int number1, int number2);

} // namespace Venmora::OutGame::Item
