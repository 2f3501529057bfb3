#pragma once

#include "HelvaneUI/canvas/CanvasWidgetRecords.h"
#include "HelvaneUI/foundation/Motion.h"
#include "Platform/clock/Clock.h"

#include <QDateTime>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Three lines of a track's timed lyric: the line being sung in the middle,
// lit from its leading edge as it is sung, the one before above and the one
// after below. The lyric runs 0.2 s ahead of the sampled position. While
// the track plays the strip is worked out again up to 30 times a second on
// the shared clock; paused, or drawn as a still picture, it is worked out
// once for the state it has.
class LyricStrip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The now-playing widget makes the lyric strip.")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(double fill READ fill NOTIFY fillChanged)
    Q_PROPERTY(bool lyricsFirst READ lyricsFirst CONSTANT)
    Q_PROPERTY(bool still READ still WRITE setStill NOTIFY stillChanged)

public:
    // One row: its line index (possibly outside the lyric), its role (0
    // before, 1 current, 2 after), its identity "<index>-<role>" and its
    // text (a space outside the lyric, "♪" for a line without words).
    struct Row {
        qsizetype index = 0;
        int role = 0;
        QString identity;
        QString text;

        bool operator==(const Row&) const = default;
    };

    struct Place {
        // The current line, -1 before the first.
        qsizetype current = -1;
        double fill = 0;

        bool operator==(const Place&) const = default;
    };

    // `seek` takes the position a tapped line starts at.
    LyricStrip(bool lyricsFirst, std::function<void(double seconds)> seek, QObject* parent = nullptr);

    // The track and its lyric (never empty while the strip shows).
    void show(const NowPlaying& track, QList<LyricLine> lines);

    QVariantList rows() const;
    int current() const { return int(place_.current); }
    double fill() const { return place_.fill; }
    bool lyricsFirst() const { return lyricsFirst_; }
    bool still() const { return still_; }
    void setStill(bool still);

    // A tap on the row of line `index`: a seek to its start, nothing for a
    // row outside the lyric.
    Q_INVOKABLE void tap(int index) const;

    // Where the lyric stands at `moment`: the last line (walking from the
    // end) starting at or before the position 0.2 s ahead, and how much of
    // it is sung, over its length to the next line (4 s for the last) but
    // never less than 0.4 s.
    static Place placeAt(const NowPlaying& track, const QList<LyricLine>& lines, const QDateTime& moment);
    static QList<Row> rowsAround(const QList<LyricLine>& lines, qsizetype current);

signals:
    void rowsChanged();
    void currentChanged();
    void fillChanged();
    void stillChanged();

private:
    void update();
    void follow();

    bool lyricsFirst_;
    std::function<void(double)> seek_;
    NowPlaying track_;
    QList<LyricLine> lines_;
    Place place_;
    bool placed_ = false;
    bool still_ = false;
    platform::ScheduledWork ticking_;
};

// The fonts, colours and timing of the lyric strip.
class LyricStripLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor before READ before CONSTANT)
    Q_PROPERTY(QColor currentDim READ currentDim CONSTANT)
    Q_PROPERTY(QColor currentLit READ currentLit CONSTANT)
    Q_PROPERTY(QColor after READ after CONSTANT)

public:
    using QObject::QObject;

    static QColor before();
    static QColor currentDim();
    static QColor currentLit();
    static QColor after();
    Q_INVOKABLE static QFont font(int role, bool lyricsFirst);
    Q_INVOKABLE static int lines(int role);
    Q_INVOKABLE static double spacing(bool lyricsFirst);
    // The rows slide on a spring of response 0.42 and damping 0.86; none
    // under reduced motion or in a still picture.
    Q_INVOKABLE static Motion slide(bool still);
};
