#include "UsersThings.h"

#include "Platform/keychain/SecretServiceKeyStore.h"
#include "support/Await.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace usersthings {

SentinelSettings::SentinelSettings()
    : file_(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tavro dev/Tavro dev.conf"))) {
    QDir().mkpath(QFileInfo(file_).path());
    QFile file(file_);
    written_ = file.open(QIODevice::WriteOnly) && file.write(contents()) == contents().size();
}

QByteArray SentinelSettings::now() const {
    QFile file(file_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SentinelSettings::contents() {
    return "[prompter]\nlanguage=de-DE\ntalk=Sentinel words.\n\n[cuewell]\nonboarded=true\nme.name=Sentinel Name\n";
}

std::optional<QByteArray> storedClaudeKey() {
    platform::SecretServiceKeyStore store;
    const auto read = testsupport::await(store.read(QStringLiteral("app.cuewell.keys"), QStringLiteral("claude")));
    return read.ok() ? read.value() : std::nullopt;
}

QMap<QString, QByteArray> usersFiles() {
    QMap<QString, QByteArray> files;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        const QString root = qEnvironmentVariable(variable);
        QDirIterator found(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            QFile file(path);
            files.insert(path,
                         found.fileInfo().isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
    }
    return files;
}

QStringList runtimeLeftovers() {
    const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Tavro dev"));
    return runtime.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace usersthings
