#include "Platform/input/SyntheticPointer.h"

#include "Platform/app/XcbRequests.h"
#include "Platform/input/SyntheticKeys.h"

#include <xcb/xtest.h>

namespace platform {

bool SyntheticPointer::moveTo(QPoint at) {
    if (!SyntheticKeys::allowed()) {
        return false;
    }
    xcb_connection_t* c = xcb::connection();
    // Detail 0: the place is absolute, on the root window given.
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, xcb::rootWindow(c), qint16(at.x()), qint16(at.y()),
                        0);
    xcb_flush(c);
    return true;
}

}  // namespace platform
