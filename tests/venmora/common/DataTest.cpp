/*
 * Checks the data types that content fills (ordered dictionary, type choice, copyable graph, view
 * restriction) and the reading and writing of comma separated tables. The fixture registers the
 * game's types and two of its own, then turns JSON texts into values through reflection, so those
 * tests take the path of a content file. The plain dictionary and splitting tests need no harness
 * and work on values alone.
 */
#include "engine/scene/Register.h"
#include "support/Harness.h"
#include "venmora/Register.h"
#include "venmora/common/CSV.h"
#include "venmora/common/CustomGraph.h"
#include "venmora/common/InspectorAttributes.h"
#include "venmora/common/SerializableDictionary.h"
#include "venmora/common/SubClassGetter.h"
#include "venmora/common/TypeChoice.h"
#include "venmora/core/HapticsType.h"
#include "venmora/outgame/item/CurrencyModel.h"
#include "venmora/window/CommonWindows.h"

#include <regex>

namespace Venmora {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;
using Counts = SerializableDictionary<std::string, int>;

// The names given to REFLECT are the keys of the JSON texts below. haptics starts at Tiny so that
// the Medium read from a text can be told from the default.
struct Sheet : DataAsset {
    Counts counts;
    SerializableDictionary<Asset<CurrencyModel>, int> prices;
    TypeChoice<AWindow> window;
    HapticsType haptics = HapticsType::Tiny;
    bool isShown = false;

    REFLECT(Sheet, DataAsset, counts, prices, window, haptics, isShown)
};

struct Flow : CustomGraph<AGraphData> {};

class DataTest : public testing::Test, public Harness {
protected:
    // "Pearl" in the prices of a sheet refers to Pearl.json, and the writer test loads Table.csv.
    DataTest()
        : Harness({.game = {.registerTypes = Register},
                   .files = {{"Pearl.json", R"({"$type": "CurrencyModel", "id": "pearl"})"}, {"Table.csv", "a,b\n"}}}) {
    }

    static void Register(TypeRegistry& types) {
        RegisterTypes(types);
        types.Add<Sheet, Flow>();
    }

    // The value starts from its own initialisers, and the fields are then read over them.
    template <class T>
    static T Read(std::string_view text) {
        T value;
        ContentReader reader("Test");
        ReadFields(TypeRegistry::InstanceOf(value), Json::Parse(text), reader);
        return value;
    }
};

TEST(Dictionary, KeepsItsOrderAndReportsMissesByResult) {
    Counts map;
    EXPECT_TRUE(map.Add("a", 1));
    EXPECT_FALSE(map.Add("a", 2));
    // SetElement appends a new key but overwrites a known one in place: "a" becomes 4 and stays
    // ahead of "b".
    map.SetElement("b", 3);
    map.SetElement("a", 4);
    // Reading a missing key gives 0 without adding it; the list compared below still has two
    // elements.
    EXPECT_EQ(map["missing"], 0);
    EXPECT_FALSE(map.RemoveKey("missing"));
    EXPECT_EQ(map.GetFromIndex(-1), nullptr);
    EXPECT_EQ(map.GetFromIndex(2), nullptr);
    // Index 3 lies beyond the two elements, yet GetElement gives "b", where GetFromIndex gives
    // null.
    EXPECT_EQ(map.GetElement(3), map.GetElementKey("b"));
    EXPECT_THAT(map.elementList, ElementsAre(FieldsAre("a", 4), FieldsAre("b", 3)));
    EXPECT_EQ(Counts::GetString_ValueInList(4), "4");
}

TEST(Dictionary, LookupsFindTheFirstDuplicateAndWalksStartAtTheEnd) {
    Counts map;
    // Filling the list directly goes round the check in Add, which is how a key can occur twice.
    // Indexing finds the first "a", 1, while Search finds the last, 3.
    map.elementList = {{"a", 1}, {"b", 2}, {"a", 3}};
    const auto isA = [](const Counts::Element& element) { return element.key == "a"; };
    EXPECT_EQ(map["a"], 1);
    EXPECT_EQ(map.Search(isA)->value, 3);
    EXPECT_THAT(map.FindAllElement(isA), ElementsAre(map.GetFromIndex(2), map.GetFromIndex(0)));

    // This drops just the first "a" and leaves b=2, a=3. The walk goes backwards, so removing the
    // visited element does not shift those still to come.
    map.RemoveKey("a");
    std::vector<int> visited;
    map.ForEach([&](const Counts::Element& element) {
        visited.push_back(element.value);
        map.RemoveKey(element.key);
    });
    EXPECT_THAT(visited, ElementsAre(3, 2));
    EXPECT_EQ(map.Count(), 0);
}

TEST_F(DataTest, ContentGivesDictionariesTypesAndHapticsInShortForm) {
    const auto sheet = Read<Sheet>(
        R"({"counts": {"z": 1, "a": 2}, "prices": {"Pearl": 7}, "window": "CommonMessageWindow", "haptics": "Medium"})");
    EXPECT_THAT(sheet.counts.elementList, ElementsAre(FieldsAre("z", 1), FieldsAre("a", 2)));
    EXPECT_EQ(sheet.window.type()->id, IdOf<CommonMessageWindow>());
    EXPECT_EQ(sheet.haptics, HapticsType::Medium);

    const auto twin = MakeAsset<CurrencyModel>();
    twin->id = "pearl";
    // twin is another object than the loaded Pearl, so the lookup has to match by id and not by
    // address.
    EXPECT_EQ(sheet.prices[twin], 7);
    EXPECT_FALSE(sheet.prices.ContainsKey(nullptr));

    EXPECT_EQ(Read<Sheet>(R"({"counts": {"elementList": [{"key": "a", "value": 5}]}})").counts["a"], 5);
    // A type name that is unknown gives an empty choice, whereas a known type that is no window
    // throws.
    EXPECT_EQ(Read<Sheet>(R"({"window": {"assemblyQualifiedName": "Gone.Window"}})").window.type(), nullptr);
    EXPECT_THROW(Read<Sheet>(R"({"window": "CurrencyModel"})"), Error);
}

TEST_F(DataTest, DiscoveryLeavesOutTheBaseGenericsAndWhatIsExcluded) {
    EXPECT_THAT(SubClassGetter<AWindow>().typeNames, ElementsAre("CommonMessageWindow", "ErrorOccuringWindow"));
    EXPECT_THAT(SubClassGetter<AWindow>({IdOf<CommonMessageWindow>()}).typeNames, ElementsAre("ErrorOccuringWindow"));
    EXPECT_THAT(GetSubClassesOnEditor(IdOf<AWindow>()), SizeIs(4));
}

TEST_F(DataTest, ACopiedGraphHasNodesOfItsOwn) {
    const auto flow = Read<Flow>(R"({"graph": {"nodes": [
        {"$type": "EntryNodeData", "position": [1, 2], "edges": [{"nextID": 1}]}, {"$type": "ExitNodeData"}]}})");
    const AGraphData copy = flow.CopyGraph();
    // flow is const, but its nodes are held by pointer and can still be changed. A copy that
    // shared the pointers would lose its edge here.
    flow.graph.nodes[0]->edges.clear();
    EXPECT_EQ(copy.nodes.at(0)->position, Vector2(1, 2));
    EXPECT_THAT(copy.nodes.at(0)->edges, ElementsAre(FieldsAre(1)));
    EXPECT_NE(dynamic_cast<ExitNodeData*>(copy.nodes.at(1).get()), nullptr);
}

