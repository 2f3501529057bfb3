#include "Platform/workspace/Workspace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

bool isMailAddress(const QUrl& address) {
    return address.isValid() && address.scheme() == QLatin1String("mailto") &&
           (!address.path().trimmed().isEmpty() || !address.query().isEmpty());
}

}  // namespace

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
    return process.startDetached();
}

std::optional<QString> Workspace::application(const QStringList& ids) {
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
    if (start(QStringLiteral("gio"), {QStringLiteral("launch"), desktopEntry})) {
        return true;
    }
    return start(QStringLiteral("gtk-launch"), {QFileInfo(desktopEntry).completeBaseName()});
}

bool Workspace::open(const QUrl& address) {
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http"))) {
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
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!isMailAddress(address) || opener.isEmpty()) {
        done(false);
        return;
    }
    // The opener belongs to the application, not to the asker: a view that
    // goes away leaves the mail program it is starting alone.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({address.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const QPointer<QObject> asker(receiver);
    const auto answer = [process, asker, done = std::move(done)](bool opened) {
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
        if (error == QProcess::FailedToStart) {
            answer(false);
        }
    });
    process->start();
}

}  // namespace platform
