#pragma once

#include <string>
#include <vector>

namespace Engine {

// The calls that led to a point. Cheap to take; names are looked up only when it is printed.
class StackTrace {
public:
    static StackTrace Capture();

    // One line a call, innermost first: the function, and its file and line where they are known.
    std::string ToString() const;

private:
    std::vector<void*> addresses;
};

} // namespace Engine
