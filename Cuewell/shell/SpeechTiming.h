#pragma once

#include "Platform/audio/AudioBuffer.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>

// Lets a talk be rehearsed without a microphone: how much of a recording's
// speech has been heard at each 20 ms step, a recording played into an
// audio consumer in real time as a microphone would deliver it, near-silent
// noise in the same rhythm, and which measured timing offsets of a line
// count as on the word. GUI thread only; feeds pace on the shared clock.
class SpeechTiming {
public:
    // Takes one buffer as a microphone delivers it.
    using Consumer = std::function<void(const platform::AudioBuffer&)>;

    // The curve's step: sample rate ÷ 50 samples.
    static constexpr int stepsPerSecond = 50;
    // Feeds hand over this much at a time (sample rate ÷ 20 frames).
    static constexpr int chunksPerSecond = 20;
    static constexpr platform::Milliseconds chunk{1000 / chunksPerSecond};
    // A frame this far below the loudest one is not voiced.
    static constexpr float voiceRange = 35;
    // Unvoiced runs of at most this many frames (100 ms) count as voiced.
    static constexpr int longestFilledGap = 5;
    // The noise of quiet(): 16 kHz, one channel, within ±0.0005.
    static constexpr double quietRate = 16000;
    static constexpr float quietLevel = 0.0005F;

    // One value per whole 20 ms frame of the file's first channel: the share
    // of all voiced frames at or before it (non-decreasing, reaching 1 at
    // the last voiced frame). Empty when the file cannot be read or is
    // shorter than one frame.
    static QList<double> voiced(const QString& path);

    // Plays the file into `into`, 50 ms at a time at real-time pace measured
    // from the start, and returns when the file is exhausted or a read
    // fails. A file that does not open prints "no file " and its name.
    static QCoro::Task<> speak(QString path, Consumer into);

    // Near-silent noise for `seconds` (at least one 50 ms chunk), one chunk
    // every 50 ms.
    static QCoro::Task<> quiet(platform::Seconds seconds, Consumer into);

    // The offsets (seconds) of a line of `words` words counted as on the
    // word: those within 0.75 of the line's time per word plus 0.1 s, the
    // line's time being where its curve first reaches 0.999.
    static QList<double> onTheWord(const QList<double>& curve, int words, const QList<double>& offsets);
};
