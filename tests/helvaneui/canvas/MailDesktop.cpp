/*
 * Sets up a private desktop for the process by pointing its environment variables into a temporary
 * home, and puts the old values back on destruction. The constructor does all the setup: a shell
 * script, a desktop entry that starts it and a list making that entry the mailto default. The
 * script leaves its first argument in a file that received() reads. partsOf() uses none of this
 * state and hands an address to a Python script.
 */
#include "MailDesktop.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace {

void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too, and qFatal ends the run.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        qFatal("Couldn't write %s", qPrintable(path));
    }
}

}  // namespace

MailDesktop::MailDesktop(bool withMailProgram) {
    const QByteArray systemFolders = QFile::encodeName(home_.file(QStringLiteral("no-system-data")));
    QDir().mkpath(QFile::decodeName(systemFolders));
    for (const char* variable : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "BROWSER", "XDG_CURRENT_DESKTOP"}) {
        // Nullopt marks a variable that was unset, which the destructor must tell apart from one
        // set to an empty string.
        saved_[variable] = qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt;
    }
    qputenv("XDG_DATA_DIRS", systemFolders);
    qputenv("XDG_CONFIG_DIRS", systemFolders);
    qunsetenv("BROWSER");
    qunsetenv("XDG_CURRENT_DESKTOP");
    if (!withMailProgram) {
        return;
    }
    const QString program = home_.file(QStringLiteral("fake-mail"));
    // The script writes received.part and then renames it, so received() finds no file or the
    // complete address, never a partial one.
    write(program, "#!/bin/sh\nprintf '%s' \"$1\" > '" +
                       QFile::encodeName(home_.file(QStringLiteral("received.part"))) + "'\nmv '" +
                       QFile::encodeName(home_.file(QStringLiteral("received.part"))) + "' '" +
                       QFile::encodeName(home_.file(QStringLiteral("received"))) + "'\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    write(home_.file(QStringLiteral(".local/share/applications/fake-mail.desktop")),
          "[Desktop Entry]\nType=Application\nName=Fake mail\nExec=" + QFile::encodeName(program) +
              " %u\nMimeType=x-scheme-handler/mailto;\n");
    write(home_.file(QStringLiteral(".config/mimeapps.list")),
          "[Default Applications]\nx-scheme-handler/mailto=fake-mail.desktop\n");
}

MailDesktop::~MailDesktop() {
    for (const auto& [variable, value] : saved_) {
        if (value) {
            qputenv(variable.constData(), *value);
        } else {
            qunsetenv(variable.constData());
        }
    }
}

std::optional<QString> MailDesktop::received() const {
    QFile file(home_.file(QStringLiteral("received")));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

QJsonObject MailDesktop::partsOf(const QString& address) {
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(TAVRO_MAILTO_PARTS), address});
    python.closeWriteChannel();
    // Twenty seconds without an end, or a non-zero exit code, gives an empty object.
    if (!python.waitForFinished(20000) || python.exitCode() != 0) {
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
