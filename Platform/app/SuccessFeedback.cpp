/*
 * Keeps one callback for the whole process in a function-local static, replaced by setHook() and
 * run by play() unless empty.
 */
#include "Platform/app/SuccessFeedback.h"

#include <utility>

namespace platform {

namespace {

SuccessFeedback::Hook& hook() {
    static SuccessFeedback::Hook installed;
    return installed;
}

}  // namespace

void SuccessFeedback::setHook(Hook hook) {
    platform::hook() = std::move(hook);
}

void SuccessFeedback::play() {
    if (const Hook& installed = hook()) {
        installed();
    }
}

}  // namespace platform
