/*
 * Checks where rectangles, layout groups and texts end up, mostly as areas in screen pixels
 * counted from the bottom left. Sizes in the JSON are canvas units: the canvas of 1080 x 1920 is
 * scaled to fit the screen, by 0.5 on the first one of 540 x 960. After a change to the screen or
 * to a layout's members, a Step lets the layout catch up before the areas are read.
 */
#include "UIFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBlock.h"

namespace Engine {
namespace {

TEST(RectTransform, FollowsItsAnchorsOnEveryShapeOfScreen) {
    UIFixture ui(R"(
        "Whole": {"components": {"RectTransform": {"size": [1080, 1920]}}},
        "Hidden": {"active": false, "children": {
            "Corner": {"components": {"RectTransform": {"anchors": "TopRight", "pivot": 1, "position": -20, "size": 100}}}}})");
    // With the pivot at its top right corner, the box ends 20 units, or 10 pixels, from both
    // edges: 540 - 10 = 530 and 960 - 10 = 950. It is placed although its parent is inactive.
    EXPECT_THAT(ui.Area("Hidden/Corner"), IsArea({480, 900}, {530, 950}));

    ui.device.Resize({540, 1260});
    ui.Step();
    // The smaller of the two ratios sets the scale. Here the width decides, 540 / 1080 = 0.5,
    // which leaves (1260 - 960) / 2 = 150 below and above; on the next screen the height decides
    // with 1.
    EXPECT_THAT(ui.Area("Whole"), IsArea({0, 150}, {540, 1110}));
    EXPECT_THAT(ui.Area("Hidden/Corner"), IsArea({480, 1200}, {530, 1250}));

    ui.device.Resize({1440, 1920});
    ui.Step();
    EXPECT_THAT(ui.Area("Whole"), IsArea({180, 0}, {1260, 1920}));
    EXPECT_THAT(ui.Area("Hidden/Corner"), IsArea({1320, 1800}, {1420, 1900}));
}

TEST(RectTransform, AndItsTransformMoveEachOther) {
    UIFixture ui(R"(
        "Pad": {"active": false, "components": {"RectTransform": {"anchors": "BottomLeft", "position": 50}}},
        "Box": {"components": {"RectTransform": {"size": 200}}})");
    auto& pad = ui.Get<RectTransform>("Pad");
    pad.transform->SetPosition({100, 200, 0});
    pad.gameObject->SetActive(true);
    // The transform works in pixels and the anchored position in units, so (100, 200) reads as
    // (200, 400). A position set while inactive must survive activation.
    EXPECT_THAT(pad.AnchoredPosition(), IsNear(Vector2(200, 400)));
    EXPECT_THAT(pad.ScreenToLocal({110, 190}), IsNear(Vector2(20, -20)));

    ui.device.Resize({540, 1260});
    ui.Step();
    EXPECT_THAT(pad.transform->Position(), IsNear(Vector3(100, 200, 0)));
    const GameObject& copy = Instantiate(*pad.gameObject, ui.canvas.transform);
    EXPECT_THAT(copy.transform->Position(), IsNear(Vector3(100, 200, 0)));

    pad.SetAnchoredPosition({});
    EXPECT_THAT(pad.transform->Position(), IsNear(Vector3()));
    pad.transform->SetParent(ui["Box"].transform, Transform::Keep::LocalPose);
    // The pad's anchor is now the lower left corner of Box, which is 100 pixels wide around (270,
    // 630).
    EXPECT_THAT(pad.transform->Position(), IsNear(Vector3(220, 580, 0)));
}

TEST(Layout, AColumnFollowsItsMembers) {
    UIFixture ui(R"("List": {
        "components": {"RectTransform": {"anchors": "TopLeft", "pivot": [0, 1], "size": 200},
                       "VerticalLayoutGroup": {"spacing": 20, "padding": 10, "alignment": "TopLeft"},
                       "ContentSizeFitter": {"fitHeight": true}},
        "children": {"Back": {"components": {"RectTransform": "Stretch", "IgnoreLayout": {}}},
                     "A": {"components": {"RectTransform": {"size": 100}}},
                     "B": {"components": {"RectTransform": {"size": 60}}}}})");
    // The height is 10 + 100 + 20 + 60 + 10 = 200 units, or 100 pixels. Back stretches over all of
    // it but takes no place in the column.
    EXPECT_THAT(ui.Area("List/Back"), IsArea({0, 860}, {100, 960}));
    EXPECT_THAT(ui.Area("List/B"), IsArea({5, 865}, {35, 895}));

