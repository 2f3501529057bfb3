#include "Cuewell/harness/CatchUp.h"

namespace catchup {

QCoro::Task<> heardThrough(std::function<platform::Seconds()> backlog, SoundFeeds sounds, SoundFeeds::Feed feed) {
    // Everything older than the near-silence just fed is heard through once
    // no more than that is left.
    platform::Seconds fed{0};
    do {
        co_await sounds.quiet(catchUpStep, feed);
        fed += catchUpStep;
    } while (backlog() > catchUpStep && fed < catchUpAtMost);
    co_await sounds.quiet(catchUpStep, feed);
}

}  // namespace catchup
