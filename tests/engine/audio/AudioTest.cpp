#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Assets.h"
#include "support/Harness.h"

#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Half a second of a sine at half of full scale, as a WAV file.
std::string Tone() {
    constexpr int rate = 44100;
    std::string file;
    const auto put = [&](int size, std::initializer_list<int> values) {
        for (const int value : values)
            for (int i = 0; i < size; ++i) file += static_cast<char>(value >> (8 * i));
    };
    file += "RIFF", put(4, {36 + rate});
    file += "WAVEfmt ", put(4, {16}), put(2, {1, 1}), put(4, {rate, 2 * rate}), put(2, {2, 16});
    file += "data", put(4, {rate});
    for (int i = 0; i < rate / 2; ++i) put(2, {static_cast<int>(16384 * std::sin(glm::two_pi<float>() * i / 100))});
    return file;
}

Harness Start(SoundDevice* device = nullptr) {
    return Harness({.soundDevice = device, .files = {{"Tone.wav", Tone()}, {"Bad.wav", "no"}, {"Bad.ogg", "no"}}});
}

AudioSource& PlayTone(bool loop = false) {
    auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
    source.clip = Assets::Load<AudioClip>("Tone.wav");
    source.loop = loop;
    source.Play();
    return source;
}

// Has the mixer write to a file in place of a sound card.
class Recording : public testing::Test {
protected:
    Recording() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    }
    ~Recording() override { std::filesystem::remove(path); }

    // What is mixed in that time, once the changes made so far have come through.
    std::vector<float> Listen(double seconds) {
        const size_t start = WaitForBytes(std::filesystem::file_size(path) + BytesPerSecond / 5) / 8 * 8;
        std::vector<float> samples(static_cast<size_t>(seconds * BytesPerSecond / sizeof(float)));
        WaitForBytes(start + samples.size() * sizeof(float));
        std::memcpy(samples.data(), ReadFile(path).data() + start, samples.size() * sizeof(float));
        return samples;
    }

    static float Peak(const std::vector<float>& samples) { return std::ranges::max(samples); }

    SoundDevice device;

private:
    static constexpr size_t BytesPerSecond = sizeof(float) * 2 * 44100;

    size_t WaitForBytes(size_t size) const {
        while (std::filesystem::file_size(path) < size) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return size;
    }

    const std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("borvale-mix-{}", getpid());
};

TEST(Audio, ASourcePlaysForTheLengthOfItsClipEvenWhilePaused) {
    Harness game = Start();
    Time::SetScale(0);
    AudioSource& once = PlayTone();
    AudioSource& looping = PlayTone(true);
    EXPECT_FLOAT_EQ(once.clip->Length(), 0.5f);

    game.StepSeconds(0.45);
    EXPECT_TRUE(once.IsPlaying());
    game.StepSeconds(0.1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());

    looping.gameObject->SetActive(false);
    looping.Play();
    looping.gameObject->SetActive(true);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST(Audio, ABrokenFileIsAnErrorThatNamesIt) {
    Harness game = Start();
    for (const char* name : {"Bad.wav", "Bad.ogg"})
        EXPECT_THAT([&] { Assets::Load<AudioClip>(name); }, testing::ThrowsMessage<Error>(HasSubstr(name)));
}

TEST(Audio, WithoutASoundCardItWarnsOnceAndPlaysOn) {
    // An ALSA that knows of no card at all, as on a machine without one.
    const std::string noCards = testing::TempDir() + "NoCards.conf";
    ReplaceFile(noCards, "");
    setenv("ALSA_CONFIG_PATH", noCards.c_str(), 1);
    for (const char* driver : {"none", "alsa"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        testing::internal::CaptureStderr();
        SoundDevice device;
        Harness game = Start(&device);
        AudioSource& source = PlayTone();
        game.StepSeconds(0.4);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_THAT(game.Logged(LogLevel::Warning), ElementsAre(HasSubstr("without sound")));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(Recording, TheMixFollowsTheSource) {
    Harness game = Start(&device);
    AudioSource& source = PlayTone(true);
    game.Step();
    const float full = Peak(Listen(0.4));
    EXPECT_NEAR(full, 0.4f, 0.01f);

    source.volume = 0.25f;
    game.Step();
    EXPECT_NEAR(Peak(Listen(0.1)), full / 4, 0.01f);

    source.gameObject->Destroy();
    game.Step();
    EXPECT_EQ(Peak(Listen(0.1)), 0);
}

// The clip queued before it waits for a pipe that nothing has written to yet, as a slow disk would.
TEST_F(Recording, PlayingAClipWaitsForNoClipQueuedBeforeIt) {
    const std::filesystem::path folder = testing::TempDir();
    const std::filesystem::path pipe = folder / fmt::format("borvale-pipe-{}.wav", getpid());
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    ReplaceFile(folder / "Tone.wav", Tone());
    device.Open();
    const auto stuck = device.Decode(pipe);
    const auto tone = device.Decode(folder / "Tone.wav");

    // Should playing wait for the stuck clip, the pipe is let go after a while.
    std::atomic<bool> isPlayed = false;
    bool isPlayedInTime = false;
    std::thread watchdog([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isPlayed && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        isPlayedInTime = isPlayed;
        std::ofstream{pipe}.close(); // an empty file, which the stuck clip ends on
    });
    device.Play(*tone, 1, true);
    isPlayed = true;
    watchdog.join();
    EXPECT_TRUE(isPlayedInTime);
    EXPECT_NEAR(Peak(Listen(0.2)), 0.4f, 0.01f);
    std::filesystem::remove(pipe);
}

TEST_F(Recording, ABusyMixIsTurnedDownInsteadOfClipped) {
    Harness game = Start(&device);
    for (int i = 0; i < 60; ++i) PlayTone(true);
    game.Step();
    const std::vector<float> samples = Listen(0.1);
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
    // A sine spends a third of its time above half of its peak; a clipped one nearly half.
    const auto loud = std::ranges::count_if(samples, [peak = Peak(samples)](float each) { return each > peak / 2; });
    EXPECT_LT(loud, samples.size() * 0.37);
}

} // namespace
} // namespace Engine
