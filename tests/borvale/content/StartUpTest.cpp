/*
 * Starts the whole app through the shell harness and checks what holds once it is up: the first
 * picture on the screen, the order of the records in the save, and the folder in which the items
 * live.
 */
#include "borvale/flow/BorvaleGame.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Image.h"
#include "engine/scene/Assets.h"
#include "support/ShellHarness.h"
#include "venmora/outgame/item/AItemModel.h"

namespace Borvale {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(StartUpTest, TheScreenIsBlackUntilTheLoadingCanvasIsUp) {
    // Start is held back so that the very first frame can still be captured.
    ShellHarness app({.game = MakeGame(), .graphics = true, .start = false});
    const Vector2Int corner(2, 2);
    app.Start();
    EXPECT_EQ(app.CaptureFrame().At(corner), Color::Black());
    ASSERT_TRUE(app.StepUntil([] { return Scenes::Active().Name() == "Entry"; }));
    EXPECT_GT(app.CaptureFrame().At(corner).r, 0.8f) << "the snow at the foot of the loading canvas";
}

TEST(StartUpTest, TheSaveListsTheGamesRecordFirstAndCanBeReadBack) {
    ShellHarness app({.game = MakeGame()});
    // The names are read after a relaunch, so the list must have survived being written and
    // loaded.
    app.Relaunch();
    std::vector<std::string> records;
    for (const auto& record : app.Save().saveDatas) records.push_back(TypeRegistry::InstanceOf(*record).type->fullName);
    EXPECT_THAT(records, ElementsAre("Borvale.BorvaleSaveData", "Venmora.OutGame.Item.ItemSaveData",
                                     "Venmora.ECS.LoginInfoSaveData", "Venmora.Core.PlayTimeSaveData"));
}

TEST(StartUpTest, EveryItemIsWhereASaveLooksForIt) {
    const ShellHarness app({.game = MakeGame()});
    const std::string& itemFolder = app.Entry().coreSettings->itemFolder;
    // The added slash keeps out a folder that merely begins alike: for "data/items", an item in
    // "data/items2" would fail. Data of other kinds is skipped.
    for (const std::string& address : Assets::AllAddresses("data"))
        if (Assets::Load<DataAsset>(address).As<AItemModel>()) EXPECT_THAT(address, StartsWith(itemFolder + '/'));
}

} // namespace
} // namespace Borvale
