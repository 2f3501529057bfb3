#include "Cuewell/ai/LoginShell.h"

#include "Platform/process/ChildProcess.h"

#include <QStringDecoder>

#include <pwd.h>
#include <unistd.h>

LoginShell::LoginShell(QString shell, QProcessEnvironment environment, QObject* parent)
    : QObject(parent), shell_(std::move(shell)), environment_(std::move(environment)) {
    process_.setProcessEnvironment(environment_);
    process_.setStandardInputFile(QProcess::nullDevice());
    // Start-up files may write to standard error at length; nobody reads it.
    process_.setStandardErrorFile(QProcess::nullDevice());
    // Without a controlling terminal an interactive shell can never take
    // over the terminal the program was started from.
    platform::startInOwnGroup(process_);
    connect(&process_, &QProcess::finished, this, [this] { finish(); });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            finish();
        }
    });
}

LoginShell::~LoginShell() {
    deadline_.cancel();
    process_.disconnect(this);
    // Whatever the start-up files launched ends with the shell.
    platform::endNow(process_);
}

void LoginShell::run() {
    process_.start(shell_, {QStringLiteral("-lic"), QStringLiteral("printf '%s' \"$PATH\"")});
    // An interactive shell may ignore the polite signal, so a hard one
    // follows after a short grace.
    deadline_ = platform::Clock::shared().after(patience, this,
                                                [this] { platform::endAfterGrace(process_, graceAfterTerminate); });
}

void LoginShell::finish() {
    if (done_) {
        return;
    }
    done_ = true;
    deadline_.cancel();
    emit learned(pathIn(process_.readAllStandardOutput(), environment_));
}

QString LoginShell::userShell(const QProcessEnvironment& environment) {
    const QString fromEnvironment = environment.value(QStringLiteral("SHELL"));
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_shell && *account->pw_shell) {
        return QString::fromLocal8Bit(account->pw_shell);
    }
    return QStringLiteral("/bin/sh");
}

QString LoginShell::fallback(const QProcessEnvironment& environment) {
    const QString own = environment.value(QStringLiteral("PATH"));
    return own.isEmpty() ? QStringLiteral("/usr/bin:/bin") : own;
}

QString LoginShell::pathIn(const QByteArray& output, const QProcessEnvironment& environment) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(output);
    if (decoder.hasError()) {
        text.clear();
    }
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    if (!lines.isEmpty() && !lines.last().isEmpty()) {
        return lines.last();
    }
    return fallback(environment);
}
