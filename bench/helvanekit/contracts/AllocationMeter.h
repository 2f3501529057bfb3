#pragma once

#include <cstddef>

// Heap bytes in use and their peak, counted for every malloc of the process
// (Qt's containers included). The benchmark resets the peak before the work
// it measures and reads it after.
class AllocationMeter {
public:
    static std::size_t inUse();
    static std::size_t peak();
    // Starts a new peak from the bytes in use now.
    static void resetPeak();
};
