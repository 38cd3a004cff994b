/*
 * Renders small interfaces into images and checks them by counting pixels of an exact colour or by
 * reading single ones. The expected numbers rest on a canvas of 1080 x 1920 units shown on 540 x
 * 960 pixels, so each unit is half a pixel, and on y pointing up. A test builds its objects from
 * JSON, changes them through their components and calls CaptureFrame again to see the effect.
 * Drawing needs the graphics option of UIFixture.
 */
#include "UIFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr Vector2Int Middle{270, 480};

// Compares colours exactly, so blended pixels along an edge do not count.
int CountPixels(const Image& frame, Color color) {
    int count = 0;
    for (int y = 0; y < frame.size.y; ++y)
        for (int x = 0; x < frame.size.x; ++x) count += frame.At({x, y}) == color ? 1 : 0;
    return count;
}

TEST(Picture, FillsAndMasksCutIt) {
    UIFixture ui(R"("Window": {"components": {"RectTransform": {"size": [400, 200]}, "Mask": {}}, "children": {
        "Block": {"components": {"RectTransform": {"size": 400}, "Picture": {}}}}})",
                 {.graphics = true});
    struct Case {
        Picture::Fill fill;
        float amount;
        int pixels;
        Vector2Int covered;
    };
    // The mask shows 200 x 100 pixels of a block of 200 x 200. A quarter from the left is 50 * 100
    // = 5000, and the top half shows only the 50 rows inside the mask, 200 * 50 = 10000. The round
    // fills start at the top, so three quarters counterclockwise end at the lower right. An amount
    // of 3 counts as full.
    const Case cases[] = {
        {Picture::Fill::FromLeft, 3, 20000, {90, 40}},
        {Picture::Fill::FromLeft, 0.25f, 5000, {-90, 0}},
        {Picture::Fill::FromTop, 0.5f, 10000, {0, 40}},
        {Picture::Fill::Clockwise, 0.25f, 5000, {20, 20}},
        {Picture::Fill::CounterClockwise, 0.75f, 15000, {20, -20}},
    };
    auto& picture = ui.Get<Picture>("Window/Block");
    for (const Case& each : cases) {
        picture.fill = each.fill;
        picture.fillAmount = each.amount;
        const Image frame = ui.CaptureFrame();
        EXPECT_EQ(CountPixels(frame, Color::White()), each.pixels) << each.amount;
        EXPECT_EQ(frame.At(Middle + each.covered), Color::White()) << each.amount;
    }
}

TEST(Mask, ARoundOneKeepsTheEllipseInsideItsRectangleForTheEyeAndTheFinger) {
    UIFixture ui(
        R"("Window": {"components": {"RectTransform": {"size": [400, 200]}, "Mask": {"round": true}}, "children": {
        "Block": {"components": {"RectTransform": {"size": 400}, "Picture": {"takesPointer": true}}}}})",
        {.graphics = true});
    const Image frame = ui.CaptureFrame();
    // The half axes are 100 and 50 pixels, an area of about 15708; the tolerance is for the pixels
    // on the rim.
    EXPECT_NEAR(CountPixels(frame, Color::White()), glm::pi<float>() * 100 * 50, 150);
    for (const Vector2Int& inside : {Vector2Int(0, 45), Vector2Int(-95, 0), Vector2Int(60, -35)}) {
        EXPECT_EQ(frame.At(Middle + inside), Color::White());
        EXPECT_EQ(EventSystem::ObjectAt(Middle + inside), &ui["Window/Block"]);
    }
    // The first two lie in the mask's rectangle but outside the ellipse: 0.9² + 0.8² = 1.45. The
    // third is above the rectangle, though still on the block.
    for (const Vector2Int& corner : {Vector2Int(90, 40), Vector2Int(-90, -40), Vector2Int(0, 55)}) {
        EXPECT_NE(frame.At(Middle + corner), Color::White());
        EXPECT_EQ(EventSystem::ObjectAt(Middle + corner), nullptr);
    }
}

TEST(Canvas, DrawsBySortingOrderAndFadesGroups) {
    UIFixture ui(R"(
        "Front": {"components": {"CanvasGroup": 0.5}, "children": {
            "Red": {"components": {"Canvas": {"overrideSorting": true, "sortingOrder": 1}, "Picture": {"color": "#ff0000"}}}}},
        "Blue": {"components": {"Picture": {"color": "#0000ff"}}})",
                 {.graphics = true});
    // Red is drawn last because its own order beats its place before Blue, yet the group above it
    // still fades it. Half red over blue gives (0.5, 0, 0.5).
    EXPECT_THAT(ui.CaptureFrame().At(Middle).ToVector(), IsNear(Vector4(0.5f, 0, 0.5f, 1), 0.01f));
}

TEST(Canvas, InTheWorldIsSeenThroughTheCamera) {
    UIFixture ui("", {.graphics = true});
    GameObject::Create("Camera").AddComponent<Camera>().transform->SetPosition({0, 0, -100});
    GameObject& sign = Instantiate(Assets::LoadTemplate("templates/ui/WorldCanvas"));
    sign.AddComponent<Picture>();
    sign.transform->SetPosition({0, 6, 0});
    const Image frame = ui.CaptureFrame();
    EXPECT_EQ(frame.At(Camera::Main().WorldToScreenPoint({1.5f, 7.5f, 0})), Color::White());
    // The middle of the screen looks at the origin, 6 below the centre of the sign, and has to
    // stay empty.
    EXPECT_EQ(frame.At(Middle), Color::Black());
}

