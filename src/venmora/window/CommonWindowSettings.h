#pragma once

#include "engine/scene/Template.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Window {

class AWindow;
class CommonWindowCanvas;

// The windows that can be opened, and the canvas that they appear on.
class CommonWindowSettings : public DataAsset {
public:
    Template<CommonWindowCanvas> commonWindowCanvasPrefab;
    std::vector<Template<AWindow>> implementedWindows; // one for each class

    REFLECT(CommonWindowSettings, DataAsset, commonWindowCanvasPrefab, implementedWindows)
};

} // namespace Venmora::Window
