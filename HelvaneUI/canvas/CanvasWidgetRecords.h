#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// The records the host's widget loaders hand the built-in widgets.

// The playing track, as the media player last said: its position was
// `position` at `sampledAt` and moves at `rate` seconds a second.
struct NowPlaying {
    QString app;
    QString title;
    QString artist;
    bool playing = false;
    std::optional<double> position;
    std::optional<double> duration;
    std::optional<QUrl> artworkUrl;
    QDateTime sampledAt;
    double rate = 0;

    bool operator==(const NowPlaying&) const = default;
};

// One of today's items (an event, a reminder).
struct TodayItem {
    QString id;
    std::optional<QDateTime> time;
    QString title;
    QString kind;
    std::optional<QColor> color;

    bool operator==(const TodayItem&) const = default;
};

// One quick note of the notes widget.
struct QuickNote {
    QString id;
    QString text;
    bool done = false;
    bool pinned = false;
    QDateTime created;

    bool operator==(const QuickNote&) const = default;
};

// One synced lyric line: its text from `time` seconds into the track.
struct LyricLine {
    double time = 0;
    QString text;

    bool operator==(const LyricLine&) const = default;
};
