// Draws models, templates and scenes with the game's light and camera angle into one contact sheet.

#include "borvale/flow/BorvaleGame.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"

#include <unistd.h>

#include <sstream>

using namespace Engine;

namespace {

// Gives each address and frame count a new App and collects the captures in one list, which
// becomes a single PNG at the end. Parse reads the command line, Run makes the window, graphics
// device and clock that all the apps share, and WithFoldersOpened turns folders into addresses.
// Photograph starts a scene through the game's own setup, but places a model or template alone on
// a plain floor. The apps' data goes to a temporary folder, which main removes after the run.
constexpr std::string_view Help = R"(Usage: preview [OPTION VALUE]... ADDRESS...

An address is a model, a template or a scene; one that ends in / stands for all of a folder.

  --out FILE      the PNG to write (preview.png)
  --size W[,H]    of each picture (320, or 540,960 for a scene)
  --yaw A,..      one picture for each of these angles of the camera (-45; 180 faces what looks along +z)
  --pitch A       how far the camera looks down (45)
  --frames N,..   one picture after each of these numbers of frames (1)
  --radius R      shows this much about the origin, instead of fitting each thing
  --at X,Y,Z      the point to look at; in a scene this takes over the scene's own camera
  --assets DIR    a further asset folder, searched first
)";

constexpr float CameraDistance = 100;
constexpr float GameViewRadius = 13;
constexpr int SheetWidth = 2000;
constexpr Color GroundColor{0.80f, 0.85f, 0.90f};

struct Request {
    // The numbers of an option, which are parted by commas.
    std::vector<float> Numbers(const std::string& option, std::vector<float> fallback = {}) const {
        if (!options.contains(option)) return fallback;
        std::vector<float> numbers;
        std::istringstream text(options.at(option));
        for (std::string number; std::getline(text, number, ',');) numbers.push_back(std::stof(number));
        // Only an empty value gets here without numbers, since std::stof throws on text it can't
        // read. Callers may therefore take the first number unchecked.
        if (numbers.empty()) Fail("{} needs a number", option);
        return numbers;
    }

    // The one option with a stored default, so Run can read it with at(); the others have their
    // fallback where they are used.
    std::map<std::string, std::string> options{{"--out", "preview.png"}};
    std::vector<std::string> addresses;
};

// Help doubles as the list of known options: a name counts if it stands there after two spaces and
// before another, so a new option must be written in that form. The next argument is taken as the
// value whatever it looks like, which lets --yaw accept -45. A repeated option keeps its last
// value.
Request Parse(const std::vector<std::string>& arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--"))
            request.addresses.push_back(argument);
        else if (Help.find("  " + argument + ' ') != std::string_view::npos && i + 1 < arguments.size())
            request.options[argument] = arguments[++i];
        else
            Fail("{}", Help);
    }
    if (request.addresses.empty()) Fail("{}", Help);
    return request;
}

bool IsScene(const std::string& address) {
    return address.starts_with("scenes/");
}

GameObject& Place(const std::string& address) {
    // Loaded as the general type first, because the address alone doesn't tell a model from a
    // template; what isn't a mesh is loaded as a template.
    const Asset<Mesh> mesh = Assets::Load<DataAsset>(address).As<Mesh>();
    if (!mesh) return Instantiate(Assets::LoadTemplate(address));
    GameObject& object = GameObject::Create("Model");
    object.AddComponent<MeshRenderer>().SetMesh(mesh);
    fmt::print("    {} triangles, from {} to {}\n", mesh->indices.size() / 3, ToString(mesh->LocalBounds().min),
               ToString(mesh->LocalBounds().max));
    return object;
}

