/*
 * Tells how an inventory change ended; anything but Success leaves the amounts as they were.
 */
#pragma once

#include "venmora/common/Namespaces.h"

namespace Venmora::OutGame::Item {

enum class InventoryFlowResultCode { Success, InventoryFull };
enum class InventoryConsumeResultCode { Success, NotEnoughItem };

} // namespace Venmora::OutGame::Item
