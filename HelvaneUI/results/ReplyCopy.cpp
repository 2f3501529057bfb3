/*
 * Puts text on the clipboard and raises a flag that work scheduled on the shared clock lowers
 * again.
 */
#include "HelvaneUI/results/ReplyCopy.h"

#include "Platform/app/Pasteboard.h"

ReplyCopy::ReplyCopy(QObject* parent) : QObject(parent) {}

void ReplyCopy::copy(const QString& text) {
    platform::Pasteboard::setText(text);
    setCopied(true);
    // Without this the earlier press's timer could end the new confirmation early: after presses
    // at 0 and 1.0 s the flag falls at 2.4 s, not 1.4 s.
    reset_.cancel();
    reset_ = platform::Clock::shared().after(confirmation, this, [this] { setCopied(false); });
}

void ReplyCopy::forget() {
    reset_.cancel();
    setCopied(false);
}

void ReplyCopy::setCopied(bool copied) {
    if (copied_ != copied) {
        copied_ = copied;
        emit copiedChanged();
    }
}
