#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <utility>

namespace harnesstests {

// How the real program ended.
struct Ran {
    bool finished = false;
    int code = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
    // Standard output's lines.
    QStringList lines() const;
};

// Runs the real program as a console tool would: without a display, with
// the test's own environment and the variables given, the folder `tools`
// first on the search path and no login shell to learn another from. The
// event loop turns while it runs, so local fakes in the test answer it.
Ran runProgram(const QList<std::pair<QString, QString>>& variables, const QString& tools = QString(),
               std::chrono::milliseconds limit = std::chrono::seconds(90));

// Makes `program` the real program on the test's display with the test's
// environment and the variables given; leaks are not looked for in it, as
// the display's libraries keep theirs to the end.
void onDisplay(QProcess& program, const QList<std::pair<QString, QString>>& variables);

// The user's settings file as it is now; a check changes only its own.
QByteArray settingsFile();
// The test run's keyring files as they are now, by name; the harness never
// writes the keyring.
QMap<QString, QByteArray> keyringFiles();

// Claude linked by a key in the test run's keyring, as setup leaves it;
// removed again when this goes.
class LinkedClaude {
public:
    LinkedClaude();
    ~LinkedClaude();
    LinkedClaude(const LinkedClaude&) = delete;
    LinkedClaude& operator=(const LinkedClaude&) = delete;
    bool written() const { return written_; }

private:
    bool written_ = false;
};

}  // namespace harnesstests
