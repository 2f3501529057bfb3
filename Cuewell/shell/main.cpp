#include "Cuewell/ai/AgentLeftovers.h"
#include "Cuewell/ai/LoginEnvironment.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/views/NotchPanel.h"
#include "Cuewell/prompter/views/ScreenGrab.h"
#include "Cuewell/shell/Brand.h"
#include "Cuewell/shell/views/ShellTexts.h"
#include "Cuewell/shell/views/StatusMenu.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/app/DisplaySession.h"
#include "Platform/app/StatusItem.h"
#include "Platform/log/AppLog.h"
#include "Platform/log/LogRouting.h"
#include "Platform/places/Places.h"
#include "Platform/process/ProcessHygiene.h"

#include <QApplication>
#include <QQmlEngineExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(CuewellPlugin)
Q_IMPORT_QML_PLUGIN(HelvaneUIPlugin)

int main(int argc, char* argv[]) {
    platform::installProcessHygiene();
    // Development builds keep their data, state and caches apart from the
    // shipped application's.
    platform::Places::setProductFolder(Brand::folder());
    platform::routeMessagesToLog();
    // Panels at the top centre, the global pointer and the input shapes need
    // X11; on a Wayland desktop the program runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    if (const auto problem = platform::DisplaySession::problem()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(ShellTexts::productName());
    QApplication::setQuitOnLastWindowClosed(false);
    platform::quitOnTerminationSignals(application);
    // The agents need the login shell's search path; learn it while the
    // user is still looking at the menu.
    LoginEnvironment::start();
    // A crash may have left the agents' rules files and sign-in folders.
    AgentLeftovers::sweep();
    PrompterHost::makePanel = &NotchPanel::make;
    PrompterHost::grabScreen = [] { return ScreenGrab::take(); };
    if (const auto fonts = Fonts::loadBundledFamily(); !fonts.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(fonts.error().message));
    }

    StatusMenu statusMenu;
    QObject::connect(&statusMenu, &StatusMenu::quitRequested, &application, &QApplication::quit);
    statusMenu.show();
    if (!platform::StatusItem::desktopHasTray()) {
        std::fprintf(stderr, "%s\n", qPrintable(ShellTexts::noTrayNotice()));
    }
    const int exitCode = application.exec();
    // Entries are written on a worker thread; the last ones must reach the
    // file before the process ends.
    AppLog::flush();
    return exitCode;
}
