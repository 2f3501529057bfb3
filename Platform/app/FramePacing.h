#pragma once

namespace platform {

// When a window's picture reaches the screen after a change. Qt's X11
// windows hold every change back for 5 ms before drawing it, to gather
// changes that come close together; the prompter's panel shows words as they
// come, and that wait is a third of a frame on top of the drawing. Changes
// made in one turn of the event loop are still drawn together, and animated
// frames keep the render loop's own pace.
class FramePacing {
public:
    // Draws a change at the next turn of the event loop, unless the
    // environment already names its own wait. Called before the application
    // object is built: Qt reads the wait once, at the first change.
    static void drawChangesPromptly();
};

}  // namespace platform
