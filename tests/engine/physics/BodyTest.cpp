/*
 * Runs rigid bodies through physics steps and checks where they end up, how fast they are and what
 * their listeners heard. Each test starts a world of its own, places shapes, sets velocities or
 * impulses and steps the app. By default a frame is one physics step, so results can be worked out
 * step by step. Tests that pass Frame have frames shorter than a step and see positions in
 * between.
 */
#include "engine/physics/PhysicsFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double Frame = 1.0 / 60;

void PlaceBlock(float x, float z) {
    Place<BoxCollider>("Block", {x, 1.1f, z}).SetSize({3, 2, 3});
}

TEST(Body, AWalkerSlidesAlongARowOfBlocksWithoutSnagOrHop) {
    for (const Vector3& velocity : {Vector3(8, 0, 8), Vector3(1, 0, 12), Vector3(20, 0, 2)}) {
        Harness app = StartPhysics();
        Place<PlaneCollider>("Ground", {});
        // The near faces are at z 100.5, where the walker of radius 0.5 already touches them, and
        // a seam comes every 3 units.
        for (int i = -1; i < 40; ++i) PlaceBlock(100 + 3.0f * i, 102);
        Rigidbody& walker = PlaceWalker({100, 0, 100});
        for (int step = 0; step < 250; ++step) {
            walker.velocity = velocity;
            app.Step();
            // The position shown is one step behind: after the first call of Step the walker is
            // still at 100.
            const Vector3 expected{100 + velocity.x * Time::FixedDeltaTime() * step, 0, 100};
            ASSERT_THAT(walker.transform->Position(), IsNear(expected, 0.01f)) << ToString(velocity) << step;
        }
    }
}

TEST(Body, AWalkerNeverSqueezesBetweenOrThroughBlocks) {
    for (const float gap : {0.0f, 0.5f, 0.95f}) {
        // At 200 a step of 0.02 seconds covers 4 units, more than the 3 that a block is thick, so
        // looking only at where a step ends would miss the block.
        for (const float speed : {6, 15, 200}) {
            Harness app = StartPhysics();
            Place<PlaneCollider>("Ground", {});
            PlaceBlock(-1.5f - gap / 2, 5);
            PlaceBlock(1.5f + gap / 2, 5);
            Rigidbody& walker = PlaceWalker({0.1f, 0, 0});
            for (int step = 0; step < 200; ++step) {
                walker.velocity = {0, 0, speed};
                app.Step();
            }
            // The capsule comes to rest against both inner corners, 0.5 from each. Without a gap
            // it stops at 3, and with one of 0.95 at about 3.34.
            const float stop = 3.5f - std::sqrt(0.25f - gap * gap / 4);
            EXPECT_NEAR(walker.transform->Position().z, stop, 0.02f) << gap << " at " << speed;
            EXPECT_NEAR(walker.transform->Position().y, 0, 0.01f) << gap << " at " << speed;
        }
    }
}

TEST(Body, MovesEvenlyBetweenStepsWhileTheGameWritesItsTransform) {
    Harness app = StartPhysics(Frame);
    Rigidbody& walker = PlaceWalker({});
    Transform& transform = *walker.transform;
    walker.velocity = {6, 0, 0};
    app.Step(5);
    for (int frame = 1; frame < 30; ++frame) {
        const float x = transform.Position().x;
        transform.SetRotation(Euler({0, frame, 0}));
        // The x written back is the one just read, which must not disturb the motion along it.
        transform.SetPosition({x, frame, 0});
        app.Step();
        ASSERT_NEAR(transform.Position().x - x, 6 * Frame, 0.001f);
        ASSERT_EQ(transform.Rotation(), Euler({0, frame, 0}));
    }

    walker.useGravity = false;
    walker.velocity = {};
    // A move by hand has to be taken over exactly, with nothing blended in from the old place.
    transform.SetPosition({50, 1, 2});
    app.Step(3);
    EXPECT_EQ(transform.Position(), Vector3(50, 1, 2));

    walker.velocity = {6, 0, 0};
    walker.isKinematic = true;
    app.Step(3);
    // The velocity set before the kinematic spell does not come back with the release, so the body
    // stays put.
    walker.isKinematic = false;
    app.Step(3);
    EXPECT_EQ(transform.Position(), Vector3(50, 1, 2));
}

