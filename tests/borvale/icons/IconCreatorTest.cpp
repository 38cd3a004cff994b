/*
 * Photographs a model with the IconCreator from the studio template and reads the picture back
 * from the data folder, then checks that the icons on the game's list exist as files. Only the
 * game's type registration is passed to the Harness, which is enough to load templates without
 * playing the game.
 */
#include "borvale/icons/IconCreator.h"

#include "borvale/flow/BorvaleGame.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "support/Harness.h"

namespace Borvale {
namespace {

TEST(IconCreatorTest, WritesWhatTheCameraSeesAfterHalfASecondAndReplacesItNextTime) {
    Harness app({.game = {.registerTypes = MakeGame().registerTypes}, .graphics = true});
    IconCreator& creator = Instantiate(Assets::LoadTemplate<IconCreator>("templates/icons/Studio"));
    creator.fileName = "Coin";
    GameObject& coin = GameObject::Create("Coin");
    coin.AddComponent<MeshRenderer>().SetMesh(Assets::Load<Mesh>("models/items/Token"));
    // Straight ahead of the creator, so the coin covers the middle of the picture.
    coin.transform->SetPosition(creator.transform->Forward() * 10.0f);
    const std::filesystem::path file = app.DataFolder() / "Coin.png";

    creator.StartCreateIcon();
    // The file is missing at 0.4 seconds and there at 0.6, which brackets the half second's delay.
    app.StepSeconds(0.4);
    EXPECT_FALSE(std::filesystem::exists(file));
    app.StepSeconds(0.2);
    const Image icon = Image::LoadPng(file);
    EXPECT_EQ(icon.size, Vector2Int(256));
    EXPECT_EQ(icon.At({128, 128}).a, 1);
    // The corner shows no model and must stay transparent.
    EXPECT_EQ(icon.At({0, 0}).a, 0);

    // With the coin hidden, a transparent middle proves that the old file was replaced.
    coin.SetActive(false);
    app.Run(creator.StartCreateIcon());
    EXPECT_EQ(Image::LoadPng(file).At({128, 128}).a, 0);
}

TEST(IconCreatorTest, EveryIconOnTheListHasBeenMade) {
    const Harness app({.game = {.registerTypes = MakeGame().registerTypes}});
    for (const Template<> icons = Assets::LoadTemplate("templates/icons/Icons"); const auto& icon : icons->Children())
        EXPECT_TRUE(Assets::Exists("sprites/icons/" + icon->name + ".png")) << icon->name;
}

} // namespace
} // namespace Borvale
