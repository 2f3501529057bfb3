#include "Platform/app/DisplaySession.h"

#include <xcb/xcb.h>

namespace platform {

std::optional<QString> DisplaySession::problem() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        return std::nullopt;
    }
    const QString needed = QStringLiteral("Tavro needs an X11 or XWayland session.");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return needed;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reached) {
        return needed + QStringLiteral(" The display ") + qEnvironmentVariable("DISPLAY") +
               QStringLiteral(" doesn't answer.");
    }
    return std::nullopt;
}

}  // namespace platform
