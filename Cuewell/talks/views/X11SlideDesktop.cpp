#include "Cuewell/talks/views/X11SlideDesktop.h"

#include "Platform/desktop/ActiveWindow.h"
#include "Platform/input/SyntheticKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>

namespace {

// Virtual key code of the right arrow key.
constexpr quint32 rightArrow = 124;

}  // namespace

std::optional<quint32> X11SlideDesktop::activeWindow() {
    return platform::ActiveWindow::window();
}

bool X11SlideDesktop::ours(quint32 window) {
    const auto windows = QGuiApplication::allWindows();
    const bool own = std::any_of(windows.begin(), windows.end(), [window](const QWindow* each) {
        return each->handle() != nullptr && each->winId() == window;
    });
    return own || platform::ActiveWindow::pid(window) == QCoreApplication::applicationPid();
}

QString X11SlideDesktop::appName(quint32 window) {
    const QString appClass = platform::ActiveWindow::appClass(window);
    if (!appClass.isEmpty()) {
        return appClass;
    }
    const auto pid = platform::ActiveWindow::pid(window);
    if (!pid) {
        return {};
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(*pid));
    if (!comm.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

bool X11SlideDesktop::allowed() {
    return platform::SyntheticKeys::allowed();
}

void X11SlideDesktop::pressNext() {
    platform::SyntheticKeys::press(rightArrow);
}
