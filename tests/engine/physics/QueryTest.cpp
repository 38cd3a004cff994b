/*
 * Puts questions to the physics world: rays, overlaps, the list of solids and the announcements of
 * their changes. The tests place or load shapes, change them and mostly ask straight away, since a
 * query has to see a change without a step in between. The comparison of WorldShape pairs works on
 * the shapes alone and needs no app.
 */
#include "engine/physics/PhysicsFixture.h"
#include "engine/scene/Assets.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Query, ARayMeetsEachShapeAtItsScaledSurfaceUnlessItStartsInside) {
    Harness app({.files = {{"Shapes.json", R"({"children": {
        "Box": {"rotation": [0, 90, 0], "scale": [1, 1, 2], "components": {"BoxCollider": {"size": 3}}},
        "Ball": {"position": [0, 0, 10], "scale": [1, 4, 1], "components": {"SphereCollider": {"isTrigger": true}}},
        "Pill": {"position": [0, 0, 20], "components": {"CapsuleCollider": {"height": 4, "center": [0, 1, 0]}}},
        "Ground": {"position": [0, -9, 0], "components": {"PlaneCollider": {"size": 100}}}}})"}}});
    Instantiate(Assets::LoadTemplate("Shapes"));
    // The box is 3 long, doubled by its scale and turned from z to x, so it is met at x -3, 7
    // units away whatever the length of the direction. The ball takes its largest scale, for a
    // radius of 2. Rays from inside a shape go on to the ground at -9. No hit is written as -1, as
    // in the last case, where the pill's top is 18 away and the limit is 15.
    const std::pair<Ray, float> cases[] = {
        {{{-10, 0, 0}, {0.01f, 0, 0}}, 7},    {{{-10, 0, 10}, Axis::Right}, 8}, {{{-10, 2, 20}, Axis::Right}, 9.5f},
        {{{0, 10, 20}, -Axis::Up}, 7},        {{{0, 0, 0}, -Axis::Up}, 9},      {{{0, 0, 20}, -Axis::Up}, 9},
        {{{-10, 3.1f, 20}, Axis::Right}, -1}, {{{60, 0, 0}, -Axis::Up}, -1},    {{{-10, 0, 0}, {}}, -1},
        {{{0, 21, 20}, -Axis::Up}, -1},
    };
    for (const auto& [ray, distance] : cases)
        EXPECT_NEAR(Physics::Raycast(ray, 15).value_or(RaycastHit{.distance = -1}).distance, distance, 0.001f)
            << ToString(ray.origin);
}

TEST(Query, SeesEveryChangeAtOnceAndKeepsTheNearestHits) {
    Harness app = StartPhysics();
    std::vector<Collider*> boxes;
    for (const float height : {8, 2, 6, 4}) boxes.push_back(&Place<BoxCollider>("Box", {0, height, 0}));
    const Ray up{{}, Axis::Up};
    // There is room for two only, so farther hits have to give way in whatever order they are
    // found.
    std::array<RaycastHit, 2> buffer;
    const auto nearestTwo = [&](LayerMask layers = {}) {
        std::vector<Collider*> found;
        for (const RaycastHit& hit : Physics::RaycastAll(up, buffer, 99, layers)) found.push_back(hit.collider);
        return found;
    };
    EXPECT_THAT(nearestTwo(), ElementsAre(boxes[1], boxes[3]));

    boxes[1]->SetEnabled(false);
    boxes[3]->transform->SetPosition({5, 0, 0});
    boxes[0]->gameObject->layer = BlockLayer;
    // What is left on the ray is at heights 6 and 8.
    EXPECT_THAT(nearestTwo(), ElementsAre(boxes[2], boxes[0]));
    EXPECT_THAT(nearestTwo(LayerMask::Of(BlockLayer)), ElementsAre(boxes[0]));
    EXPECT_EQ(Physics::RaycastAll(up, 99).at(1).collider, boxes[0]);
    // Here the box placed first comes first, although it is the farther one.
    EXPECT_THAT(Physics::OverlapBox({}, {0.5f, 10000, 0.5f}), ElementsAre(boxes[0], boxes[2]));

    boxes[2]->transform->SetPosition(Vector3(NAN));
    EXPECT_THAT(nearestTwo(), ElementsAre(boxes[0]));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("no finite shape")));
}

TEST(Query, OverlapsGoByTheShapeAndNotByItsBounds) {
    using Kind = WorldShape::Kind;
    const WorldShape cube{.halfExtents = Vector3(1)};
    const WorldShape pill{Kind::Capsule, {}, Euler({0, 0, 45}), {0, 3, 0}, 0.5f};
    // The last number is the distance between centres at which the shapes just touch. The cube's
    // edge is 1.414 out, which with a radius or face at 1 gives 2.414 and with the pill's radius
    // of 0.5 gives 1.914. Along the pill its half length of 3 is added, for 4.914.
    const std::tuple<WorldShape, WorldShape, Vector3, float> cases[] = {
        {cube, {.kind = Kind::Sphere, .radius = 1}, {1, 1, 0}, 2.414f},
        {cube, {.rotation = Euler({0, 45, 0}), .halfExtents = Vector3(1)}, {1, 0, 1}, 2.414f},
        {cube, pill, {1, 1, 0}, 1.914f},
        {cube, pill, {1, -1, 0}, 4.914f},
        {pill, {Kind::Capsule, {}, Euler({90, 0, 0}), {0, 3, 0}, 0.5f}, {1, 1, 0}, 1},
    };
    for (auto [fixed, moved, direction, touching] : cases) {
        for (const float gap : {-0.01f, 0.01f}) {
            moved.center = Normalized(direction) * (touching + gap);
            EXPECT_EQ(fixed.Overlaps(moved), gap < 0) << touching;
            EXPECT_EQ(moved.Overlaps(fixed), gap < 0) << touching;
        }
    }
}

TEST(Query, SolidsAreListedAndTheirChangesAnnounced) {
    Harness app = StartPhysics();
    std::vector<float> places;
    Physics::OnSolidChanged().Subscribe(&app,
                                        [&](const Collider&, const Bounds& at) { places.push_back(at.Center().x); });
    auto& box = Place<BoxCollider>("Box", {1, 0, 0});
    // This becomes a trigger only after it has been added, yet no 2 may turn up among the places.
    PlaceTrigger<BoxCollider>("Trigger", {2, 0, 0});
    EXPECT_THAT(Physics::SolidsIn({Vector3(-9), Vector3(9)}), ElementsAre(&box));

    box.transform->SetPosition({20, 0, 0});
    EXPECT_THAT(Physics::SolidsIn({Vector3(-9), Vector3(9)}), IsEmpty());
    app.Step(3);
    box.gameObject->SetActive(false);
    // One entry is for the arrival, two are for the move with its old and new place, and one is
    // for the end.
    EXPECT_THAT(places, ElementsAre(1, 1, 20, 20));
}

} // namespace
} // namespace Engine
