#pragma once

#include "engine/base/Error.h"
#include "engine/scene/Template.h"
#include "venmora/common/Namespaces.h"
#include "venmora/core/AMasterData.h"

#include <map>

namespace Borvale {

class StageCurrencyTakeDatabase;

// The stage: which block and which prop stands on each cell, and what the props cost.
class BorvaleStageMasterData : public AMasterData {
public:
    template <class Cell>
    struct Row {
        std::vector<Cell> row;
    };

    // A grid that is written as a map, one character a cell. Its lines may differ in length.
    template <class Cell>
    struct GridData {
        // Fills `line` from the map. Throws for a character that the legend lacks.
        void Decode(std::string_view gridName) {
            line.assign(map.size(), {});
            for (size_t i = 0; i < map.size(); ++i) {
                for (const char character : map[i]) {
                    const auto entry = legend.find({character});
                    if (entry == legend.end()) Fail("{}.map[{}]: '{}' is not in the legend", gridName, i, character);
                    line[i].row.push_back(entry->second);
                }
            }
        }

        // Empty beyond the grid.
        Cell At(size_t i, size_t j) const {
            return i < line.size() && j < line[i].row.size() ? line[i].row[j] : Cell();
        }

        std::map<std::string, Cell> legend;
        std::vector<std::string> map;

        std::vector<Row<Cell>> line;

        REFLECT(GridData, (), legend, map)
    };

    void OnLoaded() override {
        blockDistribution.Decode("blockDistribution");
        propDistribution.Decode("propDistribution");
    }

    GridData<Template<>> blockDistribution;
    GridData<std::string> propDistribution; // prop ids; it may be smaller than the block grid
    std::string water;                      // the characters of the block map under which there is no land
    Asset<StageCurrencyTakeDatabase> currencyTakeDatabase;

    REFLECT(BorvaleStageMasterData, AMasterData, blockDistribution, propDistribution, water, currencyTakeDatabase)
};

} // namespace Borvale
