#pragma once

#include "engine/base/Error.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// A parsed JSON value. Objects keep their members in file order, and whole numbers stay exact.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    // What Parse throws where the text stops being JSON, with line and column, or nests too deep.
    class Broken : public Error {
    public:
        using Error::Error;
    };

    // Comments are allowed. Throws Broken on anything else that is not JSON.
    static Json Parse(std::string_view text);
    // Hands each element of a list that is a member of the root object to `take` as soon as it has been read, with the
    // member's name, and keeps none of them: the lists stay empty, so that a long one never stands whole in memory.
    using ElementTaker = std::function<void(std::string_view list, Json element)>;
    static Json Parse(std::string_view text, const ElementTaker& take);

    bool IsNull() const { return value.index() == 0; }
    bool IsNumber() const { return If<int64_t>() || If<double>(); }

    // The value if it is of that kind, else null.
    template <class Kind>
    const Kind* If() const {
        return std::get_if<Kind>(&value);
    }

    // Null when this is no object or lacks the member.
    const Json* Find(std::string_view name) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

struct Json::Member {
    std::string name;
    Json value;
};

} // namespace Engine
