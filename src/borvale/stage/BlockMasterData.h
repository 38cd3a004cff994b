#pragma once

#include "engine/scene/Template.h"
#include "venmora/common/Namespaces.h"
#include "venmora/core/AMasterData.h"

namespace Borvale {

// The block templates that the stage treats in a way of their own. The first three are recognised by their names.
class BlockMasterData : public AMasterData {
public:
    Template<> islandEmptyPrefab; // stands for a cell with snow and nothing under it
    Template<> wallEdgePrefab;    // neither kind of wall gets snow
    Template<> wallBlockPrefab;
    Template<> snowBlockPrefab; // laid on every other block

    REFLECT(BlockMasterData, AMasterData, islandEmptyPrefab, wallEdgePrefab, wallBlockPrefab, snowBlockPrefab)
};

} // namespace Borvale
