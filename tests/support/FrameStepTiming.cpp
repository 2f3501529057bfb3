#include "support/FrameStepTiming.h"

#include <QtCore/private/qabstractanimation_p.h>

namespace testsupport {

FrameStepTiming::FrameStepTiming() {
    QUnifiedTimer::instance(true)->setConsistentTiming(true);
}

FrameStepTiming::~FrameStepTiming() {
    QUnifiedTimer::instance(true)->setConsistentTiming(false);
}

}  // namespace testsupport
