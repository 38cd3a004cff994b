#pragma once

namespace Borvale {

// What sounds wait for while the music decodes on the device's thread, in milliseconds.
struct SoundWaits {
    // The longest that playing a clip already decoded took.
    double playMax;
    // The longest time between the mixing of two buffers, and the usual time: that of one buffer.
    double mixGapMax;
    double mixGapMedian;
};

// Over a few decodings of the music, while a clip is played every few milliseconds.
SoundWaits MeasureSoundWaits();

} // namespace Borvale
