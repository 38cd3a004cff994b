/*
 * Loads game data with the types registered but no game running. LoadAll turns each exception into
 * a line of text, so both tests judge the whole list of failures: it must be empty for the shipped
 * files and complete for a set of broken ones.
 */
#include "borvale/flow/BorvaleGame.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Assets.h"
#include "support/Harness.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// The game's types, with nothing started.
Game TypesOnly() {
    return {.registerTypes = Borvale::MakeGame().registerTypes};
}

// Loads every asset whose address the filter accepts, and returns what each broken one throws.
std::vector<std::string> LoadAll(const std::function<bool(const std::string&)>& filter) {
    std::vector<std::string> errors;
    for (const std::string& address : Assets::AllAddresses()) {
        if (!filter(address)) continue;
        try {
            // These two are read as plain documents; the other addresses go through the typed
            // load.
            if (address == "Palette" || address == "Layers")
                Assets::Document(address);
            else
                Assets::Load<DataAsset>(address);
        } catch (const std::exception& error) {
            // Catching inside the loop lets the remaining addresses load. The address goes in
            // front because an error's own text need not name its file.
            errors.push_back(fmt::format("{}: {}", address, error.what()));
        }
    }
    return errors;
}

bool IsShipped(const std::string& address) {
    // The part from '#' on picks an entry inside a file, so "data/items/Currencies#stone" is
    // looked up as "data/items/Currencies". Without a '#', substr keeps the whole address.
    const std::string file = ProgramFolder() / "assets" / address.substr(0, address.find('#'));
    return std::filesystem::exists(file) || std::filesystem::exists(file + ".json");
}

TEST(ContentTest, EveryFileOfTheGameLoads) {
    const Harness harness({.game = TypesOnly()});
    // If no shipped file were found, the loop below would have nothing to report and would pass.
    ASSERT_TRUE(IsShipped("Palette"));
    for (const std::string& error : LoadAll(IsShipped)) ADD_FAILURE() << error;
}

TEST(ContentTest, OneBrokenFileHidesNoOther) {
    const Harness harness({.game = TypesOnly(),
                           .files = {{"trial/A.json", "{"},
                                     {"trial/B.json", R"({"$assets": 3})"},
                                     {"trial/C.json", "{}"},
                                     {"trial/D.json", R"({"$type": "Nothing"})"},
                                     {"trial/E.xyz", ""}}});
    // Four errors are expected from five files: the empty object in trial/C.json raises none.
    // ElementsAre also fixes their order.
    EXPECT_THAT(LoadAll([](const std::string& address) { return address.starts_with("trial/"); }),
                testing::ElementsAre(HasSubstr("trial/A"), HasSubstr("trial/B"), HasSubstr("Nothing"),
                                     HasSubstr("unknown kind of file")));
}

} // namespace
} // namespace Engine
