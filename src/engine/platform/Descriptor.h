#pragma once

#include <unistd.h>

#include <utility>

namespace Engine {

// Owns a file descriptor of the system, and closes it whatever happens.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int Get() const { return number; }
    // False, with errno set, when closing failed.
    bool Close() { return close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

} // namespace Engine
