#pragma once

#include "Cuewell/harness/SoundFeeds.h"

#include <QCoro/QCoroTask>

#include <functional>

// After a recording fed to a listener, near-silence (`quiet`, as the sound
// feeds give it) goes on while the listener's recogniser is still behind the
// sound (a busy computer), at most `Hearing::longestCatchUp`, then for one
// step more so the results on their way reach the listener: what a step
// reports next is what was heard of the recording, not how busy the
// computer was. `backlog` gives the seconds of sound the recogniser has not
// heard through; it is read on the GUI thread.
namespace catchup {

inline constexpr platform::Seconds catchUpStep{0.1};

QCoro::Task<> heardThrough(std::function<platform::Seconds()> backlog, decltype(SoundFeeds::quiet) quiet,
                           SoundFeeds::Feed feed);

}  // namespace catchup
