/*
 * Counts shown_ up to count_ on clock callbacks, each step planning the next. start() cancels an
 * earlier wait before planning its own, so two runs don't overlap, and stop() jumps to the end
 * only while a step is still waiting. The view follows through the change signals.
 */
#include "EntranceSequence.h"

#include <algorithm>

EntranceSequence::EntranceSequence(QObject* parent) : QObject(parent) {}

void EntranceSequence::setCount(int count) {
    count = std::max(0, count);
    if (count_ == count) {
        return;
    }
    // Compared with the old count, before it is overwritten: after a run has shown 3 of 3, a count
    // of 5 shows all 5 at once.
    const bool allShown = shown_ >= count_;
    count_ = count;
    emit countChanged();
    if (started_ && !pending_.isPending() && allShown) {
        setShown(count_);
    }
}

void EntranceSequence::setFirstDelay(int milliseconds) {
    if (firstDelay_ == milliseconds) {
        return;
    }
    firstDelay_ = milliseconds;
    emit delaysChanged();
}

void EntranceSequence::setNextDelay(int milliseconds) {
    if (nextDelay_ == milliseconds) {
        return;
    }
    nextDelay_ = milliseconds;
    emit delaysChanged();
}

void EntranceSequence::setShown(int shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
}

void EntranceSequence::start() {
    started_ = true;
    pending_.cancel();
    if (count_ == 0) {
        return;
    }
    pending_ = platform::Clock::shared().after(platform::Milliseconds(firstDelay_), this, [this] { showFrom(1); });
}

void EntranceSequence::stop() {
    if (!pending_.isPending()) {
        return;
    }
    pending_.cancel();
    setShown(count_);
}

void EntranceSequence::showFrom(int shown) {
    // The count may have shrunk during the wait.
    setShown(std::min(shown, count_));
    if (shown_ >= count_) {
        return;
    }
    pending_ =
        platform::Clock::shared().after(platform::Milliseconds(nextDelay_), this, [this] { showFrom(shown_ + 1); });
}
