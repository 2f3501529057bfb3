/*
 * Plays the reveal as a chain of single timers: `start` counts the words and hides them, and
 * `next` shows a few more and schedules itself until the count is reached.
 */
#include "RevealSequence.h"

#include "RevealWords.h"

#include <algorithm>

RevealSequence::RevealSequence(QObject* parent) : QObject(parent) {}

void RevealSequence::setText(const QString& text) {
    if (text_ == text) {
        return;
    }
    stop();
    text_ = text;
    emit textChanged();
    // A changed text shows whole; the reveal has had its one run.
    shown_ = whole;
    // Sent directly because `setShown` stays silent when the count is already `whole`, and
    // `visibleText` would then keep the old text.
    emit shownChanged();
}

void RevealSequence::setStill(bool still) {
    if (still_ == still) {
        return;
    }
    still_ = still;
    if (still_) {
        stop();
    }
    emit stillChanged();
}

QString RevealSequence::visibleText() const {
    return revealwords::visible(text_, shown_);
}

void RevealSequence::start() {
    if (still_ || ran_) {
        return;
    }
    count_ = int(revealwords::words(text_).size());
    // Returns before `ran_` is set, so a short text does not use up the one run.
    if (count_ < revealwords::leastWords) {
        return;
    }
    ran_ = true;
    setShown(0);
    next();
}

void RevealSequence::stop() {
    if (!pending_.isPending()) {
        return;
    }
    pending_.cancel();
    setShown(count_);
}

void RevealSequence::next() {
    if (shown_ >= count_) {
        return;
    }
    pending_ = platform::Clock::shared().after(interval, this, [this] {
        setShown(std::min(shown_ + revealwords::step(count_), count_));
        next();
    });
}

void RevealSequence::setShown(int shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
}
