#pragma once

#include <QObject>

class QQuickWindow;

namespace testsupport {

// Counts the frames a window swaps while it lives. The render thread's
// announcements reach the count as calls queued to this object, on the
// test's thread; those not delivered yet go with it, so none can reach a
// count that is gone.
class FrameCount : public QObject {
public:
    explicit FrameCount(QQuickWindow& window);

    int frames() const { return frames_; }

private:
    int frames_ = 0;
};

// Asks the window for frames until `count` more were drawn; false when they
// did not come in time.
bool drawFrames(QQuickWindow& window, int count);

}  // namespace testsupport
