#pragma once

#include "Platform/result/Result.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

// The film's encoder: ffmpeg as a child process that takes raw RGBA frames
// on its standard input, one after the other at a fixed rate, and writes
// them as H.264 into an MPEG-4 file. It refuses a file that is already
// there. Frames go down a pipe of the encoder's own, a whole frame a write
// (the toolkit's process pipe passes them in small pieces, each copied
// once more). Every call blocks until ffmpeg has taken what it was given;
// all of them come from one thread, the one that opened the encoder.
class FilmEncoder {
public:
    FilmEncoder();
    ~FilmEncoder();
    FilmEncoder(const FilmEncoder&) = delete;
    FilmEncoder& operator=(const FilmEncoder&) = delete;

    // ffmpeg's arguments for frames of that size at that rate.
    static QStringList arguments(const QString& file, QSize size, int rate);

    // Starts ffmpeg for the file; fails when it is not installed or does
    // not start.
    platform::Outcome<> open(const QString& file, QSize size, int rate);
    // Hands one frame (width × height × 4 bytes) to ffmpeg `times` times
    // over; fails once ffmpeg has stopped taking frames.
    platform::Outcome<> write(const QByteArray& frame, int times);
    // Ends the input and waits for ffmpeg to finish the file.
    platform::Outcome<> close();

private:
    // Why ffmpeg stopped: its last words, or its exit status.
    platform::Failure stopped();

    std::unique_ptr<QProcess> process_;
    // The pipe's end the frames are written to; -1 once closed.
    int frames_ = -1;
    QByteArray said_;
};
