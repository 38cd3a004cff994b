/*
 * Feeds bomb and progress events to the mission count system and checks the saved record, the
 * completion flag and the number of endings; a last test covers the reward list. Start builds a
 * mission with a BombCount as its counter, announces it on the hub and returns the record that the
 * system keeps up to date. The fixture listens for endings from its constructor on, so one that
 * comes during a start is counted too.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "venmora/Register.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/outgame/mission/MissionCountSystem.h"
#include "venmora/outgame/mission/MissionInstance.h"
#include "venmora/outgame/mission/MissionViews.h"

namespace Venmora {
namespace {

// Counts bombs, and finds that many used already.
struct BombCount : AMissionCountTypeAttribute, IMissionTotalCountable {
    // The copy takes used along, so it reports the same total as the counter it was made from.
    std::unique_ptr<AMissionCountTypeAttribute> CreateCopy() const override {
        return std::make_unique<BombCount>(*this);
    }
    // Subscribed under this object's address, so the same object has to unsubscribe; a copy could
    // not do it.
    void SetCountEvent() override { Hub().cbUsedBigBomb.Subscribe(this, &BombCount::CountOne); }
    void DeleteCountEvent() override { Hub().cbUsedBigBomb.Unsubscribe(this); }
    int TotalCount() const override { return used; }

    int used = 0;
};

struct Coins : ARewardItemAttribute {
    void ApplyReward(AGameSystem&) const override {}
    Asset<Sprite> GetSprite() const override { return nullptr; }
};

struct MissionTest : testing::Test {
    MissionTest() {
        hub.onEndedMissionCount.Subscribe([this](const auto&) { ++endings; });
    }

    // Replaces mission, so after two calls the member is the newer one. No name is set, which
    // gives all missions made here the same one.
    std::shared_ptr<AMissionSaveData> Start(int goal, int used = 0) {
        auto counter = std::make_unique<BombCount>();
        counter->used = used;
        mission = MakeAsset<TutorialQuestDefinition>();
        mission->goalCount = goal;
        mission->missionCountTypeAttribute = SelectableReference<AMissionCountTypeAttribute>(std::move(counter));
        const auto record = std::make_shared<AMissionSaveData>();
        hub.onStartedMissionCount(mission, record);
        return record;
    }

    Harness harness{{.game = {.registerTypes = RegisterTypes}}};
    GameStat stat;
    // The order of these members matters: master is built on stat, and hub refers to an object
    // that master owns.
    MasterSystem master{stat, {std::make_shared<MissionCountSystem>(nullptr)}};
    GameEvent& hub = *master.gameEvent;
    Asset<AMissionDefinition> mission;
    int endings = 0;
};

TEST_F(MissionTest, ItEndsOnceAtItsGoalAndThenHearsNothing) {
    const auto record = Start(2);
    // One bomb more than the goal. The third must not count, nor may the forced 0 reopen the
    // mission.
    for (int i = 0; i < 3; ++i) hub.cbUsedBigBomb();
    hub.onForceChangeMissionProgress(mission, 0);
    EXPECT_EQ(record->progressCount, 2);
    EXPECT_TRUE(record->isCompleted);
    EXPECT_EQ(endings, 1);
    // An event without subscribers tests false, so this shows that the counter has unsubscribed.
    EXPECT_FALSE(hub.cbUsedBigBomb);
}

TEST_F(MissionTest, ProgressCanBeLoweredAndCanPassTheGoal) {
    // Begins at 4, the total the counter reports. The forced change sets 3, while the progress
    // event adds 4 to it, giving 7 against a goal of 5.
    const auto record = Start(5, 4);
    hub.onForceChangeMissionProgress(mission, 3);
    EXPECT_EQ(endings, 0);
    hub.onMissionProgressed(mission, 4);
    EXPECT_EQ(record->progressCount, 7);
    EXPECT_EQ(endings, 1);
}

TEST_F(MissionTest, OneThatIsAlreadyMetEndsDuringItsStart) {
    EXPECT_TRUE(Start(3, 3)->isCompleted);
    EXPECT_EQ(endings, 1);
    // The mission ended inside the start event, so it must not stay among the running ones.
    EXPECT_TRUE(stat.missionInstances.empty());
}

TEST_F(MissionTest, OfTwoWithOneNameTheOlderGetsTheProgress) {
    const auto older = Start(5);
    const auto newer = Start(5);
    // Passes the newer definition, yet the older record gets the 2: a mission is found by its
    // name, and the first match wins.
    hub.onMissionProgressed(mission, 2);
    EXPECT_EQ(older->progressCount, 2);
    EXPECT_EQ(newer->progressCount, 0);
}

TEST_F(MissionTest, ARewardListShowsTheRewardsThatAreThereAndHidesTheOtherViews) {
    auto& list = GameObject::Create("List").AddComponent<RewardListView>();
    for (int i = 0; i < 2; ++i) {
        GameObject& object = GameObject::Create("Item");
        auto& view = object.AddComponent<RewardItemView>();
        view.contentImage = object.AddComponent<Picture>();
        view.getAmountText = object.AddComponent<Text>();
        list.rewardItemViews.emplace_back(view);
    }
    // Content may leave an entry empty: the views show the rewards that are there.
    auto coins = std::make_unique<Coins>();
    coins->getAmount = 1200;
    // The first entry stays empty and the second holds the coins. The coins must still land in the
    // first view, leaving the second without a reward and hidden.
    std::vector<SelectableReference<ARewardItemAttribute>> entries(2);
    entries[1] = SelectableReference<ARewardItemAttribute>(std::move(coins));
    const TutorialQuestDefinition::Rewards rewards(std::move(entries));

    list.SetRewardListView(rewards);
    // The amount is written in full, not shortened to 1.2K.
    EXPECT_EQ(list.rewardItemViews[0]->getAmountText->GetText(), "1200");
    EXPECT_TRUE(list.rewardItemViews[0]->gameObject->IsActiveSelf());
    EXPECT_FALSE(list.rewardItemViews[1]->gameObject->IsActiveSelf());
}

} // namespace
} // namespace Venmora
