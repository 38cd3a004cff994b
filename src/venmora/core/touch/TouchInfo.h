#pragma once

#include "venmora/common/Namespaces.h"

namespace Venmora::Core {

// What a touch did this frame; None when there is no such touch or the UI has taken it.
enum class TouchInfo { None = -1, Began, Moved, Stationary, Ended, Canceled };

} // namespace Venmora::Core
