#pragma once

#include "Cuewell/harness/SoundFeeds.h"

#include <QCoro/QCoroTask>

#include <functional>

// After a recording fed to a listener, near-silence (`quiet`, as the sound
// feeds give it) goes on, a step at a time as a microphone would give it,
// until the listener has heard through everything but the newest step and
// its words have reached whoever follows them (`heard`, given the newest
// step's length; read on the GUI thread), at most for
// `Hearing::longestCatchUp`: what a step reports next is what was heard of
// the recording, not how busy the computer was.
namespace catchup {

inline constexpr platform::Seconds catchUpStep{0.1};

QCoro::Task<> heardThrough(std::function<bool(platform::Seconds newest)> heard, decltype(SoundFeeds::quiet) quiet,
                           SoundFeeds::Feed feed);

}  // namespace catchup
