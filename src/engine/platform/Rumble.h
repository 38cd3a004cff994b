#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>

namespace Engine {

// Plays patterns on the first vibrator that SDL finds, if there is one.
class Rumble {
public:
    Rumble();
    ~Rumble();

    // Milliseconds off and on in turn.
    void Play(std::span<const int> pattern);
    // Starts the pulse that is due.
    void Update();

private:
    struct Motor;
    struct Pulse {
        uint64_t start;
        int duration;
    };

    std::unique_ptr<Motor> motor; // looked for on first use
    std::deque<Pulse> pulses;
};

} // namespace Engine
