/*
 * Renders small scenes and compares single pixels or whole images with colours worked out by hand.
 * Studio supplies the scene, materials, sprites and shaders that the drawing tests share, and the
 * harness runs it with or without a graphics device. A test changes objects or subscribes to the
 * overlay, then captures a frame, reads back a texture or reads the window itself. Pixel positions
 * count from the lower left. The tests of models and of the terrain work mostly on the triangles
 * themselves, by summing volumes, counting indices or comparing heights.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "support/Harness.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color Red{1, 0, 0, 1};
// Multiplies red by a whole number and drops green and blue, so a pixel tells at once whether this
// shader ran and with which gain. Two shader files below share this text on purpose.
constexpr std::string_view GainShader =
    "#include \"Blit.glsl\"\nuniform int _Gain;\n#pragma fragment\n"
    "void main() { fragment = vec4(texture(_MainTex, texCoord).r * float(_Gain), 0, 0, 1); }";

auto IsColor(Color expected) {
    // 0.02 is about five steps of an 8-bit channel, enough to absorb rounding and blending.
    return testing::ResultOf([](Color color) { return color.ToVector(); }, IsNear(expected.ToVector(), 0.02f));
}

// A white cube that floats over a white floor.
Harness::Options Studio(bool graphics) {
    // The camera is 100 units from the origin, 70.71 up and 70.71 out on the level, and so looks
    // straight at it when turned down by 45 degrees. The cube reaches from y = 3 to 5 and is fully
    // emissive, which keeps it white whatever the light does.
    return {
        .game = {.firstScene = "Studio"},
        .screenSize = {90, 160},
        .graphics = graphics,
        .files = {{"scenes/Studio.json", R"({"children": {
            "Camera": {"position": [50, 70.71, -50], "rotation": [45, -45, 0], "components": {"Camera": {}}},
            "Floor": {"components": {"MeshRenderer": {"mesh": {"$type": "Model", "parts": [{"box": [99, 0.01, 99]}]}}}},
            "Cube": {"position": [0, 4, 0], "components": {
                "MeshRenderer": {"mesh": {"$type": "Model", "parts": [{"box": 2, "emissive": 1}]}}}}}})"},
                  {"materials/Veil.json", R"({"$type": "Material", "shader": "Unlit", "blend": "Alpha",
            "properties": {"_Color": "#ff0000@0.5"}})"},
                  {"materials/Glow.json", R"({"$type": "Material", "shader": "Unlit", "blend": "Additive",
            "properties": {"_Color": "#010000"}})"},
                  {"sprites/Flag.svg",
                   R"(<svg width="8" height="8" data-border="2"><rect width="8" height="4" fill="#ff0000"/></svg>)"},
                  {"shaders/Broken.shader", "#include \"Blit.glsl\"\n#pragma fragment\nvoid main() { oops; }"},
                  {"shaders/Gain.shader", std::string(GainShader)},
                  {"shaders/SameGain.shader", std::string(GainShader)}}};
}

MeshRenderer& Cube() {
    return Scenes::Active().Find("Cube")->RequireComponent<MeshRenderer>();
}

// What the window shows, before it is swapped in.
Image WindowPixels(Vector2Int size) {
    Image pixels(size);
    // Framebuffer 0 is the window's own. Rows arrive from the bottom up, and four bytes per pixel
    // keep each row aligned, so no padding gets between them. The binding stays as it is set here.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

Color SeenAt(const Vector3& point) {
    // Captures a whole new frame on each call and returns whatever is drawn at that pixel, which
    // may be something in front of the point. The point has to lie within the picture.
    return Graphics::Capture().At(Camera::Main().WorldToScreenPoint(point));
}

TEST(Drawing, ShadowsAndOverlaysFollowARenderer) {
    const Harness harness(Studio(true));
    const Vector3 sun = Lighting().sunRotation * Axis::Forward;
    // Follows the sunlight from the centre of the cube down to the floor. With sun.y = -0.5 the
    // way is 4 / 0.5 = 8 units long and descends by 4. The sun must point downwards.
    const Vector3 shadow = Vector3(0, 4, 0) + sun * (4 / -sun.y);
    const Color shaded = SeenAt(shadow);
    // What is left in the shadow is a bluish light, so blue stands out over red.
    EXPECT_GT(shaded.b, shaded.r + 0.1f);

    Cube().transform->SetPosition({900, 0, 0});
    EXPECT_GT(SeenAt(shadow).r, shaded.r + 0.2f);

    Cube().transform->SetPosition({0, 4, 0});
    // A second material draws the same mesh once more over the first: half of red on white gives
    // 1, 0.5, 0.5.
    Cube().materials.push_back(Assets::Load<Material>("materials/Veil"));
    EXPECT_THAT(SeenAt({0, 4, 0}), IsColor({1, 0.5f, 0.5f, 1}));
}

TEST(Drawing, ALaterCameraLaysItsUprightBillboardOverTheFirst) {
    const Harness harness(Studio(true));
    Camera& above = GameObject::Create("Above").AddComponent<Camera>();
    above.CopyFrom(Camera::Main());
    // The higher depth draws this camera after the main one, and the clear background lets the
    // first picture show wherever the second draws nothing.
    above.depth = 1;
    above.background = Color::Clear();
    auto& flag = GameObject::Create("Flag").AddComponent<SpriteRenderer>();
    // The flag is alone on layer 5, and this camera sees nothing else. The floor is therefore
    // missing from its view and cannot hide the flag, although the flag lies beneath it.
    above.cullingMask = LayerMask::Of(flag.gameObject->layer = {5});
    flag.sprite = Assets::Load<Sprite>("sprites/Flag.svg");
    flag.billboard = true;
    flag.transform->SetPosition(above.transform->Forward() * 20.0f); // under the floor
    flag.transform->SetLocalScale(Vector3(8));
    const Image frame = harness.CaptureFrame();
    // The flag is centred on pixel 45, 80. Its upper half is red, while the lower is transparent
    // and shows the white floor of the first camera.
    EXPECT_THAT(frame.At({45, 90}), IsColor(Red));
    EXPECT_GT(frame.At({45, 70}).g, 0.9f);
}

// The last step of a camera lays the overlay over its picture where its shader can, and a pass of its own does
// where it cannot, as after a post-process.
TEST(Drawing, TheOverlayIsLaidOverTheFinishedPicture) {
    struct Effect : Component, IPostProcess {
        const Material* PostProcessMaterial() const override { return &material; }
        Material material{"Gain"};
    };
    for (const bool hasEffect : {false, true}) {
        SCOPED_TRACE(hasEffect ? "after a post-process" : "in the last step");
        const Harness harness(Studio(true));
        // With a gain of 9, a red of 1/9 or more is clipped to 1, and green and blue are dropped,
        // so the bare picture becomes pure red where the effect has run.
        if (hasEffect) Camera::Main().gameObject->AddComponent<Effect>().material.properties.Set("_Gain", 9);
        const Asset<Mesh> quad = Mesh::Quad({{0, 0}, {20, 20}});
        const Material plain("Unlit");
        const Asset<Material> veil = Assets::Load<Material>("materials/Veil");
        bool isShown = false;
        // The subscription lasts through both captures, so the flag decides which of them has an
        // overlay. The quad and the materials are referred to by pointer and must live until the
        // frame is drawn.
        Graphics::OnDrawOverlay().Subscribe([&](DrawList& calls) {
            if (!isShown) return;
            // The scissors divide the 20x20 quad into four squares of 10: white alone at the lower
            // left, nothing at the lower right, veil over white at the upper left, veil over the
            // scene at the upper right. The checks below take the middle of each.
            calls.push_back({.mesh = quad.Get(), .material = &plain, .scissor = Rect{{0, 0}, {10, 20}}});
            calls.push_back({.mesh = quad.Get(), .material = veil.Get(), .scissor = Rect{{0, 10}, {20, 20}}});
        });
        const Image bare = harness.CaptureFrame();
        isShown = true;
        const Image frame = harness.CaptureFrame();
        if (hasEffect) EXPECT_THAT(bare.At({15, 5}), IsColor(Red));
        EXPECT_THAT(frame.At({5, 5}), IsColor(Color::White()));
        EXPECT_THAT(frame.At({15, 5}), IsColor(bare.At({15, 5})));
        EXPECT_THAT(frame.At({5, 15}), IsColor({1, 0.5f, 0.5f, 1}));
        // The veil is red at an alpha of one half, so the result is the mean of red and what was
        // there before.
        const Vector4 halfVeiled = (Red.ToVector() + bare.At({15, 15}).ToVector()) * 0.5f;
        EXPECT_THAT(frame.At({15, 15}), IsColor({halfVeiled.x, halfVeiled.y, halfVeiled.z, 1}));
    }
}

// Under a cover no camera draws, but each still gathers what it sees, so that the work that renderers do before they
// are first drawn is over when the cover lifts. Asked to, they draw once under it, and it still hides them.
TEST(Drawing, CamerasUnderACoverDrawNothingButStillLook) {
    struct Counted : MeshRenderer {
        void Submit(const View& view, DrawList& calls) override {
            // Counts how often the renderer is asked for its draw calls, then answers as usual, so
            // the count is all that differs.
            ++submits;
            MeshRenderer::Submit(view, calls);
        }
        int submits = 0;
    };
    const Harness harness(Studio(true));
    auto& counted = GameObject::Create("Counted").AddComponent<Counted>();
    counted.SetMesh(Cube().GetMesh());
    const Asset<Mesh> quad = Mesh::Quad({{0, 0}, {90, 160}});
    const Material cover("Unlit");
    Graphics::OnDrawOverlay().Subscribe([&](DrawList& calls) {
        calls.push_back({.mesh = quad.Get(), .material = &cover, .tint = Red});
        // Has to be called again in each frame that is covered. The cameras respect it in the same
        // frame, so the overlay is gathered before they draw.
        Graphics::CoverScreen();
    });
    // The bytes are compared exactly, without tolerance: a single pixel showing through would
    // fail.
    EXPECT_EQ(harness.CaptureFrame().bytes, Image({90, 160}, Red).bytes);
    EXPECT_EQ(counted.submits, 1);

    Graphics::DrawUnderCover();
    EXPECT_EQ(harness.CaptureFrame().bytes, Image({90, 160}, Red).bytes);
    // One look in the first frame, plus two submissions for the shadow map and the picture, make
    // 3.
    EXPECT_EQ(counted.submits, 3) << "in the shadow map and in the picture";
    harness.CaptureFrame();
    // The request held for one frame only. The next one merely looks again, which adds 1.
    EXPECT_EQ(counted.submits, 4);
}

// A scene of many calls is handed to the rasteriser in parts; each layer of glow adds one step of red.
TEST(Drawing, ALongSceneDrawsEveryCall) {
    const Harness harness(Studio(true));
    Camera& camera = Camera::Main();
    camera.background = Color::Black();
    // Only the glowing quads are on layer 6, so the studio adds no red, and the black background
    // lets the count start at 0.
    camera.cullingMask = LayerMask::Of({6});
    const Asset<Mesh> quad = Mesh::Quad({{-50, -50}, {50, 50}});
    // At most 255 steps fit into a channel before it clips, so the number of layers has to stay
    // below that.
    constexpr int Layers = 150;
    for (int layer = 0; layer < Layers; ++layer) {
        auto& glow = GameObject::Create("Glow").AddComponent<MeshRenderer>();
        glow.gameObject->layer = {6};
        glow.SetMesh(quad);
        glow.SetMaterial(Assets::Load<Material>("materials/Glow"));
        glow.transform->SetRotation(camera.transform->Rotation());
        // The quads face the camera and stand one unit apart, from 10 to 159 units away, each
        // across the middle of the view.
        glow.transform->SetPosition(camera.transform->Position() + camera.transform->Forward() * (10.0f + layer));
    }
    // The tolerance of half a step lets not even one lost or doubled layer pass.
    EXPECT_NEAR(harness.CaptureFrame().At({45, 80}).r * 255, Layers, 0.5f);
}

TEST(Drawing, TheWindowShowsTheCapturedPictureInItsMiddleBetweenBars) {
    Harness::Options options = Studio(true);
    options.showsFrames = true;
    // The window becomes 100x166 for a picture of 90x160, which leaves bars of 5 at the sides and
    // 3 below and above.
    options.windowMargin = {10, 6};
    Harness harness(options);
    const Asset<Mesh> quad = Mesh::Quad({{0, 0}, {90, 160}});
    const Material veil("Unlit");
    Graphics::OnDrawOverlay().Subscribe([&](DrawList& calls) {
        // Marks the upper left corner alone, so that a picture turned over or mirrored in the
        // window could not match.
        calls.push_back({.mesh = quad.Get(), .material = &veil, .tint = Red, .scissor = Rect{{0, 150}, {10, 160}}});
    });
    harness.Step();
    // Read directly after the step, before the capture below draws another frame.
    const Image window = WindowPixels(options.screenSize + options.windowMargin);

    const Image picture = harness.CaptureFrame();
    EXPECT_THAT(picture.At({5, 155}), IsColor(Red));
    int differing = 0;
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x)
            differing +=
                glm::any(glm::greaterThan(glm::abs(window.At(Vector2Int(x, y) + options.windowMargin / 2).ToVector() -
                                                   picture.At({x, y}).ToVector()),
                                          Vector4(0.01f)));
    EXPECT_EQ(differing, 0);
    // One point in each bar: the picture covers x from 5 to 94 and y from 3 to 162.
    for (const Vector2Int& bar : {Vector2Int(2, 80), Vector2Int(97, 80), Vector2Int(45, 1), Vector2Int(45, 164)})
        EXPECT_THAT(window.At(bar), IsColor({0.05f, 0.08f, 0.15f, 1})) << bar.x << ", " << bar.y;
}

// Also in a window of another shape than the game's, whose bars are drawn with each frame.
TEST(Drawing, PreparingAMaterialForAnyPassDrawsNothing) {
    Harness::Options options = Studio(true);
    options.showsFrames = true;
    options.windowMargin = {10, 6};
    Harness harness(options);
    Cube().materials.push_back(Assets::Load<Material>("materials/Veil"));
    harness.Step();
    const Image window = WindowPixels(options.screenSize + options.windowMargin);
    const Image picture = harness.CaptureFrame();
    for (const Graphics::Pass pass :
         {Graphics::Pass::Flat, Graphics::Pass::Scene, Graphics::Pass::Shadow, Graphics::Pass::Screen})
        for (const Asset<Material>& material : {MakeAsset<Material>("Lit"), Assets::Load<Material>("materials/Veil")})
            Graphics::Prepare(*material, pass);
    // No frame is drawn in between, so this shows that Prepare left the window's pixels alone. The
    // capture after it shows that no changed state leaks into the next frame.
    EXPECT_EQ(WindowPixels(options.screenSize + options.windowMargin).bytes, window.bytes);
    EXPECT_EQ(harness.CaptureFrame().bytes, picture.bytes);
}

TEST(Drawing, ACameraFillsItsTextureWithItsLayersAlone) {
    Harness harness(Studio(true));
    Camera& camera = GameObject::Create("Portrait").AddComponent<Camera>();
    camera.CopyFrom(Camera::Main());
    // CopyFrom brought the main camera's position along, so only the direction has to change.
    camera.transform->LookAt({0, 4, 0});
    camera.background = Color::Clear();
    // Moves the cube to a layer of its own and shows just that layer; without the floor, the
    // corners of the icon remain transparent.
    camera.cullingMask = LayerMask::Of(Cube().gameObject->layer = {6});
    camera.targetTexture = MakeAsset<RenderTexture>(Vector2Int(64));
    // The camera fills its texture as part of a frame, so a step has to pass before it can be
    // read.
    harness.Step();
    // Going through a PNG also shows that the transparency survives being saved and loaded.
    camera.targetTexture->Read().SavePng(harness.DataFolder() / "Icon.png");
    const Image icon = Image::LoadPng(harness.DataFolder() / "Icon.png");
    EXPECT_THAT(icon.At({32, 32}), IsColor(Color::White()));
    EXPECT_THAT(icon.At({2, 2}), IsColor(Color::Clear()));
}

// Scenes of one size share their depth, and each is drawn into its own texture.
TEST(Drawing, CamerasOfOneSizeEachKeepTheirOwnPicture) {
    Harness harness(Studio(true));
    Cube().gameObject->layer = {6};
    const auto portrait = [&](const char* name, LayerMask layers) -> Camera& {
        Camera& camera = GameObject::Create(name).AddComponent<Camera>();
        camera.CopyFrom(Camera::Main());
        camera.transform->LookAt({0, 4, 0});
        camera.background = Red;
        camera.cullingMask = layers;
        camera.targetTexture = MakeAsset<RenderTexture>(Vector2Int(64));
        return camera;
    };
    const Camera& cube = portrait("Cube portrait", LayerMask::Of({6}));
    // Nothing is on layer 7, so this picture must be red throughout. The cube would turn up in it,
    // or vanish from the other, if the two cameras drew into one texture.
    const Camera& empty = portrait("Empty portrait", LayerMask::Of({7}));
    harness.Step();
    EXPECT_THAT(cube.targetTexture->Read().At({32, 32}), IsColor(Color::White()));
    EXPECT_THAT(empty.targetTexture->Read().At({32, 32}), IsColor(Red));
}

TEST(Drawing, BlitsKeepToTheirRectangleAndAreReadBackAsTheyWere) {
    Harness harness(Studio(true));
    const auto flag = Assets::Load<Sprite>("sprites/Flag.svg");
    EXPECT_EQ(flag->border, Vector4(2));
    Material gain("Gain");
    // The flag's red is 1, so the sum is 300, a value that only a float format can hold.
    gain.properties.Set("_Gain", 300);
    RenderTexture sums({8, 8}, PixelFormat::RFloat), copy({8, 8}, PixelFormat::RFloat);
    // Only the left half of the target is drawn: x from 0 to 3.
    Graphics::Blit(flag.Get(), sums, gain, Rect{{0, 0}, {4, 8}});
    // The rectangle reaches beyond the texture and is cut to x from 2 to 7 and y from 0 to 7. What
    // is copied keeps its place.
    Graphics::CopyRect(sums, copy, {{2, -5}, {99, 99}});

    const Task<Image> reading = copy.ReadAsync();
    // Comes after the read was asked for, so the image must still hold the earlier content.
    copy.Clear(Color::Clear());
    harness.Run(reading);
    const Image image = reading.await_resume();
    EXPECT_NEAR(image.At({3, 6}).r, 300, 0.1f);
    // The first lies in the transparent half of the flag, the second right of the blit, the third
    // left of the copied part.
    for (const Vector2Int& empty : {Vector2Int(3, 1), Vector2Int(4, 6), Vector2Int(1, 6)})
        EXPECT_EQ(image.At(empty).r, 0);
}

// Far smaller than it is rasterised, a drawing of fine stripes is read from the smallest levels of its mipmap.
TEST(Drawing, ASpriteDrawnSmallShowsTheMeanOfItsPixels) {
    std::string stripes = R"(<svg width="64" height="64">)";
    // Every second column is white, 32 of 64, so the mean is one half. Read from the full size, a
    // pixel would hit either a stripe or a gap.
    for (int x = 0; x < 64; x += 2) stripes += fmt::format(R"(<rect x="{}" width="1" height="64" fill="#ffffff"/>)", x);
    Harness::Options options = Studio(true);
    options.files.emplace("sprites/Stripes.svg", stripes + "</svg>");
    Harness harness(options);
    RenderTexture small({2, 2});
    Graphics::Blit(*Assets::Load<Sprite>("sprites/Stripes.svg"), small);
    EXPECT_THAT(small.Read().At({1, 1}), IsColor(Color::White() * 0.5f));
}

TEST(Drawing, ABrokenShaderIsReportedOnceWithItsLine) {
    Harness harness(Studio(true));
    RenderTexture target({2, 2});
    // Blits twice with a shader that cannot compile; the second attempt must not report the error
    // again.
    for (int i = 0; i < 2; ++i) Graphics::Blit(nullptr, target, Material("Broken"));
    EXPECT_THAT(harness.TakeErrors(), ElementsAre(testing::ContainsRegex("Broken.shader: 0:3")));
}

// As when a scene loads a shader again that the last one had compiled: the program is compiled once while the device
// lasts, and what the rasteriser generated for it is not generated again.
TEST(Drawing, ShadersOfOneSourceShareTheirCompiledProgram) {
    Harness harness(Studio(true));
    const GpuProgram* first = Shader::Find("Gain")->OnDevice(Shader::Output::Color);
    ASSERT_NE(first, nullptr);
    // The pointers are compared: two files with the same text give the same program object.
    EXPECT_EQ(Shader::Find("SameGain")->OnDevice(Shader::Output::Color), first);
    // The output is part of what identifies a program, so depth alone needs another one even from
    // the same source.
    EXPECT_NE(Shader::Find("SameGain")->OnDevice(Shader::Output::DepthOnly), first);
    EXPECT_NE(Shader::Find("Unlit")->OnDevice(Shader::Output::Color), first);
}

TEST(Drawing, VisibilityAndProjectionNeedNoDevice) {
    const Harness harness(Studio(false));
    Camera& camera = Camera::Main();
    // The origin is in the middle of the 90x160 picture, and z is its distance from the camera,
    // 100.
    EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 0}), IsNear(Vector3(45, 80, 100), 0.05f));
    const Vector3 point(3, 1, 2);
    EXPECT_GT(camera.WorldToViewportPoint(point).x, 0.5f);
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
    // There and back: the ray through the point's pixel, followed for the point's distance, must
    // meet the point again.
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point, 0.01f));

    EXPECT_TRUE(Cube().IsVisible());
    // This is 28.3 units straight to the camera's right at an unchanged depth, which is outside
    // the narrow upright view.
    Cube().transform->SetPosition({20, 0, 20});
    EXPECT_FALSE(Cube().IsVisible());

    const auto texture = RenderTexture::Temporary({4, 4});
    // The first is still held, so a second request of the same size must not get the same texture.
    EXPECT_NE(RenderTexture::Temporary({4, 4}), texture);
    Graphics::Blit(*Assets::Load<Sprite>("sprites/Flag.svg"), *texture);
    // Without a device the blit leaves no trace, and reading gives clear pixels instead of
    // failing.
    EXPECT_THAT(texture->Read().At({3, 3}), IsColor(Color::Clear()));
}

// The volume comes out right only if the shape is closed and all its faces look outwards.
TEST(Model, ShapesEncloseTheirVolume) {
    // A volume of -1 marks a part that must be refused. Others follow from geometry: 1 * 2 * 3
    // mirrored is 12, a box of 3 tapered to a point is 27 / 3 = 9, and a wedge of 4 with a copy at
    // half size, an eighth of the volume, is 4.5. The extruded square of 4 loses a notch of 1 and
    // is 2 thick, so 6.
    const std::pair<std::string, float> cases[] = {
        {R"("box": [1, 2, 3], "mirror": "x")", 12},
        {R"("box": 2, "bevel": 0.1)", 7.885f},
        {R"("box": 3, "taper": 0)", 9},
        {R"("wedge": 2, "repeat": {"count": 2, "scale": 0.5})", 4.5f},
        {R"("sphere": 1, "sides": 64)", 4.18f},
        {R"("icosphere": 1, "detail": 3)", 4.15f},
        {R"("cylinder": [1, 2], "sides": 2, "arc": 180)", -1},
        {R"("cylinder": [1, 2], "sides": 32, "arc": 90, "position": [5, 5, 5])", 1.57f},
        {R"("torus": [2, 0.5], "sides": 64)", 8.15f},
        {R"("extrude": [[0, 2], [1, 1], [2, 2], [2, 0], [0, 0]], "thickness": 2)", 6},
        {R"("box": 1, "sphere": 1)", -1},
    };
    for (const auto& [part, expected] : cases) {
        SCOPED_TRACE(part);
        const Harness harness({.files = {{"Shape.json", R"({"$type": "Model", "parts": [{)" + part + "}]}"}}});
        const auto load = [] { return Assets::Load<Mesh>("Shape"); };
        if (expected < 0) {
            EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("parts[0]")));
            continue;
        }
        const Asset<Mesh> mesh = load();
        const auto corner = [&](size_t index) { return mesh->vertices[mesh->indices[index]].position; };
        float volume = 0;
        for (size_t i = 0; i < mesh->indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        EXPECT_NEAR(volume, expected, 0.02f);
    }
}

TEST(Model, AnOpaqueModelLeavesOutWhatItsClosedConvexPiecesEnclose) {
    // A box has 12 triangles. One wholly inside another leaves 12 of 24, but only if the model is
    // opaque. Moved to 1, 0, 0, it has a single face inside, which costs 2. The box in the ring
    // keeps all its 12 beside the ring's 96.
    const std::tuple<std::string, bool, size_t> cases[] = {
        {R"({"box": 2}, {"box": 1})", true, 12},
        {R"({"box": 2}, {"box": 1})", false, 24},
        {R"({"box": 2}, {"box": 1, "position": [1, 0, 0]})", true, 22},             // all but its face within
        {R"({"torus": [2, 0.5]}, {"box": 0.2, "position": [2, 0, 0]})", true, 108}, // a ring is not convex
    };
    for (const auto& [parts, isOpaque, triangles] : cases) {
        SCOPED_TRACE(parts);
        const Harness harness(
            {.files = {{"Shape.json",
                        fmt::format(R"({{"$type": "Model", "opaque": {}, "parts": [{}]}})", isOpaque, parts)}}});
        EXPECT_EQ(Assets::Load<Mesh>("Shape")->indices.size(), 3 * triangles);
    }
}

TEST(Terrain, HeightsMatchTheMapAndTheDrawnSurface) {
    const Harness harness({.game = {.firstScene = "Island"}, .graphics = true});
    const Terrain& terrain = *Scenes::FindComponent<Terrain>();
    EXPECT_FLOAT_EQ(terrain.SampleHeight({9, 0, 21}), 3);
    EXPECT_FLOAT_EQ(terrain.SampleHeight({12, 0, 21}), 0);
    EXPECT_FLOAT_EQ(terrain.SampleHeight({-50, 0, 900}), 0);
    const std::vector<Vector3> corners = terrain.Triangles();
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vector3 middle = (corners[i] + corners[i + 1] + corners[i + 2]) / 3.0f;
        // A triangle is flat, so its height at the centre is the mean of its corners. Sampling
        // that split a square along the other diagonal would miss it. The surface is drawn 3 units
        // below the sampled height.
        ASSERT_NEAR(terrain.SampleHeight(middle), middle.y + 3, 0.001f);
    }
    // The height sampled here was 3, so the surface is drawn at y = 0, which is the point looked
    // at.
    EXPECT_GT(SeenAt({9, 0, 21}).r, 0.8f);
    EXPECT_LT(SeenAt({15, -1.3f, 18.5f}).r, 0.5f);
}

} // namespace
} // namespace Engine
