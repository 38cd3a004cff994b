#pragma once

#include "borvale/stage/ADynamicPropGenerator.h"
#include "venmora/common/SelectableReference.h"
#include "venmora/common/SerializableDictionary.h"
#include "venmora/core/AMasterData.h"

namespace Borvale {

// The kinds of prop, by the id that the stage's prop grid uses.
class PropsMasterData : public AMasterData {
public:
    struct PropMasterData {
        Template<> prefab;
        SelectableReference<ADynamicPropGenerator> method; // without one nothing is placed

        REFLECT(PropMasterData, (), prefab, method)
    };

    SerializableDictionary<std::string, PropMasterData> dict;

    REFLECT(PropsMasterData, AMasterData, dict)
};

} // namespace Borvale