Bounds BoundsOf(GameObject& root) {
    // A small box at the origin to begin with, so that a subject without renderers still has a
    // size and the fitted radius can't be zero.
    Bounds all{Vector3(-0.1f, 0, -0.1f), Vector3(0.1f)};
    root.ForEachInTree([&](const GameObject& object) {
        object.ForEachComponent<Renderer>([&](const Renderer& renderer) {
            // A renderer that isn't running contributes the box found so far, which leaves it
            // unchanged.
            const Bounds bounds = renderer.IsRunning() ? renderer.WorldBounds() : all;
            all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
        });
    });
    return all;
}

void AddStudio(const Bounds& subject) {
    const Asset<Model> slab = MakeAsset<Model>();
    // The slab is 1 thick and centred 0.51 below the subject's lowest point. For a subject
    // standing at 0 its top is at -0.01, just clear of the base, so the two surfaces don't flicker
    // through each other.
    slab->parts.push_back(
        {.box = Vector3(400, 1, 400), .position = {0, subject.min.y - 0.51f, 0}, .color = GroundColor});
    slab->OnLoaded();
    GameObject& studio = GameObject::Create("Studio");
    studio.AddComponent<MeshRenderer>().SetMesh(slab);
    studio.AddComponent<Light>().shadowHeights = {subject.min.y - 1, subject.max.y + 1};
}

void Aim(Camera& camera, const Request& request, const Bounds& subject, float fittingRadius, float yaw) {
    const Vector3 center = subject.Center();
    const std::vector<float> at = request.Numbers("--at", {center.x, center.y, center.z});
    const float radius = request.Numbers("--radius", {fittingRadius})[0];
    // Chosen so that the radius just fills half the view at the point looked at: 13 at a distance
    // of 100 gives 2 * atan(0.13), about 14.8 degrees.
    camera.fieldOfView = 2 * glm::degrees(std::atan(radius / CameraDistance));
    camera.transform->SetRotation(Euler({request.Numbers("--pitch", {45})[0], yaw, 0}));
    // Uses Forward, so the rotation must be set first. Fewer than three numbers for --at make at()
    // throw, which ends the run with an error.
    camera.transform->SetPosition(Vector3(at.at(0), at.at(1), at.at(2)) - camera.transform->Forward() * CameraDistance);
}

// Runs the game for that many frames with nothing but the subject, and adds a picture for each angle.
void Photograph(const Machine& machine, const Request& request, const std::string& address, int frames,
                std::vector<Image>& pictures) {
    Game game = Borvale::MakeGame();
    // Drops the leading folder: "scenes/Town" becomes "Town".
    game.firstScene = IsScene(address) ? address.substr(address.find('/') + 1) : "";
    if (!IsScene(address)) game.beforeFirstScene = {};
    App app(machine, game);
    app.Start();
    const Ref<GameObject> subject = IsScene(address) ? nullptr : &Place(address);
    if (!Camera::FindMain()) GameObject::Create("Camera").AddComponent<Camera>().background = GroundColor;
    for (int frame = 0; frame < frames; ++frame) app.RunFrame();

    const bool isFitted = subject && !request.options.contains("--radius");
    // Measured after the frames have run, so that the view and the floor fit the subject as it is
    // when pictured.
    const Bounds bounds = subject ? BoundsOf(*subject) : Bounds();
    // Half the box's diagonal reaches each corner from the centre, so one radius fits at any
    // angle. Extents of 3, 4 and 0 give 5, and 5.25 with the margin.
    const float radius = isFitted ? glm::length(bounds.Extents()) * 1.05f : GameViewRadius;
    if (subject) AddStudio(bounds);
    // No frame runs between the angles, so they all show the same moment. A scene without --at
    // keeps its own camera, and --pitch and --radius then change nothing.
    for (const float yaw : request.Numbers("--yaw", {-45})) {
        if (subject || request.options.contains("--at"))
            Aim(Camera::Main(), request, isFitted ? bounds : Bounds(), radius, yaw);
        pictures.push_back(Graphics::Capture());
    }
}

