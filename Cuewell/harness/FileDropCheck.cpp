/*
 * Opens the prompter's panel, leaves it open for a fixed time, then reports the files and texts it
 * holds and asks the application to end.
 */
#include "Cuewell/harness/FileDropCheck.h"

#include "Cuewell/harness/Printed.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/clock/Clock.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QString FileDropCheck::line(const QList<QUrl>& files, const QString& script, const QString& brief) {
    // The names in the list's debug form, so a quotation mark in one reads
    // back.
    QStringList names;
    // Names without their folders, so two files of the same name from different places look alike
    // in the line.
    for (const QUrl& file : files) {
        names.append(printed::debug(file.fileName()));
    }
    return u"files: ["_s + names.join(u", "_s) + u']' + u" | text: "_s + script + u" | brief: "_s + brief;
}

void FileDropCheck::prepare(Prompter& prompter, const QString& mode) {
    if (const std::optional<PrompterMode> chosen = promptersets::modeFromRawValue(mode)) {
        prompter.setMode(*chosen);
    }
    prompter.show();
}

QCoro::Task<> FileDropCheck::run(Prompter& prompter, std::function<void(const QString&)> say,
                                 std::function<void()> terminate) {
    const QPointer<Prompter> alive(&prompter);
    co_await platform::Clock::shared().sleep(dropTime);
    // A prompter that went away during the wait ends the check without a line and without asking
    // the application to end.
    if (!alive) {
        co_return;
    }
    say(line(prompter.context(), prompter.script(), prompter.brief()));
    terminate();
}