TEST(Canvas, AnOpaquePictureOverTheWholeScreenHidesTheCameras) {
    struct Watched : Component, IPostProcess {
        const Material* PostProcessMaterial() const override {
            // Being asked for the material is the sign that the camera was drawn, so the count
            // goes up here.
            ++draws;
            return nullptr;
        }
        mutable int draws = 0;
    };
    // Each of the other three lets something through: Faint by its alpha, Smaller by a rim of 5
    // units on each side, and Holed by the empty lower half of its sprite.
    UIFixture ui(R"(
        "Opaque": {"components": {"RectTransform": "Stretch", "Picture": {}}},
        "Faint": {"components": {"RectTransform": "Stretch", "Picture": {"color": "#ffffff@0.99"}}},
        "Smaller": {"components": {"RectTransform": {"size": [1070, 1910]}, "Picture": {}}},
        "Holed": {"components": {"RectTransform": "Stretch", "Picture": {"sprite": "sprites/Holed.svg"}}})",
                 {.graphics = true,
                  .files = {{"sprites/Holed.svg",
                             R"(<svg width="8" height="8"><rect width="8" height="4" fill="#fff"/></svg>)"}}});
    const Watched& camera = GameObject::Create("Camera").AddComponent<Camera>().gameObject->AddComponent<Watched>();
    for (const char* shown : {"Opaque", "Faint", "Smaller", "Holed"}) {
        for (const char* each : {"Opaque", "Faint", "Smaller", "Holed"}) ui[each].SetActive(each == std::string(shown));
        const int before = camera.draws;
        const Image frame = ui.CaptureFrame();
        const bool isHidden = shown == std::string("Opaque");
        EXPECT_EQ(camera.draws - before, isHidden ? 0 : 1) << shown;
        if (isHidden) EXPECT_EQ(CountPixels(frame, Color::White()), frame.size.x * frame.size.y);
    }
}

TEST(Canvas, DrawsAPictureWithAnEarlierOneOfItsSpriteOnlyWhenNothingBetweenOverlapsIt) {
    // Declared before the fixture because the subscribed lambda refers to it, so it outlives the
    // subscription.
    size_t calls = 0;
    // In drawing order: "Apart" may go with "Under", since it overlaps nothing, but "Top" must stay over "Over".
    UIFixture ui(
        R"(
        "Under": {"components": {"RectTransform": {"position": [-300, 0], "size": 200}, "Picture": {"sprite": "sprites/Red.svg"}}},
        "Over": {"components": {"RectTransform": {"position": [-200, 0], "size": 200}, "Picture": {"sprite": "sprites/Blue.svg"}}},
        "Apart": {"components": {"RectTransform": {"position": [300, 0], "size": 200}, "Picture": {"sprite": "sprites/Red.svg"}}},
        "Top": {"components": {"RectTransform": {"position": [-100, 0], "size": 200}, "Picture": {"sprite": "sprites/Red.svg"}}})",
        {.graphics = true,
         .files = {
             {"sprites/Red.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)"},
             {"sprites/Blue.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/></svg>)"}}});
    Graphics::OnDrawOverlay().Subscribe([&](const DrawList& overlay) { calls = overlay.size(); });
    const Image frame = ui.CaptureFrame();
    EXPECT_EQ(calls, 3);
    const Vector4 red(1, 0, 0, 1);
    const Vector4 blue(0, 0, 1, 1);
    // In pixels across, Under spans 70 to 170, Over 120 to 220, Top 170 to 270 and Apart 370 to
    // 470. At 145 Over covers Under, and at 195 Top covers Over; had Top been drawn along with
    // Under, 195 would be blue. The three calls are Under with Apart, Over, and Top.
    const std::pair<int, Vector4> pixels[] = {{100, red}, {145, blue}, {195, red}, {245, red}, {420, red}};
    for (const auto& [x, color] : pixels) EXPECT_THAT(frame.At({x, Middle.y}).ToVector(), IsNear(color, 0.01f)) << x;
}

TEST(Text, ShowsOnlyItsVisibleCharactersInTheirColours) {
    UIFixture ui(R"("Label": {"components": {"Text": {
        "text": "雪<color=#ff0000>B</color>", "fontSize": 200, "outline": 0.1, "outlineColor": "#0000ff"}}})",
                 {.graphics = true});
    const Color red{1, 0, 0};
    EXPECT_GT(CountPixels(ui.CaptureFrame(), red), 1000);

    // The limit counts characters, not bytes or tags, so 1 leaves the whole 雪 with its outline and
    // hides the B.
    ui.Get<Text>("Label").maxVisibleCharacters = 1;
    const Image frame = ui.CaptureFrame();
    EXPECT_EQ(CountPixels(frame, red), 0);
    EXPECT_GT(CountPixels(frame, Color::White()), 1000);
    EXPECT_GT(CountPixels(frame, {0, 0, 1}), 1000);
}

} // namespace
} // namespace Engine
