/*
 * Drives the player, the camera and the virtual pad over simulated frames and checks the effect of
 * a drag, a camera focus and a camera shake. The fixture starts the systems on the playground and
 * gives one touch object to both the input and the pad systems. Tests work the harness's device or
 * raise events on the hub, advance with Step, then read the player, the pad and the main camera.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "venmora/core/touch/TouchUtility.h"
#include "venmora/ingame/Playground.h"
#include "venmora/ingame/camera/CameraFollowerComponent.h"
#include "venmora/ingame/camera/CameraSystem.h"
#include "venmora/ingame/movement/MoveSystem.h"
#include "venmora/ingame/movement/TopDownPlayerInputSystem.h"
#include "venmora/ingame/movement/VirtualPadSystem.h"
#include "venmora/ingame/movement/VirtualPadUI.h"

namespace Venmora {

class Movement : public Playground {
protected:
    Movement() {
        Run({std::make_shared<TopDownPlayerInputSystem>(touch), std::make_shared<MoveSystem>(),
             std::make_shared<CameraSystem>(), std::make_shared<VirtualPadSystem>(touch)});
        // Has to follow Run, which is where hub and player get their values.
        hub->onSetCamera(player->GetComponent<CameraFollowerComponent>(), Camera::Main());
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The touch state is updated after the systems have run, so what OnUpdate changes
            // reaches them in the next frame.
            harness.Step();
            touch.OnUpdate(1.0f / 60);
        }
    }

    static bool IsCentred(const Vector3& point) {
        return glm::distance(Vector2(Camera::Main().WorldToViewportPoint(point)), Vector2(0.5f)) < 0.001f;
    }

    TouchUtility touch;
};

TEST_F(Movement, ADragSteersRelativeToTheCameraUntilItEndsInAnyWay) {
    // Bound by reference, so each check reads the velocity of its own moment.
    const Vector3& velocity = player->Get<MoveComponent>().rigidbody->velocity;
    const VirtualPadUI& pad = *Scenes::FindComponent<VirtualPadUI>();
    const std::function<void()> endings[] = {[&] { harness.device.Up(); }, [&] { harness.device.Cancel(); },
                                             [&] { harness.device.Focus(false); }};
    for (const auto& end : endings) {
        harness.device.Down({200, 200});
        Step(1);
        harness.device.Move({200, 400});
        Step(5);
        const float speedFactor = player->Get<MoveComponent>().currentSpeedNormalized;
        EXPECT_THAT(speedFactor, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.4f))) << "it gathers speed";
        // Top speed is 6, so a speed factor of 0.25 means a velocity of length 1.5.
        EXPECT_NEAR(glm::length(velocity), 6 * speedFactor, 0.01f);
        Step(25);
        // A drag straight up the screen leads along (-1, 0, 1) on the ground, because the
        // direction is taken from the camera's view: about (-4.24, 0, 4.24) at full speed.
        EXPECT_THAT(velocity, IsNear(Normalized(Vector3(-1, 0, 1)) * 6.0f));
        // The finger is 200 above its start, but the knob stops 50 above it.
        EXPECT_THAT(pad.virtualPadRoot->Find("Knob")->transform->Position(), IsNear(Vector3(200, 250, 0)));
        end();
        Step(2);
        EXPECT_EQ(velocity, Vector3(0));
        EXPECT_FALSE(pad.virtualPadRoot->IsActiveSelf());
    }
}

TEST_F(Movement, AFocusVisitsItsTargetAndHandsControlBack) {
    GameObject& target = GameObject::Create("Target");
    target.transform->SetPosition({10, 0, 0});
    std::vector<std::string> steps;
    hub->onChangePlayable.Subscribe([&](bool playable) {
        stat.playable = playable; // as the scene presenter does
        steps.emplace_back(playable ? "free" : "held");
    });
    const auto look = [&] { steps.emplace_back(IsCentred({10, 0, 0}) ? "there" : "elsewhere"); };
    const Vector3 start = Camera::Main().transform->Position();
    hub->onFocusCamera(nullptr, target, TweenSystem::Delay(0.1f, look), [&] { steps.emplace_back("done"); });
    Step(6);
    // The target lies 10 along x, so this is the share of the way covered after 6 frames, or 0.1
    // seconds.
    const float covered = (Camera::Main().transform->Position() - start).x / 10;
    EXPECT_THAT(covered, testing::AllOf(testing::Gt(0), testing::Lt(0.15f))) << "a fifth of the time, eased in";

    // A drag while the camera is away steers nobody.
    harness.device.Down({200, 200});
    Step(1);
    harness.device.Move({200, 400});
    Step(40);
    harness.device.Up();
    EXPECT_THAT(player->transform->Position(), IsNear(Vector3(0), 0.01f));
    // Makes 82 frames in all, about 1.37 seconds, by which time the way there, the wait of 0.1
    // seconds and the way back must be over.
    Step(35);
    EXPECT_THAT(steps, testing::ElementsAre("held", "there", "free", "done"));
    EXPECT_FALSE(hub->getFocusing());
    EXPECT_TRUE(IsCentred(player->transform->Position()));
}

TEST_F(Movement, AShakeStaysNearThePlayerAndThenLetsTheCameraFollowAgain) {
    const Transform& camera = *Camera::Main().transform;
    const Vector3 rest = camera.Position();
    hub->onStartShakeCamera(1);
    float farthest = 0;
    for (int frame = 0; frame < 55; ++frame) {
        Step(1);
        farthest = std::max(farthest, glm::distance(camera.Position(), rest));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.05f), testing::Lt(1)));

    // Following is tested only from frame 65, after the 55 sampled ones and these 10.
    Step(10);
    player->transform->SetPosition({5, 0, 0});
    Step(2);
    EXPECT_TRUE(IsCentred({5, 0, 0}));
    EXPECT_TRUE(hub->onIsAngleOfView({5, 0, 0}));
    EXPECT_FALSE(hub->onIsAngleOfView({50, 0, 45}));
}

} // namespace Venmora
