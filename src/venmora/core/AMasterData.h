#pragma once

#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Core {

// Base of the assets that describe the game's content. A scene presenter gets one by listing an Asset field of its
// class.
class AMasterData : public DataAsset {
public:
    REFLECT(AMasterData, DataAsset)

protected:
    AMasterData() = default;
};

} // namespace Venmora::Core
