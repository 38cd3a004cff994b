#pragma once

#include <string>

namespace Engine::Base64 {

std::string Encode(std::string_view bytes);
// White space is skipped. Throws on anything else that is not Base64.
std::string Decode(std::string_view text);

} // namespace Engine::Base64
