/*
 * Encodes raw frames to an MP4 file by piping them into an ffmpeg child process. The calls go in
 * order: open starts the child, write sends frames and may be repeated, and close ends the input
 * and waits for the file to be finished. The pipe's writing end and the process are the shared
 * state. When ffmpeg ends early or with an error, the failure is worded from what it wrote to
 * standard error.
 */
#include "Cuewell/harness/FilmEncoder.h"

#include "Cuewell/harness/HarnessTexts.h"

#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// ffmpeg finishes the file within this once its input has ended.
constexpr int finishes = 60'000;
// The pipe holds this much, so a frame goes down in few pieces.
constexpr int pipeSize = 1 << 20;

}  // namespace

FilmEncoder::FilmEncoder() = default;

// Destruction without a close gives the film up: a child still running is killed, which can leave
// an incomplete file.
FilmEncoder::~FilmEncoder() {
    if (frames_ >= 0) {
        ::close(frames_);
    }
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished();
    }
}

QStringList FilmEncoder::arguments(const QString& file, QSize size, int rate) {
    // The options before -i describe the input: bare RGBA pixels without headers, so a frame must
    // be exactly width × height × 4 bytes, 8,294,400 for 1920×1080. A wrong length would shift all
    // frames after it. With yuv420p, libx264 needs an even width and height. Because of -n, ffmpeg
    // refuses a file that already exists, and at log level "error" its standard error stays short
    // enough to quote.
    return {QStringLiteral("-hide_banner"),
            QStringLiteral("-nostats"),
            QStringLiteral("-loglevel"),
            QStringLiteral("error"),
            QStringLiteral("-f"),
            QStringLiteral("rawvideo"),
            QStringLiteral("-pix_fmt"),
            QStringLiteral("rgba"),
            QStringLiteral("-s"),
            QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
            QStringLiteral("-r"),
            QString::number(rate),
            QStringLiteral("-i"),
            QStringLiteral("-"),
            QStringLiteral("-an"),
            QStringLiteral("-c:v"),
            QStringLiteral("libx264"),
            QStringLiteral("-preset"),
            QStringLiteral("ultrafast"),
            QStringLiteral("-pix_fmt"),
            QStringLiteral("yuv420p"),
            QStringLiteral("-movflags"),
            QStringLiteral("+faststart"),
            QStringLiteral("-f"),
            QStringLiteral("mp4"),
            QStringLiteral("-n"),
            file};
}

platform::Outcome<> FilmEncoder::open(const QString& file, QSize size, int rate) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        return platform::fail(harnesstexts::noEncoder());
    }
    // Both ends close in every other child; ffmpeg's standard input is the
    // reading end.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return platform::fail(harnesstexts::encoderDidNotStart(QString::fromLocal8Bit(std::strerror(errno))));
    }
    ::fcntl(ends[1], F_SETPIPE_SZ, pipeSize);
    const int reading = ends[0];
    process_ = std::make_unique<QProcess>();
    process_->setProgram(ffmpeg);
    process_->setArguments(arguments(file, size, rate));
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child just before ffmpeg is executed and replaces the null device set above. The
    // copy made by dup2 does not carry the close-on-exec flag, so it stays open as standard input
    // while the pipe's own two ends close.
    process_->setChildProcessModifier([reading] { ::dup2(reading, STDIN_FILENO); });
    process_->start();
    ::close(reading);
    // Kept before the start is checked, so the destructor closes it if ffmpeg did not start. The
    // parent's copy of the reading end is closed by now, so once ffmpeg is gone no reader is left
    // and a write cannot wait on a full pipe.
    frames_ = ends[1];
    if (!process_->waitForStarted()) {
        return platform::fail(harnesstexts::encoderDidNotStart(process_->errorString()));
    }
    return {};
}

// Sends the same frame several times to hold a picture: at a rate of 30, times 15 lasts half a
// second. A count of 0 sends nothing and succeeds. The call blocks while the pipe is full, which
// holds the caller to ffmpeg's pace.
platform::Outcome<> FilmEncoder::write(const QByteArray& frame, int times) {
    if (!process_ || frames_ < 0) {
        return platform::fail(harnesstexts::encoderDidNotStart(QString()));
    }
    for (int written = 0; written < times; ++written) {
        qsizetype done = 0;
        // One write may take only part of the frame, so the next goes on from the bytes already
        // sent. A write interrupted by a signal is simply tried again.
        while (done < frame.size()) {
            const ssize_t wrote = ::write(frames_, frame.constData() + done, size_t(frame.size() - done));
            if (wrote < 0 && errno == EINTR) {
                continue;
            }
            if (wrote <= 0) {
                // ffmpeg has stopped reading: it ended.
                return stopped();
            }
            done += wrote;
        }
    }
    return {};
}

platform::Outcome<> FilmEncoder::close() {
    if (!process_) {
        return {};
    }
    // The end of input is what tells ffmpeg to finish, so the pipe must close before the wait.
    // Otherwise both sides would wait until the time ran out. The -1 keeps the destructor from
    // closing the descriptor again.
    if (frames_ >= 0) {
        ::close(frames_);
        frames_ = -1;
    }
    if (!process_->waitForFinished(finishes)) {
        process_->kill();
        process_->waitForFinished();
        return platform::fail(harnesstexts::encoderDidNotFinish());
    }
    if (process_->exitStatus() != QProcess::NormalExit || process_->exitCode() != 0) {
        return stopped();
    }
    return {};
}

platform::Failure FilmEncoder::stopped() {
    // ffmpeg can stop reading shortly before it exits. Waiting here lets its last words and its
    // exit code arrive before they are read.
    if (process_->state() != QProcess::NotRunning) {
        process_->waitForFinished(finishes);
    }
    said_ += process_->readAllStandardError();
    const QList<QByteArray> lines = said_.trimmed().split('\n');
    // The last line is taken as the reason: "a\nb\n" gives "b". With nothing said, the failure
    // names a crash or else the exit code.
    const QString last = lines.isEmpty() ? QString() : QString::fromUtf8(lines.last()).trimmed();
    if (!last.isEmpty()) {
        return platform::fail(last);
    }
    if (process_->exitStatus() != QProcess::NormalExit) {
        return platform::fail(harnesstexts::encoderCrashed());
    }
    return platform::fail(harnesstexts::encoderEnded(process_->exitCode()));
}
