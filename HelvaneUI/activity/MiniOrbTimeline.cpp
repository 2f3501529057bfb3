/*
 * Runs one repeating tick for the members of a window and sends them all the same time. join
 * starts the clock work unless it is pending, leave cancels it with the last member, and a later
 * join starts it again.
 */
#include "HelvaneUI/activity/MiniOrbTimeline.h"

#include <QQuickWindow>
#include <QTimeZone>

namespace {

const char* const timelineName = "miniOrbTimeline";

}  // namespace

MiniOrbTimeline* MiniOrbTimeline::of(QQuickWindow* window) {
    auto* timeline = window->findChild<MiniOrbTimeline*>(QString::fromLatin1(timelineName), Qt::FindDirectChildrenOnly);
    if (!timeline) {
        timeline = new MiniOrbTimeline(window);
        // The name is the key of the lookup above; without it each call would make another
        // timeline.
        timeline->setObjectName(QString::fromLatin1(timelineName));
    }
    return timeline;
}

double MiniOrbTimeline::secondsNow() {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return double(reference.msecsTo(platform::Clock::shared().now())) / 1000;
}

MiniOrbTimeline::MiniOrbTimeline(QObject* parent) : QObject(parent) {}

MiniOrbTimeline::~MiniOrbTimeline() {
    work_.cancel();
}

void MiniOrbTimeline::join(const QObject* member) {
    // Membership is a set, so joining twice counts once and a single leave undoes it.
    members_.insert(member);
    if (!work_.isPending()) {
        work_ = platform::Clock::shared().every(interval, this, [this] {
            ++ticks_;
            emit ticked(secondsNow());
        });
    }
}

void MiniOrbTimeline::leave(const QObject* member) {
    members_.remove(member);
    if (members_.isEmpty()) {
        work_.cancel();
    }
}
