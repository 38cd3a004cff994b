/*
 * Declares the audio registration against a forward-declared registry, sparing includers its
 * header.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

} // namespace Engine
