/*
 * Checks what the game draws in the world around the player: the marker towards a target, the disc
 * of a warm place, the player's glow, the footsteps and a cover that follows the player. Most of
 * these objects are made by the game in answer to hub events and are not handed back, so the tests
 * find them by name and position with ObjectAt. The cover test sets up a MasterSystem of its own
 * with just one system, and has to raise the events and the update by hand.
 */
#include "borvale/data/assets/Items.h"
#include "borvale/data/components/WarmPlaceComponent.h"
#include "borvale/data/views/LocateViewTarget.h"
#include "borvale/hud/FootprintAnimationReciever.h"
#include "borvale/hud/LocateView.h"
#include "borvale/hud/OutRangeDynGenerateCoverSystem.h"
#include "borvale/support/GameTest.h"
#include "engine/animation/Animator.h"
#include "engine/base/Waits.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/system/MasterSystem.h"

#include <set>

namespace Borvale {
namespace {

// Adds two small templates to the harness's files, which the tests load like the game's own. The
// stove starts in onlyMeltMode with a radius of 4, and the warm area test changes both.
GameTest::Setup WithFixtures() {
    GameTest::Setup setup;
    setup.harness.files["templates/Target.json"] = R"({"components": {
        "SpriteRenderer": {"sprite": "sprites/ui/Circle.svg"},
        "LocateViewTarget": {"data": "data/items/Items#wing", "rendererOne": "/"}}})";
    setup.harness.files["templates/Stove.json"] = R"({"components": {
        "SphereCollider": {"isTrigger": true, "radius": 4}, "TriggerEnterHandler": {}, "TriggerExitHandler": {},
        "EntityComponent": {"WarmPlaceComponent": {
            "trigger": "/", "triggerEnterHandler": "/", "triggerExitHandler": "/", "onlyMeltMode": true}}}})";
    return setup;
}

// The active object of that name which stands there; null when there is none.
GameObject* ObjectAt(std::string_view name, const Vector3& position) {
    return Scenes::FindObject([&](const GameObject& object) {
        return object.name == name && glm::distance(object.transform->Position(), position) < 0.05f;
    });
}

Vector3 PlayerPosition() {
    return GameTest::Player().transform->Position();
}

TEST(Marker, StandsBetweenThePlayerAndItsTargetAndShowsWhenItHelps) {
    struct Case {
        // From the player to the target.
        Vector3 way;
        // The distances at which the text shows; when unset, the view decides by itself, which
        // hides it at 2 and shows it at 60.
        std::optional<Range<float>> range;
        // Where the marker should stand, seen from the player.
        Vector3 place;
        std::string text;
        bool isShown;
    };
    GameTest game(WithFixtures());
    LocateViewTarget& target = Instantiate(Assets::LoadTemplate<LocateViewTarget>("templates/Target"));
    const Range<float> range{5, 50};

    // The marker stands on the target when that is nearer than 3 units, and otherwise 3 units
    // along the way to it, so 60 units away gives (0, 0, -3). The text rounds 5.6 to 6m. With the
    // range, 5.6 lies inside and shows, while 60 lies outside and does not.
    for (const Case& each : {Case{{2, 0, 0}, {}, {2, 0, 0}, "2m", false},
                             {{0, 0, -60}, {}, {0, 0, -3}, "60m", true},
                             {{-5.6f, 0, 0}, range, {-3, 0, 0}, "6m", true},
                             {{0, 0, 60}, range, {0, 0, 3}, "60m", false}}) {
        SCOPED_TRACE(ToString(each.way));
        target.transform->SetPosition(PlayerPosition() + each.way);
        game.Hub().onShowLocateView(target, each.range, 3);
        game.StepSeconds(0.5);

        const GameObject* marker = ObjectAt("Marker", PlayerPosition() + each.place);
        ASSERT_TRUE(marker);
        const auto& view = marker->RequireComponent<LocateView>();
        EXPECT_EQ(view.distanceText->GetText(), each.text);
        EXPECT_EQ(view.distanceText->IsRunning(), each.isShown);
        EXPECT_THAT(view.arrowRoot->transform->Up(), IsNear(Normalized(each.way), 0.01f));

        game.Hub().onHideLocateView(target);
        // Hiding a marker that is already hidden must do no harm. The object is kept, so it can
        // still be asked whether it is active.
        game.Hub().onHideLocateView(target);
        EXPECT_FALSE(marker->IsActiveSelf());
    }
}

