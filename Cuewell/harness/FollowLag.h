#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How far the prompter's following lags behind a recorded reading of the
// line on stage, worked out from what was sampled every 20 ms while the
// recording was fed: how late the said (green) point reached the words
// spoken, how far the heard (yellow) point sat from the speaker, how often
// it jumped, and when the prompter moved on to the next part.
namespace followlag {

// The step of the voiced curve and of the samples.
inline constexpr double frame = 0.02;

// What is known of the recording and its line before it plays.
struct Reading {
    // The share of the recording's voiced time passed at the end of each
    // frame, rising from 0 to 1.
    QList<double> voiced;
    // The line's words, as the read-along cuts them.
    QStringList words;
};

// One look at the prompter during the recording or the quiet after it.
struct Sample {
    // The line's said and heard points, in words.
    struct Points {
        int read = 0;
        int heardTo = 0;
    };
    // Seconds since the reading started.
    double at = 0;
    // The script part is no longer the one shown when the reading started.
    bool partMoved = false;
    // The line as shown now; none when it is no longer in the strip.
    std::optional<Points> line;
};

struct Figures {
    // The median delay of the said point, the upper middle for an even
    // count; the heard and said points' places below are of the samples
    // while the speech lasts.
    double late = 0;
    // The mean distance of the heard point from the speaker, the distance
    // nine in ten stay under, and the share (percent) on the word.
    double yellowOff = 0;
    double yellowNineInTen = 0;
    double onTheWord = 0;
    // Samples at which the heard point moved on by two words or more.
    int jumps = 0;
    // The mean (signed) distance of the said point behind the speaker.
    double greenBehind = 0;
    // When the next part came, from the speech's end (below zero when it
    // came before); none while it has not.
    std::optional<double> nextLine;

    bool operator==(const Figures&) const = default;
};

// When the speech ends: the first frame at which the curve reaches 0.999,
// the recording's length when it never does.
double speechEnd(const QList<double>& voiced);
// Where the speaker is in the line `at` seconds into the recording, in
// words with a fraction: the voiced share of the line's letters (a word
// counting its characters and one more) spent word by word.
double said(double at, const Reading& reading);
// The figures of the samples, in the order they were taken.
Figures figures(const Reading& reading, const QList<Sample>& samples);
// "   recognized 0.42 s late; yellow off by ... ; next line +0.40 s".
QString report(const Figures& figures);

}  // namespace followlag