std::vector<std::string> WithFoldersOpened(const Machine& machine, const std::vector<std::string>& addresses) {
    // This app is never started; it is there for the asset lookup below and is gone before
    // Photograph makes its own.
    const App app(machine, {});
    std::vector<std::string> opened;
    // A folder matches by prefix, so "models/" also brings in what lies in its subfolders. One
    // that matches nothing adds nothing.
    for (const std::string& address : addresses) {
        if (!address.ends_with('/'))
            opened.push_back(address);
        else
            std::ranges::copy_if(Assets::AllAddresses(), std::back_inserter(opened),
                                 [&](const std::string& each) { return each.starts_with(address); });
    }
    return opened;
}

Image ContactSheet(const std::vector<Image>& pictures) {
    if (pictures.empty()) Fail("There is nothing to show");
    // Leaves a border of one pixel around each picture. The first picture's size serves for all,
    // since they are captured at one screen size.
    const Vector2Int cell = pictures[0].size + 2;
    const int count = static_cast<int>(pictures.size());
    // At least one column, even for a picture wider than the sheet, and no more than there are
    // pictures. Pictures 320 wide make cells of 322, so 2000 / 322 gives 6 columns, and 7 pictures
    // need (7 + 5) / 6 = 2 rows.
    const int columns = std::clamp(SheetWidth / cell.x, 1, count);
    const int rows = (count + columns - 1) / columns;
    Image sheet(cell * Vector2Int(columns, rows), Color::White());
    for (int i = 0; i < count; ++i) {
        // Rows are counted from the bottom, so the first picture gets the highest row: with two
        // rows, picture 0 goes to row 1.
        const Vector2Int corner = cell * Vector2Int(i % columns, rows - 1 - i / columns) + 1;
        for (int y = 0; y < pictures[i].size.y; ++y)
            for (int x = 0; x < pictures[i].size.x; ++x) sheet.Set(corner + Vector2Int(x, y), pictures[i].At({x, y}));
    }
    return sheet;
}

void Run(const Request& request, const std::filesystem::path& dataFolder) {
    // The first address alone decides the default size, as one window serves all pictures.
    const auto size =
        request.Numbers("--size", IsScene(request.addresses[0]) ? std::vector{540.0f, 960.0f} : std::vector{320.0f});
    // A single number is both front and back, which makes the picture square.
    const Vector2Int screenSize(size.front(), size.back());
    Window window({.size = screenSize, .isOffscreen = true});
    window.TakeEvents(); // its first report would narrow the first picture to the game's shape
    GraphicsDevice graphics;
    FixedStepClock clock(1.0 / 60);
    Machine machine{.clock = clock,
                    .device = window,
                    .dataFolder = dataFolder,
                    .assetFolders = {ProgramFolder() / "assets"},
                    .screenSize = screenSize,
                    .graphics = &graphics};
    if (request.options.contains("--assets"))
        machine.assetFolders.insert(machine.assetFolders.begin(), request.options.at("--assets"));

    std::vector<Image> pictures;
    for (const std::string& address : WithFoldersOpened(machine, request.addresses)) {
        // The number is the place on the sheet of this address's first picture, counted from 1.
        fmt::print("{}: {}\n", pictures.size() + 1, address);
        // Each count starts over in a new app, so 1,60 shows the subject after 1 frame and, from a
        // fresh start, after 60.
        for (const float frames : request.Numbers("--frames", {1}))
            Photograph(machine, request, address, static_cast<int>(frames), pictures);
    }
    ContactSheet(pictures).SavePng(request.options.at("--out"));
}

} // namespace

int main(int argc, char** argv) {
    // The process number keeps previews that run at the same time out of each other's data.
    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("borvale-preview-{}", getpid());
    int status = EXIT_SUCCESS;
    try {
        std::filesystem::create_directory(dataFolder);
        Run(Parse({argv + 1, argv + argc}), dataFolder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = EXIT_FAILURE;
    }
    // Stands after the try block so that it also runs when an error was caught; by then Run's apps
    // are gone.
    std::filesystem::remove_all(dataFolder);
    return status;
}
