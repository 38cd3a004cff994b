#pragma once

#include <cstddef>

// How many allocations this thread has made; only differences mean anything.
size_t AllocationCount();
