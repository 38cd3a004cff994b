/*
 * Adds the quest components, responses, mission counts and the currency reward to the type
 * registry, and defines how a list of bools is read. That specialization stands ahead of the
 * registrations because C++ wants it declared before the first use that would instantiate the
 * general template.
 */
#include "borvale/quests/Register.h"

#include "borvale/quests/ArrowResponses.h"
#include "borvale/quests/BN_TQR_BindBuildingActive.h"
#include "borvale/quests/BN_TQR_ShowBuildReqCurrencyList.h"
#include "borvale/quests/BN_TQR_TalkPlayer.h"
#include "borvale/quests/ConstructRemainCurrencyPanel.h"
#include "borvale/quests/FocusResponses.h"
#include "borvale/quests/MissionCounts.h"
#include "borvale/quests/MissionReward_Currency.h"
#include "borvale/quests/QuestArrowRenderer.h"
#include "borvale/quests/QuestCanvas.h"
#include "borvale/quests/ReachPosChecker.h"
#include "borvale/quests/TutorialArrow.h"
#include "borvale/quests/TutorialCanvas.h"
#include "engine/scene/Register.h"

// The elements of such a list have no address, so each is read by way of a plain one.
template <>
struct Engine::Serializer<std::vector<bool>> : PlainSerializer<std::vector<bool>> {
    static void Read(std::vector<bool>& list, const Json& json, Reader& reader) {
        // Drops what the list held before. The index below depends on it too, as it is taken from
        // the list's size.
        list.clear();
        for (const Json& element : reader.Array(json)) {
            // Made before the element is appended, while the size still equals the element's
            // index: for the third element it is 2.
            const Reader::Inside inside(reader, list.size());
            list.push_back(reader.Bool(element));
        }
    }
};

namespace Borvale {

void RegisterQuestsTypes(TypeRegistry& types) {
    types.Add<QuestCanvas, PlayerTalkPanel, ConstructRemainCurrencyPanel, QuestArrowRenderer>();
    types.Add<TutorialCanvas, TutorialArrow, ReachPosChecker>();
    types.Add<BN_TQR_BindBuildingActive, BN_TQR_FocusAnyPos, BN_TQR_FocusBuilding, BN_TQR_FocusEntity,
              BN_TQR_ShowBuildReqCurrencyList, BN_TQR_ShowDirectionArrow, BN_TQR_ShowTutoArrow, BN_TQR_TalkPlayer>();
    types.Add<MissionCount_BreakBlock, MissionCount_Construction, MissionCount_GetInventoryItem, MissionCount_None,
              MissionCount_RescueMinion, MissionCount_ToolUpgrade, MissionReward_Currency>();
}

} // namespace Borvale
