#include "Platform/input/SyntheticKeys.h"

#include "Platform/app/XcbRequests.h"
#include "Platform/input/KeyPositions.h"

#include <xcb/xtest.h>

namespace platform {

bool SyntheticKeys::allowed() {
    xcb_connection_t* c = xcb::connection();
    if (!c) {
        return false;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_test_id);
    return extension && extension->present;
}

bool SyntheticKeys::press(quint32 virtualKey) {
    const auto keycode = keypositions::x11Keycode(virtualKey);
    if (!keycode || !allowed()) {
        return false;
    }
    xcb_connection_t* c = xcb::connection();
    xcb_test_fake_input(c, XCB_KEY_PRESS, *keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, *keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    return true;
}

}  // namespace platform
