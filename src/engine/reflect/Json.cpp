/*
 * Turns JSON text into a Json tree as the nlohmann parser reports it, piece by piece. Each value
 * goes to the place given by the stack of open containers. With a taker, a finished element of a
 * list in the root object leaves the tree at once, so the taker may already have received elements
 * when a later error in the text makes Parse throw.
 */
#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Builds the tree from the parser's events.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(const Json::ElementTaker* take = nullptr) : take(take) {}

    Json root;

    bool null() override { return Put(std::monostate()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    // The parser reports whole numbers without a minus sign here, so 5 must become an int64_t to
    // count as whole later. 9223372036854775808 is one too many for that and becomes a double.
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The member starts out null, and NextPlace gives its value to the event that follows.
        std::get<Json::Object>(open.back()->value).push_back({std::move(name), {}});
        return true;
    }
    // Throwing here, instead of returning false, is why Parse need not look at the result of
    // sax_parse.
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw Json::Broken(std::string(message.substr(message.find(' ') + 1))); // without the library's error code
    }

private:
    // Deeper than any real file, and shallow enough for the code that walks the tree by recursion.
    static constexpr size_t MaxDepth = 200;

    Json& NextPlace() {
        if (open.empty()) return root;
        if (auto* array = std::get_if<Json::Array>(&open.back()->value)) return array->emplace_back();
        return std::get<Json::Object>(open.back()->value).back().value;
    }

    template <class Value>
    bool Put(Value value) {
        NextPlace().value = std::move(value);
        HandOverFinishedElement();
        return true;
    }

    template <class Container>
    bool Open(Container container) {
        // With 200 containers open, the next bracket throws.
        if (open.size() == MaxDepth) throw Json::Broken(fmt::format("nested more than {} deep", MaxDepth));
        Json& place = NextPlace();
        place.value = std::move(container);
        open.push_back(&place);
        return true;
    }

    bool Close() {
        open.pop_back();
        HandOverFinishedElement();
        return true;
    }

    // When the value just finished is an element of a list in the root object.
    void HandOverFinishedElement() {
        // For {"a": [1, 2]}, the root and the list are open when 1 is finished, so the size is 2.
        // When the list itself closes the size is 1, and it stays as an empty member.
        if (!take || open.size() != 2) return;
        auto* list = std::get_if<Json::Array>(&open[1]->value);
        const auto* members = std::get_if<Json::Object>(&open[0]->value);
        if (!list || !members) return;
        Json element = std::move(list->back());
        list->pop_back();
        (*take)(members->back().name, std::move(element));
    }

    const Json::ElementTaker* take;
    // The pointers stay valid because a container gets no new element while one inside it is open,
    // so no vector on the path reallocates.
    std::vector<Json*> open;
};

} // namespace

Json Json::Parse(std::string_view text) {
    return Parse(text, nullptr);
}

Json Json::Parse(std::string_view text, const ElementTaker& take) {
    TreeBuilder builder(take ? &take : nullptr);
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.root);
}

// Where a name occurs twice, the first member wins.
const Json* Json::Find(std::string_view name) const {
    if (const Object* members = If<Object>())
        for (const Member& member : *members)
            if (member.name == name) return &member.value;
    return nullptr;
}

} // namespace Engine