TEST(WarmArea, FollowsItsPlaceFromBeingLitToBeingRemoved) {
    GameTest game(WithFixtures());
    Entity& stove = Instantiate(Assets::LoadTemplate<EntityComponent>("templates/Stove")).ToEntity();
    const Vector3 position = PlayerPosition() + Vector3(1, 0, 1);
    stove.transform->SetPosition(position);
    // The entity was made by hand, so the systems hear of it only through this event, sent once it
    // stands in its place.
    game.Hub().onSpawnedEntity(stove);
    game.Step();
    EXPECT_FALSE(ObjectAt("WarmArea", position));

    auto& place = stove.Get<WarmPlaceComponent>();
    place.onlyMeltMode = false;
    place.trigger->SetRadius(6);
    game.Step();
    // Held as a Ref because the disc is destroyed along with its place, after which the Ref reads
    // as false. A radius of 6 gives a disc 12 across.
    const Ref<GameObject> disc = ObjectAt("WarmArea", position);
    EXPECT_THAT(disc->transform->Scale(), IsNear(Vector3(12)));

    game.Hub().onRemovedEntity(stove);
    game.Step();
    EXPECT_FALSE(disc);
}

TEST(WarmArea, ThePlayersGlowGoesWithAFocusAndComesBack) {
    GameTest game;
    GameObject& sight = GameObject::Create("Sight");
    sight.transform->SetPosition(PlayerPosition() + Vector3(9, 0, 0));
    game.Hub().onFocusCamera(nullptr, sight, WaitSeconds(1), {});
    // During the focus the glow is at the object looked at, 9 units away from the player.
    EXPECT_TRUE(game.StepUntil([&] { return ObjectAt("PlayerGlow", sight.transform->Position()); }));

    ASSERT_TRUE(game.StepUntil([&] { return !game.Hub().getFocusing(); }));
    game.Step();
    const Ref<GameObject> glow = ObjectAt("PlayerGlow", PlayerPosition());
    // The position alone would also fit a glow left lying there; as a child of the player it moves
    // along again.
    EXPECT_EQ(glow->transform->Parent(), game.Player().transform);
}

TEST(Figure, RunsOnAlternateFeetWhileItMoves) {
    GameTest game;
    GameObject& player = *game.Player().gameObject;
    // Added by hand, so it needs to be given its feet before the first step.
    auto& steps = player.AddComponent<FootprintAnimationReciever>();
    steps.leftFoot = player.Find("Body/LeftLeg")->transform;
    steps.rightFoot = player.Find("Body/RightLeg")->transform;
    // Keeps each name once, so a size of 2 means that both feet have touched the ground.
    std::set<std::string> feet;
    steps.onStepOnGround.Subscribe([&](auto&, Transform& foot, float) { feet.insert(foot.gameObject->name); });

    game.Steer(-Axis::Forward);
    EXPECT_TRUE(game.StepUntil([&] { return feet.size() == 2; }, 2));
    game.Release();
    game.StepSeconds(1);
    EXPECT_EQ(player.RequireComponent<Animator>().CurrentState().name, AnimatorName("Idle"));
}

TEST(Cover, KeepsToThePlayer) {
    GameTest game(WithFixtures());
    GameStat stat;
    // The Target template serves as the cover here, which is why the object is looked for under
    // that name.
    MasterSystem systems(stat,
                         {std::make_shared<OutRangeDynGenerateCoverSystem>(Assets::LoadTemplate("templates/Target"))});
    Entity& player = Instantiate(Assets::LoadTemplate<EntityComponent>("templates/characters/Player")).ToEntity();
    systems.gameEvent->onSpawnedEntity(player);
    systems.gameEvent->onGameStart();
    // Moved only after the start, so that the cover has to follow in the late update and cannot
    // merely have been created in the right place.
    player.transform->SetPosition({4, 0, 7});
    systems.OnLateUpdate(0);
    EXPECT_TRUE(ObjectAt("Target", {4, 0, 7}));
}

} // namespace
} // namespace Borvale
