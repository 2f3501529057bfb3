#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// The media tests' videos and sounds are made, and their frames taken, by
// ffmpeg; a damaged video is written byte by byte.
namespace mediatools {

// Runs ffmpeg quietly; a failure fails the running test.
inline void ffmpeg(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y", "-nostdin"} + arguments);
    ASSERT_TRUE(tool.waitForFinished(120'000));
    ASSERT_EQ(tool.exitCode(), 0) << arguments.join(u' ').toStdString();
}

// Writes a video no player can play: an MP4 file's type box, then noise.
inline bool writeDamagedVideo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray typeBox("\x00\x00\x00\x18"
                             "ftypmp42\x00\x00\x00\x00mp42isom",
                             24);
    return file.write(typeBox + QByteArray(8000, '\x5a')) == 24 + 8000;
}

// The loudest sample heard so far on a sink's monitor, recorded by parec.
class MonitorRecording {
public:
    explicit MonitorRecording(const QString& sink) {
        recorder_.start(QStringLiteral("parec"), {"--raw", "--format=s16le", "--rate=16000", "--channels=1",
                                                  "--latency-msec=30", "--device=" + sink + ".monitor"});
        QObject::connect(&recorder_, &QProcess::readyReadStandardOutput, &recorder_, [this] {
            bytes_ += recorder_.readAllStandardOutput();
            for (; read_ + 1 < bytes_.size(); read_ += 2) {
                const auto sample = static_cast<qint16>(static_cast<quint8>(bytes_[read_]) |
                                                        (static_cast<quint8>(bytes_[read_ + 1]) << 8));
                loudest_ = std::max(loudest_, std::abs(static_cast<int>(sample)));
            }
        });
    }
    ~MonitorRecording() {
        recorder_.kill();
        recorder_.waitForFinished();
    }
    bool started() { return recorder_.waitForStarted(); }
    int loudest() const { return loudest_; }
    qsizetype samples() const { return read_ / 2; }

private:
    QProcess recorder_;
    QByteArray bytes_;
    qsizetype read_ = 0;
    int loudest_ = 0;
};

}  // namespace mediatools
