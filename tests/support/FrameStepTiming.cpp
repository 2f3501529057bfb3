#include "support/FrameStepTiming.h"

#include <QtCore/private/qabstractanimation_p.h>

namespace testsupport {
namespace {

// Holders alive at once (a fixture's and a test's): the animation clock
// takes the real time back when the last one goes.
int frameStepHolders = 0;

}  // namespace

FrameStepTiming::FrameStepTiming() {
    if (frameStepHolders++ == 0) {
        QUnifiedTimer::instance(true)->setConsistentTiming(true);
    }
}

FrameStepTiming::~FrameStepTiming() {
    if (--frameStepHolders == 0) {
        QUnifiedTimer::instance(true)->setConsistentTiming(false);
    }
}

}  // namespace testsupport
