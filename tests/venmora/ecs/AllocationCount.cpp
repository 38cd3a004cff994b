/*
 * Counts the allocations of each thread through a sanitizer's hook where one is active, and
 * through replaced global operators new and delete elsewhere.
 */
#include "venmora/ecs/AllocationCount.h"

#include <cstdlib>
#include <new>

static thread_local size_t count = 0;

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// A sanitizer owns operator new, and calls this for every allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++count;
}
#else
void* operator new(size_t size) {
    ++count;
    // malloc may return null for size 0, which would pass for exhaustion, so one byte is requested
    // instead.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

size_t AllocationCount() {
    return count;
}
