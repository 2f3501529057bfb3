/*
 * Opens the installed Antigravity app, or its download page if none is found, then looks for the
 * token file at regular intervals. start() returns at once, and the timer's callback carries all
 * that the wait needs.
 */
#include "Cuewell/ai/AISignIn.h"

#include "Platform/places/Places.h"
#include "Platform/workspace/Workspace.h"

#include <QCoreApplication>
#include <QFileInfo>

QStringList AISignIn::applicationIds() {
    return {QStringLiteral("com.google.antigravity"), QStringLiteral("antigravity")};
}

QUrl AISignIn::downloadPage() {
    return QUrl(QStringLiteral("https://antigravity.google/download"));
}

QString AISignIn::tokenFile() {
    return platform::Places::userHome() + QStringLiteral("/.gemini/antigravity-cli/antigravity-oauth-token");
}

void AISignIn::start(ProviderKind, Done done) {
    if (const auto entry = platform::Workspace::application(applicationIds())) {
        platform::Workspace::launch(*entry);
    } else {
        platform::Workspace::open(downloadPage());
    }

    // The wait belongs to no caller: it lives with the application until it
    // has answered.
    auto* waiter = new QObject(QCoreApplication::instance());
    // Shared with the callback, so that it can cancel the timer that runs it.
    auto work = std::make_shared<platform::ScheduledWork>();
    auto checked = std::make_shared<int>(0);
    *work = platform::Clock::shared().every(pause, waiter, [waiter, work, checked, done = std::move(done)] {
        ++*checked;
        const bool signedIn = QFileInfo::exists(tokenFile());
        // The file is looked for before the count is judged: one that appears just before check
        // 180 is still a success.
        if (!signedIn && *checked < checks) {
            return;
        }
        work->cancel();
        waiter->deleteLater();
        if (done) {
            done(signedIn,
                 signedIn ? QString()
                          : QStringLiteral("Gemini isn't signed in yet. Sign in in Antigravity, then press Start."));
        }
    });
}
