#pragma once

#include <functional>

namespace platform {

// What a phone plays as its success haptic. A desktop has no haptic
// actuator, so this is a hook a host may fill (a flash, a sound); until it
// does, playing it does nothing. GUI thread only.
class SuccessFeedback {
public:
    using Hook = std::function<void()>;

    // An empty hook plays nothing again.
    static void setHook(Hook hook);
    static void play();
};

}  // namespace platform
