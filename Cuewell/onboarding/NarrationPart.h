#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// One spoken word of a narration clip: as it is shown, and when it begins
// and ends, in seconds from the clip's start.
struct NarrationWord {
    QString text;
    double from = 0;
    double to = 0;
    bool operator==(const NarrationWord&) const = default;
};

// One display line of a clip with its speaker.
struct NarrationPiece {
    QString who;
    QList<NarrationWord> words;

    // How many of the line's words have begun by `time`.
    int said(double time) const;
    // When the first word beginning with `prefix` (case-sensitive) is
    // spoken; the first word's start when none does; 0 without words.
    double when(const QString& prefix) const;
    // The words joined with single spaces.
    QString text() const;
    bool operator==(const NarrationPiece&) const = default;
};

// One clip's description: its length, its words in spoken order, how many
// words each display line holds and, when given, who speaks each line
// ("N" is the narrator).
struct NarrationPart {
    using Piece = NarrationPiece;

    double length = 0;
    QList<int> rows;
    QList<NarrationWord> words;
    std::optional<QStringList> who;

    // The words cut into display lines, one per row.
    QList<QList<NarrationWord>> lines() const;
    // The lines paired with their speakers; none without a speaker list.
    QList<NarrationPiece> pieces() const;
    // The text of the narrator's line being spoken at `time`, if any.
    std::optional<QString> explaining(double time) const;
    bool operator==(const NarrationPart&) const = default;
};

// The narration index ("voice.json"): a clip name's part. A file that fails
// to decode anywhere gives an empty index, never part of one.
namespace narration {
QMap<QString, NarrationPart> decodeIndex(const QByteArray& json);
}
