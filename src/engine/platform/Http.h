#pragma once

#include "engine/base/Task.h"

#include <chrono>
#include <string>

namespace Engine::Http {

struct Limits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    size_t bytes = size_t{16} << 20;
};

// The body at an http or https address, fetched on another thread. Throws when there is no connection, the certificate
// does not verify, the status is no success or a limit is passed. Dropping the task aborts the request.
Task<std::string> Get(std::string url, Limits limits = {});

// The text as one part of an address: all but letters, digits and -._~ is percent-encoded.
std::string Escape(std::string_view text);

} // namespace Engine::Http
