/*
 * Runs the counting label and the filling bar as coroutines on real components, and looks at them
 * part way and after their end.
 */
#include "venmora/common/LerpUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"
#include "venmora/common/CoroutineUtility.h"

namespace Venmora {
namespace {

TEST(LerpUtilityTest, ALabelCountsOnlyFromAWholeNumber) {
    Harness harness;
    auto& label = GameObject::Create("Label").AddComponent<Text>();
    // Each row holds the text before, half way and after. From 3 to 8, half way is 5.5, shown as
    // 5. A text with no whole number before the separator stays as it was.
    const std::array<std::array<const char*, 3>, 4> cases{{
        {"3/10", "5/10", "8/10"},
        {"3", "5/10", "8/10"},
        {"3x/10", "3x/10", "3x/10"},
        {"", "", ""},
    }};
    for (const auto& [before, halfWay, after] : cases) {
        label.SetText(before);
        label.StartRoutine(LerpUtility::LerpIntText(label, 8, 10, "/", 1));
        harness.StepSeconds(0.5);
        EXPECT_EQ(label.GetText(), halfWay);
        harness.StepSeconds(0.6);
        EXPECT_EQ(label.GetText(), after);
    }
}

TEST(LerpUtilityTest, ARestartedBarGoesOnFromWhereItStands) {
    Harness harness;
    auto& bar = GameObject::Create("Bar").AddComponent<Picture>();
    TaskHandle running = CoroutineUtility::RestartCoroutine(bar, LerpUtility::LerpFillBar(bar, 0, 2), {});
    harness.StepSeconds(1);
    // The first run has brought the bar from 1 to 0.5 by now. Half way to 0.9 is 0.7, and the old
    // run must have stopped or it would go on pulling towards 0.
    running = CoroutineUtility::RestartCoroutine(bar, LerpUtility::LerpFillBar(bar, 0.9f, 0.5f), running);
    harness.StepSeconds(0.25);
    EXPECT_NEAR(bar.fillAmount, 0.7f, 0.03f);
    harness.StepSeconds(2);
    EXPECT_EQ(bar.fillAmount, 0.9f);
}

} // namespace
} // namespace Venmora
