#pragma once

#include <QList>
#include <QString>

namespace platform {

// One recognised word with its span on the recognition's audio clock
// (seconds since the recognition started) and its confidence (0 to 1).
struct SpeechWord {
    QString text;
    double start = 0;
    double end = 0;
    double confidence = 0;
    bool operator==(const SpeechWord&) const = default;
};

// What the recogniser heard of one utterance: the words so far (a partial
// result, still revisable) or for good (a final one), and the span of audio
// the utterance covers.
struct SpeechResult {
    QList<SpeechWord> words;
    double start = 0;
    double end = 0;
    bool final = false;

    // The words joined with single spaces.
    QString text() const;
    bool operator==(const SpeechResult&) const = default;
};

}  // namespace platform
