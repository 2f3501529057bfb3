/*
 * Works out which lyric line is being sung and how much of it is done, and signals only what
 * differs from the last place. show() and setStill() both update the place once and then let
 * follow() decide whether to keep ticking. The rows are built from the stored place whenever they
 * are read, and a tap hands the line's start time to the seek callback.
 */
#include "HelvaneUI/widgets/LyricStrip.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The lyric runs this far ahead of the sampled position.
constexpr double lookAhead = 0.2;
// The last line is sung over this long; no line over less than the other.
constexpr double lastLineLength = 4;
constexpr double shortestLine = 0.4;
// At most 30 redraws a second.
constexpr platform::Milliseconds redraw{33};

}  // namespace

LyricStrip::LyricStrip(bool lyricsFirst, std::function<void(double)> seek, QObject* parent)
    : QObject(parent), lyricsFirst_(lyricsFirst), seek_(std::move(seek)) {}

LyricStrip::Place LyricStrip::placeAt(const NowPlaying& track, const QList<LyricLine>& lines, const QDateTime& moment) {
    const double t = track.positionAt(moment).value_or(0) + lookAhead;
    Place place;
    double start = 0;
    // Searched from the end for the last line already begun, which relies on the lines being in
    // time order; of lines with equal times the later one wins.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).time <= t) {
            place.current = i;
            start = lines.at(i).time;
            break;
        }
    }
    const qsizetype following = place.current + 1;
    const double next = following < lines.size() ? lines.at(following).time : start + lastLineLength;
    // With lines at 10 and 14 s and a position of 10.8 s, t is 11 and the fill (11 - 10) / 4 =
    // 0.25. The shortest length also prevents a division by zero when two lines share a time.
    place.fill = std::clamp((t - start) / std::max(next - start, shortestLine), 0.0, 1.0);
    return place;
}

QList<LyricStrip::Row> LyricStrip::rowsAround(const QList<LyricLine>& lines, qsizetype current) {
    QList<Row> rows;
    for (int role = 0; role < 3; ++role) {
        const qsizetype index = current - 1 + role;
        Row row{index, role, u"%1-%2"_s.arg(index).arg(role), u" "_s};
        if (index >= 0 && index < lines.size()) {
            row.text = lines.at(index).text.isEmpty() ? u"♪"_s : lines.at(index).text;
        }
        rows.append(row);
    }
    return rows;
}

void LyricStrip::show(const NowPlaying& track, QList<LyricLine> lines) {
    track_ = track;
    const bool newLyric = lines != lines_;
    lines_ = std::move(lines);
    if (newLyric) {
        // Another lyric can land on the same index and fill, so the next update must signal
        // regardless.
        placed_ = false;
    }
    // Done even when no ticking follows, so that a paused or still strip shows the right place
    // too.
    update();
    follow();
}

void LyricStrip::setStill(bool still) {
    if (still == still_) {
        return;
    }
    still_ = still;
    emit stillChanged();
    update();
    follow();
}

void LyricStrip::follow() {
    ticking_.cancel();
    if (track_.playing && !still_ && !lines_.isEmpty()) {
        ticking_ = platform::Clock::shared().every(redraw, this, [this] { update(); });
    }
}

void LyricStrip::update() {
    const Place place = placeAt(track_, lines_, platform::Clock::shared().now());
    const bool moved = !placed_ || place.current != place_.current;
    const bool filled = !placed_ || place.fill != place_.fill;
    // Stored before the signals, because their receivers read the rows from it.
    place_ = place;
    placed_ = true;
    if (moved) {
        emit currentChanged();
        emit rowsChanged();
    }
    if (filled) {
        emit fillChanged();
    }
}

QVariantList LyricStrip::rows() const {
    QVariantList rows;
    for (const Row& row : rowsAround(lines_, place_.current)) {
        rows.append(QVariantMap{
            {u"index"_s, int(row.index)}, {u"role"_s, row.role}, {u"identity"_s, row.identity}, {u"text"_s, row.text}});
    }
    return rows;
}

void LyricStrip::tap(int index) const {
    // The blank rows carry an index outside the lyric, so a tap on one ends here.
    if (index < 0 || index >= lines_.size() || !seek_) {
        return;
    }
    seek_(lines_.at(index).time);
}

QColor LyricStripLooks::before() {
    return lookcolour::white(0.32);
}

QColor LyricStripLooks::currentDim() {
    return lookcolour::white(0.45);
}

QColor LyricStripLooks::currentLit() {
    return lookcolour::white(1);
}

QColor LyricStripLooks::after() {
    return lookcolour::white(0.5);
}

QFont LyricStripLooks::font(int role, bool lyricsFirst) {
    // Role 1 is the middle row of rowsAround(), the current line.
    if (role == 1) {
        return Fonts::font(lyricsFirst ? 19 : 15.5, QFont::Bold);
    }
    return Fonts::font(lyricsFirst ? 13.5 : 12, QFont::Medium);
}

int LyricStripLooks::lines(int role) {
    return role == 1 ? 2 : 1;
}

double LyricStripLooks::spacing(bool lyricsFirst) {
    return lyricsFirst ? 6 : 4;
}

Motion LyricStripLooks::slide(bool still) {
    return still ? Motion::none() : Motion::spring(0.42, 0.86);
}
