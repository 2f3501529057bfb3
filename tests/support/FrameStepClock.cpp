#include "support/FrameStepClock.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDateTime>

namespace testsupport {

// An animation without an end that hands the time each tick moved it on to
// the product's clock.
class FrameStepClock::Ticks : public QAbstractAnimation {
public:
    explicit Ticks(platform::ManualClock& clock) : clock_(clock) {}

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int currentTime) override {
        const int step = currentTime - last_;
        last_ = currentTime;
        if (step > 0) {
            clock_.advance(platform::Milliseconds(step));
        }
    }

private:
    platform::ManualClock& clock_;
    int last_ = 0;
};

FrameStepClock::FrameStepClock()
    : clock_(QDateTime::currentDateTimeUtc()),
      before_(platform::Clock::shared()),
      ticks_(std::make_unique<Ticks>(clock_)) {
    platform::Clock::setShared(&clock_);
    ticks_->start();
    // Animations start through queued calls.
    QCoreApplication::sendPostedEvents();
}

FrameStepClock::~FrameStepClock() {
    ticks_->stop();
    platform::Clock::setShared(&before_);
}

}  // namespace testsupport
