#pragma once

#include "Platform/audio/AudioBuffer.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Speech for the hearing tests, made by espeak-ng (a real child process)
// and converted to 16 kHz mono. Fails the running test when espeak-ng is
// missing or gives nothing.
platform::AudioBuffer spokenAudio(const QString& text, const QString& voice = QStringLiteral("en-us"));
// `seconds` of silence at 16 kHz mono.
platform::AudioBuffer quietAudio(double seconds);
// Pieces of `seconds` each, as a capture stream would deliver them.
QList<platform::AudioBuffer> piecesOf(const platform::AudioBuffer& audio, double seconds = 0.1);
// Audio one after the other (all of one format).
platform::AudioBuffer joined(const QList<platform::AudioBuffer>& parts);

// Plays 16 kHz mono audio into an output of the sound server (the default
// one when none is named) through pacat, a real child process, while it
// lives; going away waits for the playing to end. The audio goes to the
// player as a file and the server's buffer takes all of it at once: the
// server draws it at its own pace, and neither a busy test program nor the
// player left waiting for a processor can leave a gap mid-word.
class Speaker {
public:
    explicit Speaker(const platform::AudioBuffer& audio, const QString& output = QString());
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // The whole sound has been played.
    bool done() const { return player_.state() == QProcess::NotRunning; }
    // Ends the playing now; the server drops what it has not played yet.
    void stop();

private:
    QTemporaryDir folder_;
    QProcess player_;
};

}  // namespace testsupport
