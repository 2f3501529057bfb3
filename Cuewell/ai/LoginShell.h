#pragma once

#include "Platform/clock/Clock.h"

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// One run of the user's login shell to learn its search path. The shell runs
// as a login, interactive shell that prints $PATH; lines its start-up files
// print before that are ignored, and only the last 64 KiB of its output are
// kept as it arrives, however much it writes. It never blocks the caller:
// `learned` is emitted exactly once, with the path or, when the shell cannot
// start, prints nothing usable or has to be ended after five seconds, with
// the program's own search path.
class LoginShell : public QObject {
    Q_OBJECT
public:
    static constexpr platform::Milliseconds patience{5000};
    static constexpr platform::Milliseconds graceAfterTerminate{1000};
    static constexpr qsizetype outputKept = 64 * 1024;
    // A learned path longer than this is no search path.
    static constexpr qsizetype longestPath = 8192;

    LoginShell(QString shell, QProcessEnvironment environment, QObject* parent = nullptr);
    ~LoginShell() override;

    void run();

    // The shell to ask: $SHELL, else the user's login shell from the account
    // database, else /bin/sh.
    static QString userShell(const QProcessEnvironment& environment);
    // The program's own search path, or "/usr/bin:/bin" when it has none.
    static QString fallback(const QProcessEnvironment& environment);
    // The search path in a shell's output: its last non-empty line, when it
    // is valid UTF-8, at most longestPath long and a list of absolute
    // folders; else the fallback.
    static QString pathIn(const QByteArray& output, const QProcessEnvironment& environment);

signals:
    void learned(const QString& path);

private:
    void finish();
    void keepOutput();

    QString shell_;
    QProcessEnvironment environment_;
    QProcess process_;
    QByteArray output_;  // the last outputKept bytes of the shell's output
    platform::ScheduledWork deadline_;
    bool done_ = false;
};
