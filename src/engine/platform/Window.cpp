#include "engine/platform/Window.h"

#include "engine/base/Log.h"
#include "engine/platform/Rumble.h"
#include "engine/platform/WindowEvents.h"

#include <SDL.h>
#include <malloc.h>
#include <sched.h>
#include <signal.h>

#include <csignal>
#include <string>
#include <utility>

// Null unless the program is built with the leak sanitizer.
extern "C" [[gnu::weak]] void __lsan_do_leak_check(); // NOLINT(bugprone-reserved-identifier)

namespace Engine {
namespace {

constexpr Vector2Int WidestShape{3, 4};
constexpr Vector2Int NarrowestShape{9, 21};
constexpr Vector2Int SmallestWindow{180, 320};

// A software rasteriser allocates and frees megabytes every frame. Handing them back to the system each time would
// make frames up to three times slower.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// A software rasteriser draws with a thread on each core that the process may use. On many cores, one thread fewer
// leaves the thread that sets up its triangles, which every pixel waits for, a core of its own; on eight or fewer, each
// core is worth more to the pixels. A value already set is kept.
void SetRasteriserThreads() {
    constexpr int MostCoresToShare = 8;
    if (SDL_getenv("LP_NUM_THREADS")) return;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return;
    const int count = CPU_COUNT(&cores);
    const int threads = count <= MostCoresToShare ? count : count - 1;
    SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// Set by the signal handler, which can reach nothing else.
volatile std::sig_atomic_t isHungUp = 0;

void NoteHangUp(int /*signal*/) {
    isHungUp = 1;
}

// The terminal that started the game was closed: the game ends as on SIGTERM, which SDL turns into a quit, and so
// saves first. A process told to ignore the signal, as nohup does, keeps ignoring it.
void CatchHangUp() {
    isHungUp = 0;
    struct sigaction old{};
    sigaction(SIGHUP, nullptr, &old);
    if (old.sa_handler != SIG_DFL) return;
    struct sigaction action{};
    action.sa_handler = NoteHangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

void ReleaseHangUp() {
    struct sigaction current{};
    sigaction(SIGHUP, nullptr, &current);
    if (current.sa_handler == NoteHangUp) std::signal(SIGHUP, SIG_DFL);
}

// Keeps SDL's video running.
struct Video {
    explicit Video(bool isOffscreen) {
        if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Left to itself, SDL would fall back on a driver that shows nothing.
        else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            Fail("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        else
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                    SDL_HINT_DEFAULT);
        // A test or a tool ends on a signal like any other process; the game gets a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display: {}", SDL_GetError());
        if (!isOffscreen) CatchHangUp();
    }
    ~Video() {
        ReleaseHangUp();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
};

SDL_Window* OpenWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

struct Window::Native {
    // Once the drivers are unloaded, whatever they still hold looks leaked, so the sanitizer has its say before that,
    // but after the context is gone: a live context holds memory that only the driver's compiled code points to.
    ~Native() {
        context.reset();
        if (__lsan_do_leak_check) __lsan_do_leak_check();
    }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    Rumble rumble{};
    Vector2Int reportedSize{};
    bool isClosed = false;
};

Window::Window(const Options& options) : native(new Native{Video(options.isOffscreen)}) {
    KeepFreedMemory();
    SetRasteriserThreads();
    native->window.reset(OpenWindow(options));
    if (native->window) native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context) Fail("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    if (!options.isOffscreen) SDL_SetWindowMinimumSize(native->window.get(), SmallestWindow.x, SmallestWindow.y);
    // Waits for the display, except with a frame that is late already.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

ResizeEvent Window::FitPicture(Vector2Int windowSize) {
    const Vector2Int largest{windowSize.y * WidestShape.x / WidestShape.y,
                             windowSize.x * NarrowestShape.y / NarrowestShape.x};
    const Vector2Int size = glm::min(windowSize, largest);
    return {.size = size, .origin = (windowSize - size) / 2};
}

Vector2Int Window::Size() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(native->window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::IsOffscreen() const {
    return SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
}

bool Window::IsClosed() const {
    return native->isClosed || isHungUp != 0;
}

void Window::Swap() {
    SDL_GL_SwapWindow(native->window.get());
}

void Window::SleepWhileMinimized() {
    constexpr int MillisecondsBetweenLooks = 100;
    while (IsMinimized() && !IsClosed() && !SDL_QuitRequested()) SDL_Delay(MillisecondsBetweenLooks);
}

std::vector<InputEvent> Window::TakeEvents() {
    native->rumble.Update();
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) native->isClosed = true;
        WindowShape shape{.pixels = Size()};
        SDL_GetWindowSize(native->window.get(), &shape.points.x, &shape.points.y);
        shape.pictureOrigin = FitPicture(shape.pixels).origin;
        if (auto translated = Translate(event, shape)) events.push_back(std::move(*translated));
    }
    if (const Vector2Int size = Size(); std::exchange(native->reportedSize, size) != size)
        events.insert(events.begin(), FitPicture(size));
    return events;
}

void Window::SetTyping(bool isTyping) {
    isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

int Window::ApiLevel() {
#ifdef __ANDROID__
    return SDL_GetAndroidSDKVersion();
#else
    return 0;
#endif
}

void Window::Vibrate(std::span<const int> pattern) {
    native->rumble.Play(pattern);
}

} // namespace Engine
