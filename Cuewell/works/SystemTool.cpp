#include "Cuewell/works/SystemTool.h"

#include "Platform/process/ChildProcess.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

namespace {

// Takes what the tool has written since the last look, up to the limit;
// false once the tool wrote more than that.
bool takeOutput(QProcess& process, QByteArray& said, qint64 limit) {
    const QByteArray piece = process.readAllStandardOutput();
    const qint64 room = limit - said.size();
    if (piece.size() > room) {
        said.append(piece.left(std::max<qint64>(room, 0)));
        return false;
    }
    said.append(piece);
    return true;
}

}  // namespace

SystemTool::Output SystemTool::run(const QString& program, const QStringList& arguments,
                                   std::chrono::milliseconds timeLimit) {
    return run(program, arguments, timeLimit, Limits{});
}

SystemTool::Output SystemTool::run(const QString& program, const QStringList& arguments,
                                   std::chrono::milliseconds timeLimit, const Limits& limits) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Debian's unzip writes "#Uxxxx" escapes for names outside ASCII unless
    // the locale is UTF-8; C.UTF-8 is the one such locale always present.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardOutput);
    platform::startInOwnGroup(process);

    process.start();
    if (!process.waitForStarted()) {
        return {};
    }
    Output output;
    const QDeadlineTimer deadline(timeLimit);
    // The watch may walk a folder: it is asked once per slice at most, and
    // a watch that takes long is given a pause of four times its length, so
    // it never takes more than a fifth of the time the tool runs.
    QElapsedTimer sinceWatch;
    sinceWatch.start();
    qint64 gap = limits.every.count();
    const auto overWatch = [&limits, &sinceWatch, &gap](bool now) {
        if (!limits.overLimit || (!now && sinceWatch.elapsed() < gap)) {
            return false;
        }
        QElapsedTimer took;
        took.start();
        const bool over = limits.overLimit();
        gap = std::max<qint64>(limits.every.count(), 4 * took.elapsed());
        sinceWatch.restart();
        return over;
    };
    const auto slice = [&] {
        const qint64 left = deadline.remainingTime();
        return int(std::clamp<qint64>(left, 0, qint64(limits.every.count())));
    };
    // Reads in pieces as the tool writes them, so a tool that writes without
    // end never has more than one pipe's worth waiting here.
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            platform::endNow(process);
            return {.code = -1, .said = {}, .timedOut = true, .cut = false};
        }
        QElapsedTimer waited;
        waited.start();
        const int wait = slice();
        const bool ready = process.waitForReadyRead(wait);
        if (!takeOutput(process, output.said, limits.output) || overWatch(false)) {
            platform::endNow(process);
            output.cut = true;
            return output;
        }
        // A tool that closed its output early is waited for without reads.
        if (!ready && process.state() != QProcess::NotRunning && waited.elapsed() < wait) {
            process.waitForFinished(slice());
        }
    }
    if (!takeOutput(process, output.said, limits.output) || overWatch(true)) {
        output.cut = true;
        return output;
    }
    output.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return output;
}
