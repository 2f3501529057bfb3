#include "Platform/app/DisplaySession.h"

#include "Platform/log/AppLog.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

QtMessageHandler handlerBeforeDisplayWatch = nullptr;
// Run on the GUI thread: Qt meets the broken connection in its event loop.
std::function<void()> lastWorkBeforeQuitting;

void endWhenDisplayWent(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (handlerBeforeDisplayWatch) {
        handlerBeforeDisplayWatch(type, context, message);
    }
    // Qt's own words when its connection to the X server breaks.
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("The X11 connection broke"))) {
        return;
    }
    const QString line = QStringLiteral("The display went away (its X server ended), so Tavro quits.");
    AppLog::info(line);
    // Taken, so that a message the work logs does not start it again.
    if (const std::function<void()> work = std::exchange(lastWorkBeforeQuitting, nullptr)) {
        work();
    }
    AppLog::flush();
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

void DisplaySession::quitWhenDisplayGoes(std::function<void()> lastWork) {
    lastWorkBeforeQuitting = std::move(lastWork);
    handlerBeforeDisplayWatch = qInstallMessageHandler(endWhenDisplayWent);
}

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
