#include "Cuewell/harness/CatchUp.h"

#include "Cuewell/hearing/Hearing.h"

namespace catchup {

QCoro::Task<> heardThrough(std::function<platform::Seconds()> backlog, decltype(SoundFeeds::quiet) quiet,
                           SoundFeeds::Feed feed) {
    // Everything older than the near-silence just fed is heard through once
    // no more than that is left.
    platform::Seconds fed{0};
    do {
        co_await quiet(catchUpStep, feed);
        fed += catchUpStep;
    } while (backlog() > catchUpStep && fed < Hearing::longestCatchUp);
    co_await quiet(catchUpStep, feed);
}

}  // namespace catchup
