#include "bench/Sound.h"

#include "bench/Samples.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Error.h"
#include "engine/platform/Folders.h"

#include <SDL_mixer.h>

#include <thread>

namespace Borvale {
namespace {

using Engine::SoundDevice;
using Engine::Voice;
using Clock = std::chrono::steady_clock;

constexpr int Rounds = 5;
constexpr auto Window = std::chrono::seconds(1); // the music takes a tenth of that to decode
constexpr auto PlayEvery = std::chrono::milliseconds(5);

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Keeps the time at which each buffer has been mixed, on the mixer's thread.
class MixClock {
public:
    MixClock() {
        if (Mix_RegisterEffect(MIX_CHANNEL_POST, Tick, nullptr, &mixed) == 0) Engine::Fail("{}", Mix_GetError());
    }
    MixClock(const MixClock&) = delete;
    MixClock& operator=(const MixClock&) = delete;
    ~MixClock() { Stop(); }

    // Once no buffer is mixed any more: the mixer holds its lock while it calls the effect.
    const std::vector<Clock::time_point>& Stop() {
        Mix_UnregisterEffect(MIX_CHANNEL_POST, Tick);
        return mixed;
    }

private:
    static void Tick(int /*channel*/, void* /*stream*/, int /*size*/, void* times) {
        static_cast<std::vector<Clock::time_point>*>(times)->push_back(Clock::now());
    }

    std::vector<Clock::time_point> mixed;
};

} // namespace

SoundWaits MeasureSoundWaits() {
    const std::filesystem::path sounds = Engine::ProgramFolder() / "assets/sounds";
    // A driver that mixes on a thread of its own, as a card does, at the pace of one.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SoundDevice device;
    device.Open();
    const auto click = device.Decode(sounds / "ui/Click.wav");
    device.Stop(device.Play(*click, 1, false)); // decoded from now on

    MixClock mixClock;
    Samples plays(Samples::Clock::Wall);
    for (int round = 0; round < Rounds; ++round) {
        const auto music = device.Decode(sounds / "music/WinterWaltz.ogg");
        for (const auto end = Clock::now() + Window; Clock::now() < end;) {
            // Played after a pause and stopped at once, so that it is playing which meets a held mixer first.
            std::this_thread::sleep_for(PlayEvery);
            Voice voice{};
            plays.Time([&] { voice = device.Play(*click, 1, false); });
            device.Stop(voice);
        }
        const auto played = Clock::now();
        device.Stop(device.Play(*music, 0, false));
        if (Clock::now() - played > PlayEvery) Engine::Fail("The music took longer to decode than the window");
    }

    const std::vector<Clock::time_point>& mixed = mixClock.Stop();
    Samples gaps(Samples::Clock::Wall);
    for (size_t i = 1; i < mixed.size(); ++i) gaps.Add(Milliseconds(mixed[i] - mixed[i - 1]));
    return {.playMax = plays.Max(), .mixGapMax = gaps.Max(), .mixGapMedian = gaps.Median()};
}

} // namespace Borvale
