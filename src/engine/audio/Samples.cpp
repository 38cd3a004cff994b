#include "engine/audio/Samples.h"

namespace Engine {

void Samples::DecodeNow() {
    chunk.reset(Mix_LoadWAV(path.c_str()));
    if (!chunk) error = Mix_GetError(); // SDL keeps the error of each thread apart
    decoding.set_value();
}

} // namespace Engine
