/*
 * Checks files, folders, web and mail addresses and hands them to the desktop's opener, and finds
 * and launches installed applications. There are two ways out: start() detaches the program and
 * tells only whether it started, while hearOpener() stays connected and tells how xdg-open ended.
 * The overloads of open() and openMail() that take a receiver use the second, so their answer says
 * more than the plain bool.
 */
#include "Platform/workspace/Workspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

// A recipient or a query is enough: "mailto:?subject=Hi" passes, a bare "mailto:" does not.
bool isMailAddress(const QUrl& address) {
    return address.isValid() && address.scheme() == QLatin1String("mailto") &&
           (!address.path().trimmed().isEmpty() || !address.query().isEmpty());
}

bool isWebAddress(const QUrl& address) {
    return address.isValid() &&
           (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http"));
}

// Hands an address the caller checked to the desktop's opener and tells
// `done` how the opener ended (see Workspace::openMail).
void hearOpener(const QUrl& address, QObject* receiver, std::function<void(bool opened)> done) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        done(false);
        return;
    }
    // The opener belongs to the application, not to the asker: a view that
    // goes away leaves the program it is starting alone.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({address.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Becomes null when the receiver is destroyed, and then done is not called. A receiver that is
    // null from the start is not told how the opener ended either.
    const QPointer<QObject> asker(receiver);
    const auto answer = [process, asker, done = std::move(done)](bool opened) {
        // Disconnecting makes this the only answer. Deletion is deferred because this runs inside
        // one of the process's own signals.
        process->disconnect();
        process->deleteLater();
        if (asker) {
            done(opened);
        }
    };
    QObject::connect(process, &QProcess::finished, process, [answer](int code, QProcess::ExitStatus status) {
        answer(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [answer](QProcess::ProcessError error) {
        // A program that never started emits no finished(), so it is answered here. A crash emits
        // both signals and is left to the handler above, which would otherwise be the second to
        // answer.
        if (error == QProcess::FailedToStart) {
            answer(false);
        }
    });
    process->start();
}

// Types that run rather than show: programs, libraries, desktop entries
// and scripts of the usual languages (the types below them inherit these).
bool runsWhenOpened(const QMimeType& type) {
    static const QStringList running{
        QStringLiteral("application/x-executable"),
        QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/x-java-archive"),
        QStringLiteral("application/x-perl"),
        QStringLiteral("application/x-ruby"),
        QStringLiteral("text/x-python"),
        QStringLiteral("text/x-python3"),
        QStringLiteral("application/x-appimage"),
        QStringLiteral("application/vnd.appimage"),
        QStringLiteral("application/x-executable-script"),
    };
    for (const QString& name : running) {
        if (type.inherits(name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool Workspace::opensAsDocument(const QString& path) {
    const QFileInfo file(path);
    // Resolves links, and is empty when the file does not exist. The checks look at the target, so
    // a link notes.txt to run.desktop is refused.
    const QString target = file.canonicalFilePath();
    const QFileInfo real(target);
    // The execute permission alone is enough to refuse, even for a plain text file.
    if (target.isEmpty() || !real.isFile() || real.isExecutable() ||
        real.suffix().compare(QStringLiteral("desktop"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    QFile opened(target);
    if (!opened.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Scripts may lack both the permission and a telling suffix, but "#!" names their interpreter.
    // A file shorter than two bytes cannot match.
    if (opened.peek(2) == "#!") {
        return false;
    }
    return !runsWhenOpened(QMimeDatabase().mimeTypeForFile(target));
}

bool Workspace::openFile(const QString& path) {
    if (!opensAsDocument(path)) {
        return false;
    }
    // The opener gets the resolved target rather than the link, as an encoded address: a space in
    // the name becomes %20.
    const QUrl address = QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath());
    return start(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
}

bool Workspace::openFolder(const QUrl& folder) {
    // The isLocalFile() test comes first because toLocalFile() gives an empty path for other
    // addresses.
    if (!folder.isLocalFile() || !QFileInfo(folder.toLocalFile()).isDir()) {
        return false;
    }
    return start(QStringLiteral("xdg-open"), {folder.toString(QUrl::FullyEncoded)});
}

bool Workspace::start(const QString& name, const QStringList& arguments) {
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty()) {
        return false;
    }
    QProcess process;
    process.setProgram(tool);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The detached program outlives this local QProcess and the application. True means that it
    // started, not that it did its work.
    return process.startDetached();
}

std::optional<QString> Workspace::application(const QStringList& ids) {
    // The ids are tried in the caller's order: "org.example.App" looks for
    // org.example.App.desktop, and the first entry found wins.
    for (const QString& id : ids) {
        const QString entry =
            QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id + QStringLiteral(".desktop"));
        if (!entry.isEmpty()) {
            return entry;
        }
    }
    return std::nullopt;
}

bool Workspace::launch(const QString& desktopEntry) {
    // The second launcher is tried only when gio cannot be started; a gio that starts and then
    // fails still counts as success.
    if (start(QStringLiteral("gio"), {QStringLiteral("launch"), desktopEntry})) {
        return true;
    }
    // gtk-launch takes an id, not a path. The complete base name of org.example.App.desktop is
    // org.example.App, where baseName() would leave just "org".
    return start(QStringLiteral("gtk-launch"), {QFileInfo(desktopEntry).completeBaseName()});
}

bool Workspace::open(const QUrl& address) {
    if (!isWebAddress(address)) {
        return false;
    }
    return start(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
}

bool Workspace::openMail(const QUrl& address) {
    if (!isMailAddress(address)) {
        return false;
    }
    return start(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
}

void Workspace::openMail(const QUrl& address, QObject* receiver, std::function<void(bool opened)> done) {
    if (!isMailAddress(address)) {
        // A refused address is answered before this method returns, so the caller must be ready
        // for done during the call.
        done(false);
        return;
    }
    hearOpener(address, receiver, std::move(done));
}

void Workspace::open(const QUrl& address, QObject* receiver, std::function<void(bool opened)> done) {
    if (!isWebAddress(address)) {
        done(false);
        return;
    }
    // Here done comes later, from the event loop, unless xdg-open is not installed.
    hearOpener(address, receiver, std::move(done));
}

}  // namespace platform
