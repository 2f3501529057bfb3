#pragma once

#include "Cuewell/ai/PrompterHost.h"

#include <QCoro/QCoroTask>

// The screen looks of the call session as the desktop gives them: the whole
// screen without the program's windows, 1,280 pixels wide, with its grey
// thumbnail and a JPEG of quality 60, read and encoded on worker threads.
class ScreenGrab {
public:
    static QCoro::Task<platform::Result<PrompterHost::ScreenLook>> take();
};
