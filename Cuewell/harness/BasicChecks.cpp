/*
 * Words the results of the input checks and tries one file in the prompter. `read` first empties
 * the prompter's documents and script, so that what it finds afterwards comes from this file, then
 * takes the script path or the document path by mode.
 */
#include "Cuewell/harness/BasicChecks.h"

#include "Cuewell/prompter/CallFiles.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/TalkShow.h"

#include <QFuture>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

QString BasicChecks::pasteLine(bool secret, const QString& field) {
    const QString label = u"Ctrl+V into a "_s + (secret ? u"key"_s : u"text"_s) + u" field:"_s;
    return label + u' ' + (field == pastedText() ? u"ok"_s : u"NOT THERE '"_s + field + u'\'');
}

QString BasicChecks::dropLine(const QString& fileName, const QString& target, Drop drop) {
    const QString verdict = drop == Drop::noTarget ? u"NOTHING TAKES IT"_s
                            : drop == Drop::taken  ? u"ok"_s
                                                   : u"NOT TAKEN"_s;
    return fileName + u" over "_s + target + u": "_s + verdict;
}

QString BasicChecks::readLine(const QString& fileName, PrompterMode mode, bool read) {
    return fileName + u" in "_s + promptersets::rawValue(mode) + u": "_s + (read ? u"ok"_s : u"NOT READ"_s);
}

QCoro::Task<bool> BasicChecks::read(Prompter& prompter, TalkShow& show, QString path, PrompterMode mode) {
    const QPointer<Prompter> alive(&prompter);
    prompter.setMode(mode);
    prompter.setContext({});
    prompter.setScript(QString());
    if (mode == PrompterMode::script) {
        // The file is offered to the show first; if that declines, its plain text becomes the
        // script, and unreadable text leaves the script empty, which gives false.
        if (!show.take({path})) {
            prompter.setScript(TalkShow::text(path).value_or(QString()));
        }
        co_return !prompter.script().isEmpty();
    }
    prompter.addContext({QUrl::fromLocalFile(path)});
    const QList<QUrl> files = prompter.context();
    // Reading the files blocks, so it runs off the GUI thread.
    QFuture<qsizetype> reading =
        QtConcurrent::run([files] { return CallFiles::library(files, wholeBudget).characters(); });
    const qsizetype characters = co_await reading;
    // The prompter may have gone away while the worker thread was reading, so the guarded pointer
    // is tested after the wait. The worker uses only its own copy of the list.
    co_return alive&& characters >= 1;
}
