#include "HarnessProcess.h"

#include "Platform/keychain/SecretServiceKeyStore.h"
#include "support/Await.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace harnesstests {

QStringList Ran::lines() const {
    return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
}

void onDisplay(QProcess& program, const QList<std::pair<QString, QString>>& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(TAVRO_BINARY));
}

Ran runProgram(const QList<std::pair<QString, QString>>& variables, const QString& tools,
               std::chrono::milliseconds limit) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* gone : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "TAVRO_CLAUDE_BASE_URL",
                             "TAVRO_OPENAI_BASE_URL", "TAVRO_GEMINI_BASE_URL"}) {
        environment.remove(QString::fromLatin1(gone));
    }
    // The search path is the test's own: no login shell's path replaces it.
    environment.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/false"));
    const QString path = QStringLiteral("/usr/bin:/bin");
    environment.insert(QStringLiteral("PATH"), tools.isEmpty() ? path : tools + u':' + path);
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRO_BINARY), {});
    Ran ran;
    if (!program.waitForStarted()) {
        return ran;
    }
    ran.finished = testsupport::runUntil([&] { return program.state() == QProcess::NotRunning; }, limit);
    if (!ran.finished) {
        program.kill();
        program.waitForFinished();
    }
    ran.code = program.exitCode();
    ran.status = program.exitStatus();
    ran.out = program.readAllStandardOutput();
    ran.err = program.readAllStandardError();
    return ran;
}

QByteArray settingsFile() {
    QFile file(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tavro dev/Tavro dev.conf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> keyringFiles() {
    const QDir folder(QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("keyrings")));
    QMap<QString, QByteArray> files;
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

namespace {
const QString keyService = QStringLiteral("app.cuewell.keys");
}

LinkedClaude::LinkedClaude() {
    platform::SecretServiceKeyStore store;
    written_ = testsupport::await(store.write(keyService, QStringLiteral("claude"),
                                              QByteArrayLiteral("sk-ant-api03-harness-walk-key-0000"), "Claude"))
                   .ok();
}

LinkedClaude::~LinkedClaude() {
    platform::SecretServiceKeyStore store;
    (void)testsupport::await(store.remove(keyService, QStringLiteral("claude")));
}

}  // namespace harnesstests
