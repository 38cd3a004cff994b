/*
 * Reads JSON into reflected sample types and writes it back, in the reader's two modes. Save mode
 * is lenient: it notes a fault, leaves the member at its default and reads on. Content mode throws
 * at such a fault but accepts shorter ways of writing a value. Record gathers the kinds of members
 * under test, and the harness registers the types, which lets a shape be created from its name in
 * the file.
 */
#include "engine/reflect/Register.h"
#include "support/Faulty.h"
#include "support/Harness.h"

namespace Engine {
namespace Sample {

struct IShape {
    virtual ~IShape() = default;
    REFLECT(IShape, ())
};

struct Circle : IShape {
    float radius = 1;
    REFLECT(Circle, IShape, radius)
};

// It has no REFLECT of its own, so its members are those of Circle, while its type name is still
// Dot.
struct Dot : Circle {};

struct Record {
    enum class Size { Small, Large };

    int64_t ticks = 0;
    int count = 0;
    std::string text;
    Size size = Size::Small;
    Vector3 position;
    std::vector<std::unique_ptr<IShape>> shapes;
    // The order here is the order in which the members are written.
    REFLECT(Record, (), ticks, count, text, size, position, shapes)
};

struct Holder {
    int count = 0;
    Faulty faulty;
    REFLECT(Holder, (), count, faulty)
};

} // namespace Sample

namespace {

using Sample::Record;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsNull;

class SerializerTest : public testing::Test {
protected:
    template <class T>
    static T Read(std::string_view text, Reader::Mode mode) {
        T value;
        // The reader goes away with its list of faults, so a test that wants to see them makes its
        // own.
        Reader reader("file", mode);
        Serializer<T>::Read(value, Json::Parse(text), reader);
        return value;
    }

    Harness app{{.game = {.registerTypes = [](TypeRegistry& types) { types.Add<Record, Sample::Dot>(); }}}};
};

TEST_F(SerializerTest, ASaveReadsBackExactlyAsItWasWritten) {
    // The largest int64 would lose digits on a way through a double, and 0.33333334 is a float in
    // its shortest exact form. The enum is saved as a number and an empty pointer as null.
    const std::string text =
        R"({"ticks":9223372036854775807,"count":-3,"text":"\"雪\"\n","size":1,"position":{"x":0.1,"y":-2,"z":1e+20},)"
        R"("shapes":[{"recordType":"Engine.Sample.Dot","recordData":{"radius":0.33333334}},null]})";
    JsonWriter writer;
    Serializer<Record>::Write(Read<Record>(text, Reader::Mode::Save), writer);
    EXPECT_EQ(writer.Take(), text);
}

TEST_F(SerializerTest, ASavePassesOverWhatIsUnknownAndKeepsTheDefaultOfWhatCannotBeRead) {
    const auto record = Read<Record>(R"({"gone":1,"count":2,"shapes":[{"recordType":"Gone"},{}]})", Reader::Mode::Save);
    EXPECT_EQ(record.count, 2);
    // An unknown type and a missing one each leave a null in their place, so the array keeps its
    // length.
    EXPECT_THAT(record.shapes, ElementsAre(IsNull(), IsNull()));

    struct Case {
        std::string members;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases{
        {R"("count":"2")", {"file: count: expected a whole number"}},
        {R"("count":3000000000)", {"file: count: 3000000000 is out of range"}},
        {R"("position":true)", {"file: position: expected an object"}},
        {R"("position":{"x":1,"y":"up"})", {"file: position.y: expected a number"}},
        {R"("shapes":[7,{"recordType":"Engine.Sample.Dot","recordData":{"radius":"big"}}])",
         {"file: shapes[0]: expected an object", "file: shapes[1].radius: expected a number"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.members);
        // Doubled braces are literal ones in fmt. The bad member stands between two good ones, so
        // "text" shows that reading went on after the fault.
        const std::string text = fmt::format(R"({{"ticks":5,{},"text":"kept"}})", each.members);
        Record read;
        Reader reader("file", Reader::Mode::Save);
        Serializer<Record>::Read(read, Json::Parse(text), reader);
        EXPECT_THAT(reader.Faults(), ElementsAreArray(each.faults));
        EXPECT_EQ(read.ticks, 5);
        EXPECT_EQ(read.text, "kept");
        EXPECT_EQ(read.count, 0);
        // One bad coordinate gives up the whole vector: with x at 1 and y unreadable, x is 0
        // again.
        EXPECT_EQ(read.position, Vector3());
        // Here the fault costs only the radius, which stays at its default of 1; the shape around
        // it is kept.
        if (read.shapes.size() == 2) EXPECT_EQ(dynamic_cast<Sample::Circle&>(*read.shapes[1]).radius, 1);
        EXPECT_THROW(Read<Record>(text, Reader::Mode::Content), Error) << "content stays strict";
    }
    // Nesting this deep has to end in an Error, not in an exhausted stack, and in Save mode too.
    EXPECT_THROW(Read<Record>(std::string(100000, '['), Reader::Mode::Save), Error);
}

// Else the next save would write away what the code failed to read.
TEST_F(SerializerTest, AFaultOfTheCodeThatReadsASaveIsNoPieceOfTheFileToPassOver) {
    // std::out_of_range comes from the code of the member and not from the JSON, so it passes
    // through instead of joining the faults.
    EXPECT_THROW(Read<Sample::Holder>(R"({"count":1,"faulty":{}})", Reader::Mode::Save), std::out_of_range);
}

TEST_F(SerializerTest, ContentHasShortForms) {
    // An enum goes by its name, a vector is a plain array, comments are allowed, and an object
    // keyed by type name stands for the list of shapes.
    const auto record =
        Read<Record>(R"({"size": "Large", /* why */ "position": [1, 2, 3], "shapes": {"Dot": {"radius": 4}}})",
                     Reader::Mode::Content);
    EXPECT_EQ(record.size, Record::Size::Large);
    EXPECT_EQ(record.position, Vector3(1, 2, 3));
    EXPECT_EQ(dynamic_cast<Sample::Dot&>(*record.shapes.at(0)).radius, 4);
    EXPECT_EQ(Read<Color>(R"("#ff0000@0.5")", Reader::Mode::Content), (Color{1, 0, 0, 0.5f}));
}

TEST_F(SerializerTest, ACurveFollowsItsKeysAndSlopes) {
    const auto line = Read<AnimationCurve>("[[0, 0], [1, 2], [2, 4]]", Reader::Mode::Content);
    // Keys of two numbers are joined by straight lines: the slope is 2, and 2 * 0.25 = 0.5.
    // Outside the keys the end values hold.
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
    EXPECT_EQ(line.Evaluate(-1), 0);
    EXPECT_EQ(line.Evaluate(9), 4);
    // The third number is the slope at the key. The cubic through both gives 0.5 at the middle
    // from the values, and the end slope of 2 takes off 2 * 0.125, leaving 0.25.
    EXPECT_FLOAT_EQ(Read<AnimationCurve>("[[0, 0, 0], [1, 1, 2]]", Reader::Mode::Content).Evaluate(0.5f), 0.25f);
}

} // namespace
} // namespace Engine