TEST_F(DataTest, ARestrictedViewFollowsItsSwitch) {
    const auto attribute = RestrictViewAttribute::Of<RestrictViewWhen<&Sheet::isShown>>();
    EXPECT_TRUE(attribute.predicate->Check(TypeRegistry::InstanceOf(Read<Sheet>(R"({"isShown": true})"))));
    EXPECT_FALSE(attribute.predicate->Check(TypeRegistry::InstanceOf(Sheet())));
    // Flow has no isShown; the check answers false instead of failing.
    EXPECT_FALSE(attribute.predicate->Check(TypeRegistry::InstanceOf(Flow())));
}

TEST(CSV, SplitsLinesAndKeepsEmptyCells) {
    EXPECT_EQ(CSVReader::LoadCSV(""), CSVTable());
    // Quotes neither join cells nor disappear here. A comma at the end gives an empty cell, a
    // blank line a row with one empty cell, and a lone carriage return ends a line too.
    EXPECT_EQ(CSVReader::LoadCSV("a,\"b,c\",\r\n\n d\re\n"), (CSVTable{{"a", "\"b", "c\"", ""}, {""}, {" d"}, {"e"}}));
}

TEST(CSV, TheQuoteAwareSplitAgreesWithItsRegularExpression) {
    // Matches a comma with an even number of quotes after it, which is one outside quotes.
    const std::regex separator(R"(,(?=(?:[^"]*"[^"]*")*[^"]*$))");
    constexpr int Length = 7;
    for (int pattern = 0; pattern < 1 << Length; ++pattern) {
        std::string line;
        // Each of the seven bits adds ",a" or a quote, giving 128 lines. Pattern 5 gives ,a",a""""
        // where the first comma has five quotes after it and stays, and the second has four and
        // splits.
        for (int i = 0; i < Length; ++i) line += pattern >> i & 1 ? ",a" : "\"";
        // The index -1 yields the text between the matches. It would leave out an empty last cell,
        // but every comma here has an "a" after it.
        const CSVRow expected(std::sregex_token_iterator(line.begin(), line.end(), separator, -1), {});
        EXPECT_EQ(CSVReader::LoadCSVRevice(line), CSVTable{expected}) << line;
    }
}

TEST(CSV, AVeryLongLineIsSplitInOnePass) {
    std::string line;
    // The commas inside quotes do not split, and the last comma opens an empty cell: hence one
    // cell more than the million. Looking ahead to the end at each comma would take quadratic
    // time.
    for (int i = 0; i < 1000000; ++i) line += "\"a,b\",";
    EXPECT_THAT(CSVReader::LoadCSVRevice(line), ElementsAre(SizeIs(1000001)));
}

TEST_F(DataTest, OneCSVWriterAppendsAsciiAndTheOtherReplacesInUtf8) {
    const std::string name = DataFolder() / "rows";
    CSVWriter::SaveCSV(CSVReader::LoadCSV(*Assets::Load<TextAsset>("Table.csv")), name);
    // Both calls write rows.csv: the first name lacks the extension, this one has it. Each
    // character outside ASCII becomes one question mark, not one for each byte.
    CSVWriter::SaveCSV({{"雪", "é!"}}, name + ".csv", false);
    EXPECT_EQ(ReadFile(name + ".csv"), "a,b\n?,?!\n");
    // The empty second row is written as a blank line.
    CSVWriter::SaveCSVUTF8({{"雪"}, {}}, name);
    EXPECT_EQ(ReadFile(name + ".csv"), "雪\n\n");
    EXPECT_THROW(CSVWriter::SaveCSV({{"a"}}, name + "/missing/rows"), Error);
}

} // namespace
} // namespace Venmora
