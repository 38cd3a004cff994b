/*
 * Steps the fade routines of FadeLayer by hand, at 0.25 s a frame, and compares the canvas alpha
 * after each step. Follow steps the app before the routine, so that each fade step sees the new
 * frame's time.
 */
#include "venmora/ecs/glue/FadeLayer.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Harness.h"

namespace Venmora {
namespace {

using testing::Each;
using testing::ElementsAre;

class FadeLayerTest : public testing::Test {
protected:
    FadeLayerTest() { layer.canvasGroup = cover.AddComponent<CanvasGroup>(); }

    // The alpha after each step of the fade, its last included.
    std::vector<float> Follow(const Routine& fade) {
        std::vector<float> alphas;
        // The limit of 10 ends the walk over a fade that is held by a pause. At least one step is
        // always taken, so Each never passes on an empty list.
        for (bool goesOn = true; goesOn && alphas.size() < 10;) {
            app.Step();
            goesOn = fade.Step();
            alphas.push_back(layer.canvasGroup->alpha);
        }
        return alphas;
    }

    Harness app{{.step = 0.25}};
    GameObject& cover = GameObject::Create("Cover");
    FadeLayer& layer = cover.AddComponent<FadeLayer>();
};

TEST_F(FadeLayerTest, IsActiveExactlyWhileItCanBeSeen) {
    // Fading in uncovers the scene: alpha falls from 1 by 0.25 a step and is 0 after four, and the
    // routine takes two more steps to end.
    EXPECT_THAT(Follow(layer.FadeIn(1)), ElementsAre(0.75f, 0.5f, 0.25f, 0, 0, 0));
    EXPECT_FALSE(cover.IsActiveSelf());
    EXPECT_THAT(Follow(layer.FadeOut(1)), ElementsAre(0.25f, 0.5f, 0.75f, 1, 1, 1));
    EXPECT_TRUE(cover.IsActiveSelf());

    Follow(layer.FadeIn(1));
    layer.ForceOverlay();
    EXPECT_TRUE(cover.IsActiveSelf());
    EXPECT_EQ(layer.canvasGroup->alpha, 1);
}

TEST_F(FadeLayerTest, APauseHoldsAFadeAndOneOfNoLengthIsAtItsTargetAtOnce) {
    Time::SetScale(0);
    // At time scale 0 the alpha stays at 1, but the fade of length 0 below needs no time to pass
    // and still reaches 0.
    EXPECT_THAT(Follow(layer.FadeIn(1)), Each(1));
    EXPECT_THAT(Follow(layer.FadeIn(0)), Each(0));

    Time::SetScale(1);
    EXPECT_THAT(Follow(layer.FadeOut(0)), ElementsAre(1, 1));
}

} // namespace
} // namespace Venmora
