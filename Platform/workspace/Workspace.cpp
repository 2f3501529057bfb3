#include "Platform/workspace/Workspace.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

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
    if (!address.isValid() || address.scheme() != QLatin1String("mailto") || address.path().trimmed().isEmpty()) {
        return false;
    }
    return start(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
}

}  // namespace platform
