/*
 * Sets up a console process in a fixed order and starts the chosen mode from its event loop. The
 * application object comes first, then the output buffering, the hooks and the provider hosts, so
 * all of these are in place before `start` picks the mode's work.
 */
#include "Cuewell/harness/ConsoleRun.h"

#include "Cuewell/ai/LocalProviderHosts.h"
#include "Cuewell/harness/ConnectionCheck.h"
#include "Cuewell/harness/HarnessHome.h"
#include "Cuewell/harness/HearFile.h"
#include "Cuewell/harness/SignInCheck.h"
#include "Cuewell/harness/SpeechPermissionCheck.h"
#include "Cuewell/harness/StyleChecks.h"
#include "Cuewell/hearing/ElevenLabsHost.h"
#include "Platform/process/ProcessHygiene.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

void start(const ModeTables::ConsoleChoice& choice, const QProcessEnvironment& environment) {
    using Mode = ModeTables::ConsoleMode;
    switch (choice.mode) {
    case Mode::connectionCheck:
        // The returned task is dropped: a QCoro task starts at once and carries on from the event
        // loop after its handle is gone.
        ConnectionCheck::run();
        return;
    case Mode::signInCheck:
        SignInCheck::run(HarnessHome::path().value_or(QString()));
        return;
    case Mode::speechPermissionCheck:
        SpeechPermissionCheck::run();
        return;
    case Mode::transcriptStyleCheck:
        // `value(0)` gives an empty entry when no language was chosen, where indexing would fail.
        StyleChecks::transcript(choice.text, choice.languages.value(0));
        return;
    case Mode::soundFileStyleCheck:
        StyleChecks::soundFile(choice.path, choice.languages.value(0));
        return;
    case Mode::soundFileTranscription:
        hearFile(choice.path, choice.languages, environment);
        return;
    }
}

}  // namespace

int ConsoleRun::run(const ModeTables::ConsoleChoice& choice, int argc, char* argv[],
                    const QProcessEnvironment& environment, const std::function<void()>& fillHooks) {
    QCoreApplication application(argc, argv);
    platform::quitOnTerminationSignals(application);
    if (choice.preparation.unbuffered) {
        // Buffering can only be set before anything is written to the stream, so this comes ahead
        // of the hooks and the mode. Each line then reaches a pipe at once.
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    if (choice.preparation.fillsHooks && fillHooks) {
        fillHooks();
    }
    LocalProviderHosts::apply(environment);
    ElevenLabsHost::apply(environment);
    // The mode starts once the event loop turns, as work on the main thread.
    QTimer::singleShot(0, &application, [choice, environment] { start(choice, environment); });
    return QCoreApplication::exec();
}