TEST(Body, ImpulsesGoByMassWithinItsConstraints) {
    Harness app = StartPhysics();
    Rigidbody& body = GameObject::Create("Bomb").AddComponent<Rigidbody>();
    body.mass = 2;
    body.movableAxes = {1, 1, 0};
    body.AddImpulse({4, 0, 4});
    // The impulse gives 4 / 2 = 2 along x and nothing along the fixed z; this change adds 1
    // whatever the mass.
    body.AddVelocityChange({1, 0, 0});
    body.AddTorqueImpulse({0, 100, 0});
    app.Step();
    // However large the torque, the turn stops at a cap of 7.
    EXPECT_THAT(body.angularVelocity, IsNear(Vector3(0, 7, 0)));
    // Together with the step above this makes 50 steps or one second, so gravity adds exactly its
    // own value.
    app.Step(49);
    EXPECT_THAT(body.velocity, IsNear(Vector3(3, 0, 0) + Physics::Gravity()));

    body.gameObject->SetActive(false);
    body.gameObject->SetActive(true);
    EXPECT_EQ(body.velocity, Vector3());

    body.velocity = Vector3(NAN);
    app.Step(2);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not finite")));
}

TEST(Body, ATreeTopplesOnItsChildColliderTheSameWayInEveryRun) {
    const auto fell = [] {
        // The harness lives inside the lambda, so each run builds its world anew, and the two
        // results have to be equal without any tolerance.
        Harness app = StartPhysics(Frame);
        Ear& ground = Place<PlaneCollider>("Ground", {}).gameObject->AddComponent<Ear>();
        Rigidbody& tree = GameObject::Create("Tree").AddComponent<Rigidbody>();
        auto& trunk = Place<CapsuleCollider>("Trunk", {0, 2, 0}, tree.transform);
        trunk.SetHeight(4);
        Ear& ear = trunk.gameObject->AddComponent<Ear>();
        tree.AddImpulse({2, -1, 1});
        app.StepSeconds(4);
        EXPECT_NEAR(Angle(tree.transform->Up(), Axis::Up), 90, 3);
        EXPECT_NEAR(trunk.transform->Position().y, 0.5f, 0.05f);
        EXPECT_THAT(ear.normal, IsNear(Axis::Up));
        EXPECT_THAT(ground.normal, IsNear(-Axis::Up));
        return tree.transform->Position();
    };
    EXPECT_EQ(fell(), fell());
}

TEST(Body, LandsRestsOnAnotherAndFallsThroughOnceItsLayerChanges) {
    Harness app = StartPhysics();
    Place<PlaneCollider>("Ground", {});
    GameObject& crate = *Place<BoxCollider>("Crate", {0, 1, 0}).gameObject;
    GameObject& ball = *Place<SphereCollider>("Ball", {0, 3, 0}).gameObject;
    crate.AddComponent<Rigidbody>();
    // Without an axis to turn about, the ball cannot roll off the crate.
    ball.AddComponent<Rigidbody>().turnableAxes = {};
    Ear& ear = ball.AddComponent<Ear>();
    app.StepSeconds(4);
    EXPECT_NEAR(crate.transform->Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball.transform->Position().y, 1.5f, 0.03f);
    EXPECT_EQ(ear.Take().at(0), "hit Crate");

    ball.layer = DeadLayer;
    // The plane is only named Ground, as Place sets no layer, so the ball falls through it as well
    // as through the crate.
    app.StepSeconds(1);
    EXPECT_THAT(ear.Take(), ElementsAre("part Crate"));
    EXPECT_LT(ball.transform->Position().y, -1);
}

TEST(Body, BouncesAsItsColliderSays) {
    Harness app = StartPhysics();
    Place<PlaneCollider>("Ground", {});
    auto& ball = Place<SphereCollider>("Ball", {0, 5.5f, 0});
    ball.bounce = 0.5f;
    const Rigidbody& body = ball.gameObject->AddComponent<Rigidbody>();
    ASSERT_TRUE(app.StepUntil([&] { return body.velocity.y > 0; }));
    // A fall of 5 units at a gravity of 9.81 ends at about 9.9, and half of that is given back.
    EXPECT_NEAR(body.velocity.y, 5, 0.3f);
}

} // namespace
} // namespace Engine
