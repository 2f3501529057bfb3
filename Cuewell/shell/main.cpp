#include "Cuewell/ai/AgentLeftovers.h"
#include "Cuewell/ai/LoginEnvironment.h"
#include "Cuewell/harness/ConsoleRun.h"
#include "Cuewell/harness/HarnessHome.h"
#include "Cuewell/harness/ModeTables.h"
#include "Cuewell/shell/Brand.h"
#include "Cuewell/shell/OldName.h"
#include "Cuewell/shell/ShellHooks.h"
#include "Cuewell/shell/ShellTexts.h"
#include "Cuewell/shell/views/AppDelegate.h"
#include "HelvaneUI/foundation/ControlStyle.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "Platform/app/DisplaySession.h"
#include "Platform/app/FramePacing.h"
#include "Platform/app/QuickRenderer.h"
#include "Platform/app/SingleInstance.h"
#include "Platform/app/StatusItem.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/images/QtImageCodec.h"
#include "Platform/log/AppLog.h"
#include "Platform/log/LogRouting.h"
#include "Platform/places/LaunchFolder.h"
#include "Platform/places/Places.h"
#include "Platform/process/ProcessHygiene.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QQmlEngineExtensionPlugin>
#include <QScopeGuard>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(CuewellPlugin)
Q_IMPORT_QML_PLUGIN(HelvaneUIPlugin)

int main(int argc, char* argv[]) {
    // Files the program carries are reached through its folder as it was at
    // the start: an update may replace the installed tree while it runs.
    platform::LaunchFolder::hold();
    platform::installProcessHygiene();
    // Development builds keep their data, state and caches apart from the
    // shipped application's.
    platform::Places::setProductFolder(Brand::folder());

    // A run of the built-in harness keeps its files in a home of its own,
    // made before any setting is read; its console modes take over the
    // process before any application exists.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto consoleMode = ModeTables::console(environment);
    const bool harnessRun = consoleMode || ModeTables::inApp(environment);
    const bool picturesRun = ModeTables::drawsPictures(environment);
    if (harnessRun) {
        const auto start = picturesRun ? HarnessHome::Start::empty : HarnessHome::Start::fromUsersSettings;
        if (const auto home = HarnessHome::enter(environment, start); !home.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(home.error().message));
            return 1;
        }
    }
    // The harness home goes when the program ends, after everything that
    // writes into it.
    const auto harnessHomeGone = qScopeGuard([] { HarnessHome::leave(); });
    // Data kept under an earlier name moves before anything of this start
    // (the log, the instance's lock) makes a folder of the current name,
    // which would keep it where it was.
    if (!harnessRun) {
        OldName::moveFolders(Brand::identifier());
    }
    platform::routeMessagesToLog();
    // Pictures are decoded and drawn by the GUI library for every mode.
    platform::installImageCodec(std::make_shared<platform::QtImageCodec>());
    if (consoleMode) {
        return ConsoleRun::run(*consoleMode, argc, argv, environment, &ShellHooks::install);
    }

    // Pictures of the views are drawn without a display, by the renderer
    // that draws them in the render tests.
    if (picturesRun) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) {
            qputenv("QT_QUICK_BACKEND", "software");
        }
        // The screens are pictured at two pixels per point; the icon set
        // draws its own pixels.
        if (const auto mode = ModeTables::inApp(environment); mode && mode->mode == ModeTables::InAppMode::snapshots) {
            qputenv("QT_SCALE_FACTOR", "2");
        }
    }
    // Panels at the top centre, the global pointer and the input shapes need
    // X11; on a Wayland desktop the program runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    if (const auto problem = platform::DisplaySession::problem()) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 1;
    }
    // Words that come into the panel are drawn without a gathering wait.
    platform::FramePacing::drawChangesPromptly();

    QApplication application(argc, argv);
    // The child that names the OpenGL driver for the renderer's choice.
    if (const auto probed = platform::QuickRenderer::probeIfAsked(argc, argv)) {
        return *probed;
    }
    // The settings changed in the last turn of the event loop are not in
    // their file yet.
    platform::DisplaySession::quitWhenDisplayGoes([] { platform::Defaults::standard().flush(); });
    QApplication::setApplicationName(shelltexts::productName());
    QApplication::setApplicationVersion(Brand::version());
    QApplication::setQuitOnLastWindowClosed(false);

    // One instance per user session: a second start asks the first to open.
    // A harness run takes no part, so a running Tavro is never asked.
    std::optional<platform::SingleInstance> instance;
    if (!harnessRun) {
        const auto instanceFolder = platform::SingleInstance::folderFor();
        if (!instanceFolder.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(instanceFolder.error().message));
            return 1;
        }
        instance.emplace(instanceFolder.value());
        switch (instance->claim()) {
        case platform::SingleInstance::Claim::first:
            break;
        case platform::SingleInstance::Claim::forwarded:
            std::fprintf(stderr, "%s\n", qPrintable(shelltexts::alreadyRunning()));
            return 0;
        case platform::SingleInstance::Claim::unanswered:
            std::fprintf(stderr, "%s\n", qPrintable(shelltexts::runningButSilent()));
            return 1;
        case platform::SingleInstance::Claim::refused:
            std::fprintf(stderr, "%s\n", qPrintable(shelltexts::noPrivateInstanceFolder(instanceFolder.value())));
            return 1;
        }
    }

    // Before the first window (and only in the start that draws): OpenGL,
    // or the software renderer where OpenGL itself would draw on the
    // processor; the screen film reads its frames back from OpenGL.
    const auto inAppMode = ModeTables::inApp(environment);
    platform::QuickRenderer::choose(inAppMode && inAppMode->mode == ModeTables::InAppMode::screenFilm);
    platform::quitOnTerminationSignals(application);
    // The agents need the login shell's search path; learn it while the
    // user is still looking at the menu.
    LoginEnvironment::start();
    // A crash may have left the agents' rules files and sign-in folders; a
    // harness run starts in a fresh home and leaves the user's alone.
    if (!harnessRun) {
        AgentLeftovers::sweep();
    }
    if (const auto fonts = Fonts::loadBundledFamily(); !fonts.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(fonts.error().message));
    }
    controlstyle::use();

    // The prompter takes its call languages from the hooks when it is made,
    // so they are in place before the delegate makes it; the launch sets the
    // same values again as its first step.
    AppDelegate::installHooks();
    AppDelegate delegate(platform::Defaults::standard());
    if (instance) {
        QObject::connect(&*instance, &platform::SingleInstance::reopenRequested, &delegate, &AppDelegate::reopen);
    }
    QObject::connect(&application, &QApplication::aboutToQuit, &delegate, &AppDelegate::willTerminate);
    // The launch runs once the event loop turns, as a started application.
    QTimer::singleShot(0, &delegate, [&delegate, environment] { delegate.launch(environment); });
    if (!picturesRun && !platform::StatusItem::desktopHasTray()) {
        std::fprintf(stderr, "%s\n", qPrintable(shelltexts::noTrayNotice()));
    }
    const int exitCode = application.exec();
    // Entries are written on a worker thread; the last ones must reach the
    // file before the process ends.
    AppLog::flush();
    return exitCode;
}
