#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace testsupport {

bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    if (condition()) {
        return true;
    }
    // The loop runs the real event loop and looks at the condition after
    // every short slice; it waits on the work, not on a guess of its length.
    QDeadlineTimer timer(deadline);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    // A condition met for a moment (a spring passing its rest point) counts,
    // though the events handled after the quit may have moved past it.
    bool met = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        met = condition();
        if (met || timer.hasExpired()) {
            loop.quit();
        }
    });
    poll.start();
    loop.exec();
    return met || condition();
}

void drainEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace testsupport
