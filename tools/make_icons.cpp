// Photographs each child of templates/icons/Icons into assets/sprites/icons/<its name>.png.
//
//     cmake --build build/release --target icons     remakes them all
//     build/release/make_icons NAME...               remakes those named

#include "borvale/flow/BorvaleGame.h"
#include "borvale/icons/IconCreator.h"
#include "engine/app/App.h"
#include "engine/base/Error.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"

using namespace Borvale;

namespace {

// Renders icons one after another in a single offscreen app. Run sets up the app, the studio and
// its camera once; for each name Photograph then copies the child, frames it and runs the app
// until the capture ends. Since all subjects share that studio, each is switched off before the
// next is placed. A wrong name or an unwritten file ends the run, and the icons finished before it
// stay.
constexpr float FilledShare = 0.9f; // of the picture's side; the rest is left for the outline
constexpr float CameraDistance = 50;
// Game time moves on by this much in each frame, so one second takes four frames, however long
// they take to draw.
constexpr double FrameTime = 0.25;

class Outline : public Component, public IPostProcess {
public:
    const Material* PostProcessMaterial() const override { return material.Get(); }

private:
    Asset<Material> material = Assets::Load<Material>("materials/icons/Outline");
};

// Centres the subject's meshes in the view and lets them fill it.
void Frame(Camera& camera, GameObject& subject) {
    // Points are only rotated into the camera's axes, not moved, so that the box found there can
    // be turned back into a world position below.
    const Quaternion toView = glm::inverse(camera.transform->Rotation());
    // Starts inside out, with min at 50 and max at -50, so that the first vertex sets both ends.
    // This holds for vertices within 50 units of the origin along each view axis.
    Bounds seen{Vector3(CameraDistance), Vector3(-CameraDistance)};
    subject.ForEachInTree([&](const GameObject& object) {
        const auto* renderer = object.GetComponent<MeshRenderer>();
        if (!renderer || !renderer->IsRunning()) return;
        for (const Vertex& vertex : renderer->GetMesh()->vertices) {
            const Vector3 point = toView * object.transform->TransformPoint(vertex.position);
            seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
        }
    });
    // The picture is square, so the larger extent decides for both axes: extents of 1.8 and 0.9
    // give 1.8 / 0.9 = 2, and the longer side fills 1.8 of every 2 units.
    camera.orthographicSize = std::max(seen.Extents().x, seen.Extents().y) / FilledShare;
    camera.transform->SetPosition(camera.transform->Rotation() * (seen.Center() - Axis::Forward * CameraDistance));
}

void Photograph(App& app, IconCreator& creator, const GameObject& original) {
    GameObject& subject = Instantiate(original);
    Frame(*creator.targetCamera, subject);
    creator.fileName = original.name;
    const std::filesystem::path file = ProgramFolder() / "assets/sprites/icons" / (original.name + ".png");
    // With the old picture gone, the check after the capture proves that this run wrote the file.
    std::filesystem::remove(file);
    for (const TaskHandle capture = creator.StartCreateIcon(); capture.IsPending();) app.RunFrame();
    if (!std::filesystem::exists(file)) Fail("{} could not be written", file.string());
    // Only now, as the capture needs the subject, and the next icon would otherwise show it too.
    subject.SetActive(false);
}

void Run(std::vector<std::string> names) {
    Engine::Window window({.size = Vector2Int(64), .isOffscreen = true});
    GraphicsDevice graphics;
    FixedStepClock clock(FrameTime);
    const Machine machine{.clock = clock,
                          .device = window,
                          .dataFolder = ProgramFolder() / "assets/sprites/icons",
                          .assetFolders = {ProgramFolder() / "assets"},
                          .screenSize = Vector2Int(64),
                          .graphics = &graphics};
    // Takes just the type registration from the game, which the templates' components need; its
    // first scene and hooks are left out.
    App app(machine, {.registerTypes = MakeGame().registerTypes});
    app.Start();

    IconCreator& creator = Instantiate(Assets::LoadTemplate<IconCreator>("templates/icons/Studio"));
    creator.targetCamera->gameObject->AddComponent<Outline>();
    const Template<> icons = Assets::LoadTemplate("templates/icons/Icons");
    if (names.empty())
        for (const auto& icon : icons->Children()) names.push_back(icon->name);
    for (const std::string& name : names) {
        const GameObject* icon = icons->Find(name);
        if (!icon) Fail("There is no icon named {}", name);
        Photograph(app, creator, *icon);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        Run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
