/*
 * Copies what was learnt out, or replaces it whole, under one lock, so mean, sum and frame count
 * stay together.
 */
#include "Platform/speech/HeardSound.h"

#include <utility>

namespace platform {

HeardSound::Learnt HeardSound::learnt() const {
    std::lock_guard guard(mutex_);
    return learnt_;
}

void HeardSound::remember(Learnt learnt) {
    std::lock_guard guard(mutex_);
    learnt_ = std::move(learnt);
}

}  // namespace platform
