/*
 * Turns a pattern into pulses with start times, which Update plays as they fall due, so it has to
 * be called regularly.
 */
#include "engine/platform/Rumble.h"

#include <SDL.h>

namespace Engine {

struct Rumble::Motor {
    Motor() : hasSubsystem(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (hasSubsystem && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
        canRumble = haptic && SDL_HapticRumbleInit(haptic) == 0;
    }
    ~Motor() {
        if (haptic) SDL_HapticClose(haptic);
        if (hasSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool hasSubsystem;
    SDL_Haptic* haptic = nullptr;
    bool canRumble = false;
};

Rumble::Rumble() = default;
Rumble::~Rumble() = default;

void Rumble::Play(std::span<const int> pattern) {
    if (!motor) motor = std::make_unique<Motor>();
    if (!motor->canRumble) return;
    pulses.clear();
    uint64_t time = SDL_GetTicks64();
    // Odd entries are pulses: {0, 200, 100, 300} gives 200 ms at once and 300 ms starting 300 ms
    // from now.
    for (size_t i = 0; i < pattern.size(); time += pattern[i++])
        if (i % 2 == 1) pulses.push_back({time, pattern[i]});
    Update();
}

void Rumble::Update() {
    // Pulses are queued only once a motor can rumble, so motor is not null here.
    for (; !pulses.empty() && pulses.front().start <= SDL_GetTicks64(); pulses.pop_front())
        SDL_HapticRumblePlay(motor->haptic, 1, pulses.front().duration);
}

} // namespace Engine
