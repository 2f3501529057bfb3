#pragma once

#include "Platform/clock/ManualClock.h"

namespace testsupport {

// Installs a ManualClock as the product's shared clock for as long as it
// lives; tests advance it instead of sleeping.
class FakeClock : public platform::ManualClock {
public:
    FakeClock() { platform::Clock::setShared(this); }
    ~FakeClock() override { platform::Clock::setShared(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
};

}  // namespace testsupport
