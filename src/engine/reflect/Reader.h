#pragma once

#include "engine/base/Color.h"
#include "engine/base/Error.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Type.h"

namespace Engine {

// Keeps the place while a JSON document is read into objects, so that an error names the file and the member.
class Reader {
public:
    // What a reader throws about the document, as against a fault in the code that reads it.
    class Failure : public Error {
    public:
        using Error::Error;
    };

    enum class Mode {
        Content, // strict: whatever is unknown or dangling is an error
        Save,    // unknown members are passed over; unknown types and references read as empty; what cannot be read
                 // costs only its own member or element
    };

    // Reading is inside that member or element for as long as this lives.
    class [[nodiscard]] Inside {
    public:
        Inside(Reader& reader, std::variant<std::string_view, size_t> step) : reader(reader) {
            reader.path.push_back(step);
        }
        Inside(const Inside&) = delete;
        ~Inside() { reader.path.pop_back(); }

    private:
        Reader& reader;
    };

    Reader(std::string file, Mode mode) : file(std::move(file)), mode(mode) {}
    virtual ~Reader() = default;

    bool IsStrict() const { return mode == Mode::Content; }

    // Throws a Failure, "file: path.to[2].member: message".
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        FailHere(fmt::format(format, std::forward<Args>(args)...));
    }

    // Each throws when the value is of another kind.
    bool Bool(const Json& json) const;
    int64_t Integer(const Json& json) const;
    float Number(const Json& json) const;
    const std::string& String(const Json& json) const;
    const Json::Array& Array(const Json& json) const;
    const Json::Object& Object(const Json& json) const;

    // Reads one member or element. In a save, what cannot be read is noted with its place and left as it was, and
    // the reading goes on; in content it ends the reading. Any other exception is a fault of the code and goes on up.
    template <class Function>
    void Salvage(Function&& read) {
        if (IsStrict()) return read();
        try {
            read();
        } catch (const Failure& failure) {
            faults.emplace_back(failure.what());
        }
    }
    // What Salvage passed over, in the order it was met.
    const std::vector<std::string>& Faults() const { return faults; }

    // The concrete class of that short or full name, which must derive from `base`. Null on a miss in a save.
    const Type* ConcreteType(std::string_view name, TypeId base) const;

    // What only content can name. These throw unless a subclass knows better.
    virtual Instance FindInScene(const std::string& objectPath, TypeId type);
    virtual Color FindColor(std::string_view name);

protected:
    std::string file;
    std::vector<std::variant<std::string_view, size_t>> path;

private:
    [[noreturn]] void FailHere(const std::string& message) const;

    Mode mode;
    std::vector<std::string> faults;
};

} // namespace Engine
