/*
 * Takes Preferences through the life of an app: values are set, the harness flushes, quits
 * cleanly, is killed or starts again, and the test looks at the values and at the JSON file in the
 * data folder. Where the content of the file matters, the harness is created unstarted, so that
 * the file is in place before it is read.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Files.h"
#include "support/Harness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(PreferencesTest, AFlushOrACleanQuitKeepsValuesAndAKillDoesNot) {
    Harness harness;
    EXPECT_FALSE(Preferences::WasUnreadable());
    Preferences::SetFloat("Music", 0.3f);
    Preferences::SetFloat("Sound", 1);
    Preferences::Flush();
    Preferences::SetInt("Lost", 1);
    harness.Kill();

    harness.Start();
    EXPECT_FALSE(Preferences::HasKey("Lost"));
    Preferences::SetInt("Shown", -4);
    harness.Restart();

    EXPECT_EQ(Preferences::GetFloat("Music"), 0.3f);
    EXPECT_EQ(Preferences::GetFloat("Sound"), 1);
    EXPECT_EQ(Preferences::GetInt("Shown"), -4);
    // Music holds 0.3, which is no whole number, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("Music", 7), 7);
    // Keys are written in sorted order, and a whole float without a fraction: 1, not 1.0.
    EXPECT_EQ(ReadFile(harness.DataFolder() / "Preferences.json"), R"({"Music":0.3,"Shown":-4,"Sound":1})");
}

TEST(PreferencesTest, AnUnreadableFileIsKeptAsideAndStaysKnownAfterLaterFlushes) {
    // Nothing at all, an object cut short, a value that is no object, and a member of a type that
    // is not supported. The last has a good "Shown" too, yet it is not kept: a file is taken whole
    // or not at all.
    for (const std::string text : {"", R"({"Shown": 1)", "[1]", R"({"Shown": 1, "Music": {}})"}) {
        SCOPED_TRACE(text);
        Harness harness({.start = false});
        ReplaceFile(harness.DataFolder() / "Preferences.json", text);
        harness.Start();
        EXPECT_TRUE(Preferences::WasUnreadable());
        EXPECT_FALSE(Preferences::HasKey("Shown"));

        Preferences::SetInt("Vibration", 1);
        // The restart writes a good Preferences.json, so the next start can know of the bad one
        // only by what was set aside.
        harness.Restart();
        EXPECT_TRUE(Preferences::WasUnreadable());
        EXPECT_EQ(Preferences::GetInt("Vibration"), 1);
        EXPECT_EQ(ReadFile(harness.DataFolder() / "Preferences.json.bad"), text);
    }
}

TEST(PreferencesTest, ANumberTooLargeForItsTypeReadsAsTheFallback) {
    Harness harness({.start = false});
    // 1e300 is beyond a float's 3.4e38, and 9e15 is beyond an int's 2147483647 but within a float.
    ReplaceFile(harness.DataFolder() / "Preferences.json", R"({"Music": 1e300, "Shown": 9e15})");
    harness.Start();
    EXPECT_EQ(Preferences::GetFloat("Music", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetInt("Shown", 2), 2);
    EXPECT_EQ(Preferences::GetFloat("Shown"), 9e15f);
}

TEST(PreferencesTest, AFailedFlushIsLoggedAndTriedAgain) {
    Harness harness;
    const std::filesystem::path away = harness.DataFolder().string() + ".away";
    std::filesystem::rename(harness.DataFolder(), away);
    Preferences::SetInt("Shown", 1);
    Preferences::Flush();
    EXPECT_THAT(harness.TakeErrors(), ElementsAre(HasSubstr("Cannot write")));

    std::filesystem::rename(away, harness.DataFolder());
    // No value is set in between, so the key can reach the file only if the failed flush left it
    // marked as unsaved.
    harness.Restart();
    EXPECT_TRUE(Preferences::HasKey("Shown"));
}

} // namespace
} // namespace Engine
