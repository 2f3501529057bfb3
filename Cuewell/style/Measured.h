#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pace of one recorded speech sample, from its transcript and the
// loudness of each of its audio buffers: words a minute of speaking time
// (pauses over 0.4 s not counted), words between pauses, and the filler
// word said most. A plain value.
class Measured {
public:
    // One audio buffer of the recording: when it came (seconds on a
    // monotonic clock) and its loudness (root mean square).
    struct Level {
        double at = 0;
        float level = 0;
    };
    struct Filler {
        QString word;
        int times = 0;
    };

    int perMinute = 0;
    int perBreath = 1;
    // None when no filler word of the language came at least twice.
    std::optional<Filler> filler;

    // The pace of a sample, or none when it is too small to measure: fewer
    // than 10 words or 21 levels, or no more than 4 s of speech.
    // `language` is a speech language such as "en-US".
    static std::optional<Measured> of(const QList<Level>& levels, const QString& said, const QString& language);
    // The sentence for the AI; the filler is not part of it.
    QString forAI() const;
    // The filler words of each two-letter language code, most telling first.
    static const QHash<QString, QStringList>& fillers();
    // The words of a transcript, lower-cased by the language's rules: runs of
    // letters and apostrophes.
    static QStringList words(const QString& said, const QString& language);

    // The filler's count is not compared.
    bool operator==(const Measured& other) const;
};
