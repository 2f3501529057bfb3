/*
 * Feeds at least one step before asking `heard`, and measures the limit by the sound fed, not by
 * the time that passed.
 */
#include "Cuewell/harness/CatchUp.h"

#include "Cuewell/hearing/Hearing.h"

namespace catchup {

QCoro::Task<> heardThrough(std::function<bool(platform::Seconds newest)> heard, decltype(SoundFeeds::quiet) quiet,
                           SoundFeeds::Feed feed) {
    platform::Seconds fed{0};
    do {
        co_await quiet(catchUpStep, feed);
        fed += catchUpStep;
    } while (!heard(catchUpStep) && fed < Hearing::longestCatchUp);
}

}  // namespace catchup
