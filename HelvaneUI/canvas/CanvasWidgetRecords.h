#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// The records the host's widget loaders hand the built-in widgets.

// The playing track, as the media player last said: its position was
// `position` at `sampledAt` and moves at `rate` seconds a second (1 is
// normal speed). Texts are equal under canonical equivalence, so a title
// written with a combining accent is the same track as its precomposed
// form.
struct NowPlaying {
    QString app;
    QString title;
    QString artist;
    bool playing = false;
    std::optional<double> position;
    std::optional<double> duration;
    std::optional<QUrl> artworkUrl;
    QDateTime sampledAt;
    double rate = 1;

    // The position at `moment`: the sampled one, run on by the time since
    // the sample times the rate while playing, never below 0 nor past the
    // end; absent without a sampled position.
    std::optional<double> positionAt(const QDateTime& moment) const;

    bool operator==(const NowPlaying& other) const;
};

// One of today's items (an event, a reminder, a to-do: `kind` "todo").
// `color` is the marker's colour as 0xRRGGBB; the top byte is ignored.
struct TodayItem {
    QString id;
    std::optional<QDateTime> time;
    QString title;
    QString kind;
    std::optional<quint32> color;

    // Texts under canonical equivalence, as the other records.
    bool operator==(const TodayItem& other) const;
};

// One quick note of the notes widget: `id` is a UUID in its 36-character
// form. Texts are equal under canonical equivalence; dates compare as
// instants. Its stored form is in `widgets/QuickNoteJson.h`.
struct QuickNote {
    QString id;
    QString text;
    bool done = false;
    bool pinned = false;
    QDateTime created;

    bool operator==(const QuickNote& other) const;
};

// One synced lyric line: its text from `time` seconds into the track.
struct LyricLine {
    double time = 0;
    QString text;

    bool operator==(const LyricLine& other) const;
};
