#include "Cuewell/ai/LoginShell.h"

#include "Platform/process/ChildProcess.h"
#include "Platform/process/ProcessTree.h"

#include <QStringDecoder>

#include <algorithm>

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
    connect(&process_, &QProcess::readyReadStandardOutput, this, [this] { keepOutput(); });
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
    // What the start-up files launch ends with the shell, even if this
    // program is killed meanwhile.
    const auto [program, arguments] =
        platform::ProcessTree::command(shell_, {QStringLiteral("-lic"), QStringLiteral("printf '%s' \"$PATH\"")});
    process_.start(program, arguments);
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
    keepOutput();
    emit learned(pathIn(output_, environment_));
}

void LoginShell::keepOutput() {
    output_ += process_.readAllStandardOutput();
    if (output_.size() > outputKept) {
        output_.remove(0, output_.size() - outputKept);
    }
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
    const QList<QByteArray> lines = output.split('\n');
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](const QByteArray& line) { return !line.isEmpty(); });
    if (last == lines.rend() || last->size() > longestPath) {
        return fallback(environment);
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString path = decoder.decode(*last);
    if (decoder.hasError()) {
        return fallback(environment);
    }
    for (const QString& folder : path.split(u':')) {
        const bool control =
            std::any_of(folder.begin(), folder.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
        if (!folder.startsWith(u'/') || control) {
            return fallback(environment);
        }
    }
    return path;
}
