#pragma once

#include "Platform/audio/AudioBuffer.h"

#include <QString>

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

}  // namespace testsupport
