#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Assets.h"
#include "support/Harness.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Pitch = 441;

// Half a second of a sine at half of full scale, as a WAV file.
std::string Tone(int rate = 44100) {
    std::string file;
    const auto put = [&](int size, std::initializer_list<int> values) {
        for (const int value : values)
            for (int i = 0; i < size; ++i) file += static_cast<char>(value >> (8 * i));
    };
    file += "RIFF", put(4, {36 + rate});
    file += "WAVEfmt ", put(4, {16}), put(2, {1, 1}), put(4, {rate, 2 * rate}), put(2, {2, 16});
    file += "data", put(4, {rate});
    for (int i = 0; i < rate / 2; ++i)
        put(2, {static_cast<int>(16384 * std::sin(glm::two_pi<float>() * Pitch * i / rate))});
    return file;
}

// The same sine for a second, as an Ogg Vorbis file with a page for each packet.
std::string OggTone(int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, 0.5f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    const auto add = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(reinterpret_cast<char*>(page.header), page.header_len);
            file.append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    std::array<ogg_packet, 3> headers;
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    std::ranges::for_each(headers, add);
    float* samples = vorbis_analysis_buffer(&state, rate)[0];
    for (int i = 0; i < rate; ++i) samples[i] = 0.5f * std::sin(glm::two_pi<float>() * Pitch * i / rate);
    vorbis_analysis_wrote(&state, rate);
    vorbis_analysis_wrote(&state, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&state, &block) == 1;) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&state, &packet) != 0) add(packet);
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

// Its length can be read from the last page, but the page before it is damaged.
std::string DamagedOggTone() {
    std::string file = OggTone(22050);
    file[file.rfind("OggS") - 1] ^= 0x55;
    return file;
}

Harness Start(SoundDevice* device = nullptr) {
    return Harness({.soundDevice = device,
                    .files = {{"Tone.wav", Tone()},
                              {"LowTone.wav", Tone(22050)},
                              {"Tone.ogg", OggTone(22050)},
                              {"Damaged.ogg", DamagedOggTone()},
                              {"Bad.wav", "no"},
                              {"Bad.ogg", "no"}}});
}

AudioSource& PlayTone(bool loop = false, const std::string& name = "Tone.wav") {
    auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
    source.clip = Assets::Load<AudioClip>(name);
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

    // What `play` starts, from the first sample that is not silent to the last, out of the next `seconds` of the mix.
    std::vector<float> Hear(const std::function<void()>& play, double seconds) {
        // All that is in the file so far was mixed before the sound began.
        const size_t start = std::filesystem::file_size(path) / 8 * 8;
        play();
        std::vector<float> samples(static_cast<size_t>(seconds * BytesPerSecond / sizeof(float)));
        WaitForBytes(start + samples.size() * sizeof(float));
        std::memcpy(samples.data(), ReadFile(path).data() + start, samples.size() * sizeof(float));
        const auto isHeard = [](float sample) { return sample != 0; };
        // Whole frames of both channels.
        const auto first = (std::ranges::find_if(samples, isHeard) - samples.begin()) / 2 * 2;
        const auto last =
            (std::ranges::find_if(samples.rbegin(), samples.rend(), isHeard).base() - samples.begin() + 1) / 2 * 2;
        return first < last ? std::vector<float>(samples.begin() + first, samples.begin() + last)
                            : std::vector<float>{};
    }

    static float Peak(const std::vector<float>& samples) { return std::ranges::max(samples); }
    static double Seconds(const std::vector<float>& samples) { return samples.size() / 2 / 44100.0; }
    // Of the left channel.
    static double PitchOf(const std::vector<float>& samples) {
        int rises = 0;
        for (size_t i = 2; i < samples.size(); i += 2) rises += samples[i - 2] < 0 && samples[i] >= 0;
        return rises / Seconds(samples);
    }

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

TEST_F(Recording, EveryKindOfClipIsHeardWholeAtItsPitch) {
    Harness game = Start(&device);
    for (const auto& [name, seconds] : {std::pair{"Tone.wav", 0.5}, {"LowTone.wav", 0.5}, {"Tone.ogg", 1.0}}) {
        SCOPED_TRACE(name);
        const std::vector<float> heard = Hear(
            [&] {
                PlayTone(false, name);
                game.Step();
            },
            1.5);
        EXPECT_NEAR(Seconds(heard), seconds, 0.005);
        EXPECT_NEAR(Peak(heard), 0.4f, 0.02f);
        EXPECT_NEAR(PitchOf(heard), Pitch, 5);
    }
}

TEST_F(Recording, AClipThatCannotBeDecodedIsToldOnceWhenFirstPlayed) {
    Harness game = Start(&device);
    for (int i = 0; i < 2; ++i) {
        PlayTone(false, "Damaged.ogg");
        game.Step();
    }
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Damaged.ogg")));
    EXPECT_EQ(Peak(Listen(0.1)), 0);
}

// The music comes through a pipe, which holds back its second half until a clip played meanwhile has been heard.
TEST_F(Recording, PlayingAndMixingGoOnWhileAClipDecodes) {
    const std::filesystem::path folder = testing::TempDir();
    const std::filesystem::path pipe = folder / fmt::format("borvale-pipe-{}.ogg", getpid());
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    ReplaceFile(folder / "Tone.wav", Tone());
    const std::string music = ReadFile(ProgramFolder() / "assets/sounds/music/WinterWaltz.ogg");
    device.Open();
    const auto tone = device.Decode(folder / "Tone.wav");
    device.Stop(device.Play(*tone, 0, false)); // decoded from now on
    const auto slow = device.Decode(pipe);

    std::promise<void> isHalfRead;
    std::atomic<bool> isHeard = false;
    bool isHeardInTime = false;
    std::thread writer([&] {
        const int file = open(pipe.c_str(), O_WRONLY);
        fcntl(file, F_SETPIPE_SZ, 4096); // so that all but this much of what is written has been read
        const auto put = [&](std::string_view bytes) {
            for (ssize_t size; !bytes.empty() && (size = write(file, bytes.data(), bytes.size())) > 0;)
                bytes.remove_prefix(size);
        };
        put(std::string_view(music).substr(0, music.size() / 2));
        isHalfRead.set_value();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isHeard && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        isHeardInTime = isHeard;
        put(std::string_view(music).substr(music.size() / 2));
        close(file);
    });
    isHalfRead.get_future().wait();
    const Voice voice = device.Play(*tone, 1, true);
    const float peak = Peak(Listen(0.2));
    isHeard = true;
    writer.join();
    std::filesystem::remove(pipe);
    EXPECT_TRUE(isHeardInTime);
    EXPECT_NEAR(peak, 0.4f, 0.01f);

    // What came slowly is heard all the same.
    device.Stop(voice);
    device.Play(*slow, 1, false);
    EXPECT_GT(Peak(Listen(0.2)), 0.1f);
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
