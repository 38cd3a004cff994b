/*
 * Records bare return addresses and turns them into names, files and lines only in ToString.
 */
#include "engine/base/StackTrace.h"

#include <backward.hpp>
#include <fmt/core.h>

#include <filesystem>

namespace Engine {

StackTrace StackTrace::Capture() {
    constexpr size_t MaxDepth = 32;
    backward::StackTrace calls;
    // Starting from the return address leaves Capture itself out of the trace.
    calls.load_from(__builtin_return_address(0), MaxDepth);
    StackTrace trace;
    for (size_t i = 0; i < calls.size(); ++i) trace.addresses.push_back(calls[i].addr);
    return trace;
}

std::string StackTrace::ToString() const {
    if (addresses.empty()) return {};
    // Reading the debug information is slow, and it is the same for the whole process.
    static backward::TraceResolver resolver;
    std::string text;
    for (void* address : addresses) {
        const backward::ResolvedTrace call = resolver.resolve(backward::Trace(address, 0));
        // Nameless and std:: calls are skipped, so the text may have fewer lines than there are
        // addresses.
        if (call.object_function.empty() || call.object_function.starts_with("std::")) continue;
        // With inlining, call.source lies in the innermost inlined function; the last inliner is
        // the place within object_function, the name printed here.
        const auto& source = call.inliners.empty() ? call.source : call.inliners.back();
        text += call.object_function;
        if (source.line != 0)
            text += fmt::format(" ({}:{})", std::filesystem::path(source.filename).filename().string(), source.line);
        text += '\n';
    }
    return text;
}

} // namespace Engine
