#pragma once

#include <chrono>

class QQuickWindow;

namespace testsupport {

// Whether an animation, behaviour or transition runs or is about to start
// on the GUI thread's animation clock, in any window.
bool animationsRun();
// Whether nothing in the window is about to change what it draws: no
// animation, behaviour or transition running or about to start on the GUI
// thread's animation clock, no item waiting to be polished or handed to the
// render thread, no image or loader still loading.
bool sceneStill(QQuickWindow& window);

// Runs the event loop until the window is still and has swapped a frame
// synchronised after it came to rest (asked for once, so none is left
// pending for after the wait): that frame shows the last change. Stirring
// again in between starts the wait over; the frames' announcements queued
// to other counters are delivered before it ends. False when the window did
// not come to rest in time.
bool settle(QQuickWindow& window, std::chrono::milliseconds deadline = std::chrono::seconds(20));

}  // namespace testsupport
