/*
 * Each test builds one small object from JSON, lets it run in frames of a quarter second and
 * checks the transforms or bodies it leaves behind. Studio loads and instantiates the object, and
 * the test then steps the harness, so the number of steps fixes the time at which a value is read.
 * Expected values are worked out from the JSON by hand.
 */
#include "borvale/movies/PartsSpreadSimulator.h"
#include "borvale/movies/Register.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Assets.h"
#include "support/Harness.h"

namespace Borvale {
namespace {

// One object, written as in a template.
struct Studio : Harness {
    // The Harness base is built before set, which matters because LoadTemplate needs the file and
    // the registered types that the base is given.
    explicit Studio(const std::string& object)
        : Harness({.game = {.registerTypes = RegisterMoviesTypes}, .step = 0.25, .files = {{"Set.json", object}}}),
          set(Instantiate(Assets::LoadTemplate("Set"))) {}

    Transform& At(std::string_view path) const { return *Ref(set.Find(path))->transform; }

    GameObject& set;
};

// The plane starts at 7, 7, 7, a place that no clip mentions, so a position taken from a clip
// cannot be mistaken for it.
std::string PlaneMovedBy(const std::string& clips) {
    return R"({"children": {"Plane": {"position": [7, 7, 7]}}, "components": {"PlayableDirector": {"timeline":
        {"tracks": [{"$type": "MoveTrack", "target": "Plane", "clips": [)" +
           clips + "]}]}}}}";
}

TEST(MoveTrack, ClipsAddUpFromTheFirstOnesStartToWhichStoppingReturns) {
    Studio studio(PlaneMovedBy(R"(
        {"curve": [[0, 0], [1, 2]], "isChangePos": true, "startPos": [1, 0, 0], "endPos": [5, 0, 0]},
        {"start": 1, "curve": [[0, 0], [1, 1]], "isChangePos": true, "endPos": [0, 3, 0], "endHalfMode": true})"));
    // The first clip's curve passes 1 half-way, and counts as 1 from there on.
    for (const Vector2& expected : {Vector2(3, 0), {5, 0}, {5, 0}, {5, 0}, {5, 1.5f}, {5, 3}, {5, 4.5f}, {5, 6}}) {
        // Steps end at 0.25, 0.5 and so on up to 2 seconds. At 0.25 the first curve is at 0.5, so
        // x is 1 + 0.5 * 4 = 3. At 1.25 the second curve is at 0.25 and y is 1.5, twice 0.25 * 3:
        // with endHalfMode the end value is reached half-way.
        studio.Step();
        EXPECT_THAT(studio.At("Plane").Position(), IsNear(Vector3(expected, 0)));
    }
    studio.set.RequireComponent<PlayableDirector>().SetEnabled(false);
    EXPECT_EQ(studio.At("Plane").Position(), Vector3(1, 0, 0));
}

TEST(MoveTrack, AClipTurnsAndScalesAndLeavesThePositionToOthers) {
    Studio studio(PlaneMovedBy(R"({"curve": [[0, 0], [1, 1]], "isChangeRot": true, "endRot": [0, 120, 0],
                                   "isChangeScale": true, "endScale": 4})"));
    Transform& plane = studio.At("Plane");
    studio.Step(2);
    // Set between two frames, so that the last step would overwrite it if the clip wrote
    // positions. That step ends at 0.75 seconds: 0.75 * 120 is a quarter turn, and 0.75 * 4 a
    // scale of 3.
    plane.SetPosition({1, 2, 3});
    studio.Step();
    EXPECT_THAT(plane.Forward(), IsNear(Axis::Right));
    EXPECT_THAT(plane.LocalScale(), IsNear(Vector3(3)));
    EXPECT_EQ(plane.Position(), Vector3(1, 2, 3));
}

TEST(GridSnapUpdater, ChildrenGoToTheNearestCellOnTheBoundAxesAndStayThere) {
    Studio studio(R"({
        "components": {"GridSnapUpdater":
            {"snapTargetParents": [null, "/"], "cellSize": 3, "offset": [1, 0, 0], "bindY": false}},
        "children": {"Off": {"position": [5, 0.7, -2]}, "Tied": {"position": [7.5, 0, 4.5]}}})");
    // The offset is added after rounding: x = 5 is 1.67 cells, which gives 2 * 3 + 1 = 7. Ties go
    // to the even cell, so 2.5 and 1.5 both become 2. Further steps show that snapping again
    // changes nothing.
    studio.Step(3);
    EXPECT_EQ(studio.At("Off").Position(), Vector3(7, 0.7f, -3));
    EXPECT_EQ(studio.At("Tied").Position(), Vector3(7, 0, 6));
}

TEST(PartsSpreadSimulator, ListedBodiesGetRandomThrowsWhichTheStartCarriesOut) {
    Studio studio(R"({
        "components": {"PartsSpreadSimulator":
            {"randomizeRange": 1, "forceOffset": [0, 10, 0], "defs": [{}], "rbs": {"items": [null, "Wing"]}}},
        "children": {"Wing": {"components":
            {"Rigidbody": {"isKinematic": true, "useGravity": false, "mass": 2}, "BoxCollider": {}}}}})");
    auto& thrower = studio.set.RequireComponent<PartsSpreadSimulator>();
    thrower.SetDefs();
    thrower.Randomize();
    ASSERT_EQ(thrower.defs.size(), 2u);
    EXPECT_TRUE(thrower.rbs.items.empty());
    const PartsSpreadSimulator::Def& wing = thrower.defs.back();
    // Each axis may stray by 1 from the offset, so the farthest throw is a corner of that cube,
    // the root of 3 away.
    EXPECT_THAT(wing.force, IsNear(Vector3(0, 10, 0), std::sqrt(3.0f)));

    studio.Step();
    // Gravity is off, so the velocity comes from the throw alone, an impulse divided by the mass
    // of 2. For the spin only the direction is compared.
    EXPECT_THAT(wing.rb->velocity, IsNear(wing.force / 2.0f));
    EXPECT_GT(glm::dot(wing.rb->angularVelocity, wing.torque), 0);
}

} // namespace
} // namespace Borvale
