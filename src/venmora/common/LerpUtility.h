#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Task.h"
#include "venmora/common/Namespaces.h"

#include <string>

namespace Engine {
class Picture;
class Text;
} // namespace Engine

// Routines that move a bar or a counter from where it stands to exactly its target, on scaled time.
namespace Venmora::Common::LerpUtility {

Routine LerpFillBar(Ref<Picture> fillImage, float targetAmount, float duration);
// For a label such as "3/10". One that has no whole number before the separator is left alone.
Routine LerpIntText(Ref<Text> label, int targetAmount, int maxAmount, std::string separator, float duration);

} // namespace Venmora::Common::LerpUtility