    ui["List/B"].SetSiblingIndex(0);
    ui.Step();
    EXPECT_THAT(ui.Area("List/B"), IsArea({5, 925}, {35, 955}));

    ui["List/B"].Destroy();
    ui.Get<RectTransform>("List/A").SetSize({100, 40});
    // The destroyed member still lives through one frame, so the column closes up in the second.
    // What is left is 10 + 40 + 10 units, without spacing.
    ui.Step(2);
    EXPECT_THAT(ui.Area("List"), IsArea({0, 930}, {100, 960}));
}

TEST(Layout, NestedRowsGrowWithTheirText) {
    UIFixture ui(R"("Outer": {
        "components": {"RectTransform": {}, "HorizontalLayoutGroup": {"padding": 10}, "ContentSizeFitter": {"fitWidth": true}},
        "children": {"Row": {
            "components": {"HorizontalLayoutGroup": {}, "ContentSizeFitter": {"fitWidth": true}},
            "children": {"Count": {"components": {"Text": "1", "ContentSizeFitter": {"fitWidth": true}}},
                         "Icon": {"components": {"RectTransform": {"size": 50}}}}}}})");
    auto& count = ui.Get<Text>("Outer/Row/Count");
    count.SetText("12345");
    ui.Step();
    EXPECT_GT(count.PreferredSize().x, 100);
    // The 70 are the icon's 50 and the padding of 10 on either side. One frame has to carry the
    // new width up through both rows.
    EXPECT_NEAR(ui.Get<RectTransform>("Outer").Size().x, count.PreferredSize().x + 70, 0.01);
    EXPECT_NEAR(ui.Area("Outer/Row/Icon").max.x, ui.Area("Outer").max.x - 5, 0.01);
}

TEST(Layout, AGridWrapsAtItsWidth) {
    UIFixture ui(R"("Grid": {
        "components": {"RectTransform": {"anchors": "TopLeft", "pivot": [0, 1], "size": [230, 400]},
                       "GridLayoutGroup": {"cellSize": 100, "spacing": 20, "alignment": "TopLeft"}},
        "children": {"A": {"components": {"Picture": {}}}, "B": {"components": {"Picture": {}}},
                     "C": {"components": {"Picture": {}}}}})");
    // Two cells need 100 + 20 + 100 = 220 of the 230 units; a third would need 340 and wraps.
    EXPECT_THAT(ui.Area("Grid/B"), IsArea({60, 910}, {110, 960}));
    EXPECT_THAT(ui.Area("Grid/C"), IsArea({0, 850}, {50, 900}));
}

TEST(Text, CountsCharactersWithoutTags) {
    UIFixture ui(R"("Label": {"components": {"Text": {}}})");
    auto& label = ui.Get<Text>("Label");
    // A br counts as one character. Tags that cannot be applied stay as plain text and count in
    // full: an unknown colour, a closing tag with nothing open, a negative size. The cut off UTF-8
    // sequence at the end counts as one character.
    const std::pair<const char*, int> cases[] = {
        {"雪を掘る", 4},         {"<color=red>a<size=50%>b</size></color><br>c", 4},
        {"<color=#ff0000>a", 1}, {"vector<int> a < b", 17},
        {"<color=nothing>", 15}, {"</size><size=-1>", 16},
        {"a\xe9\x9b", 2},
    };
    for (const auto& [text, count] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.CharacterCount(), count) << text;
    }
}

TEST(Text, WrapsAndShrinksIntoItsRectangle) {
    UIFixture ui(R"("Label": {"components": {"RectTransform": {"size": [200, 70]}, "Text": {"overflow": "Wrap"}}})");
    auto& label = ui.Get<Text>("Label");
    // The space at a break is not part of the line. In the second text る moves down together with
    // 。 so that no line starts with the full stop.
    const std::pair<const char*, size_t> firstLineLengths[] = {
        {"to the bonfire", 6}, {"雪を掘る。木も", 3}, {"a\nb", 1}};
    for (const auto& [text, length] : firstLineLengths) {
        label.SetText(text);
        EXPECT_EQ(label.Block().lines.at(0).end, length) << text;
        EXPECT_GT(label.PreferredSize().y, 100) << text;
    }

    label.SetText("bring them to the bonfire");
    for (const auto overflow : {Text::Overflow::Shrink, Text::Overflow::WrapShrink}) {
        label.overflow = overflow;
        const Vector2 shown = label.Block().size * label.Block().scale;
        // The lower bound catches a text that shrinks further than it needs to.
        EXPECT_THAT(shown.x, testing::AllOf(testing::Gt(120), testing::Le(200.1)));
        EXPECT_LE(shown.y, 70);
    }
}

} // namespace
} // namespace Engine
