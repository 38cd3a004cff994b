#pragma once

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/reflect/Reflect.h"
#include "venmora/common/Namespaces.h"

#include <utility>
#include <vector>

namespace Borvale {

// The entry at that index of a list that grows to hold it. A negative index throws.
template <class T>
T& GrowTo(std::vector<T>& list, int index) {
    if (index < 0) Fail("A grid has no index {}", index);
    if (std::cmp_greater_equal(index, list.size())) list.resize(static_cast<size_t>(index) + 1);
    return list[index];
}

struct BlockSaveDataElement {
    bool isDirty = false; // until the block has first spawned, its health means nothing
    int remainHealth = 0;

    bool IsBroken() const { return isDirty && remainHealth <= 0; }

    REFLECT(BlockSaveDataElement, (), isDirty, remainHealth)
};

class BlockSaveDataTreeLine {
public:
    BlockSaveDataElement& operator[](int layer) { return GrowTo(zs, layer); }

    REFLECT(BlockSaveDataTreeLine, (), zs)

private:
    std::vector<BlockSaveDataElement> zs;
};

class BlockSaveDataTreeRow {
public:
    BlockSaveDataTreeLine& operator[](int cell) { return GrowTo(ys, cell); }

    REFLECT(BlockSaveDataTreeRow, (), ys)

private:
    std::vector<BlockSaveDataTreeLine> ys;
};

// The health left in every block of the stage, by line, cell and layer. Looking a block up makes room for it, so a
// reference holds only until the next look-up.
class BlockSaveData {
public:
    BlockSaveDataTreeRow& operator[](int line) { return GrowTo(xs, line); }
    BlockSaveDataElement& operator[](const Vector3Int& position) { return (*this)[position.x][position.y][position.z]; }

    REFLECT(BlockSaveData, (), xs)

private:
    std::vector<BlockSaveDataTreeRow> xs;
};

} // namespace Borvale
