/*
 * Turns beats, word counts and sound levels into the values the editor draws. The functions keep
 * no state between calls. The menu texts are built from entries() and hows(), so an index into a
 * menu is also an index into the matching list of values, and an absent choice reads as the first
 * item of its menu.
 */
#include "Cuewell/talks/views/LineLooks.h"

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/views/Look.h"
#include "HelvaneUI/foundation/HexColor.h"

#include <array>

namespace linelooks {

namespace {

constexpr std::array barShare = {0.6, 0.9, 1.0, 0.8, 0.5};
constexpr double barRest = 4;
constexpr double barRange = 11;
constexpr double voiceLevel = 0.08;
constexpr double quietOpacity = 0.35;

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Reordering it reorders the menu as well.
const QList<Beat::Enter>& entries() {
    static const QList<Beat::Enter> all = {Beat::Enter::fade, Beat::Enter::push, Beat::Enter::zoom};
    return all;
}

QString entryLabel(std::optional<Beat::Enter> enter) {
    switch (enter.value_or(Beat::Enter::fade)) {
    case Beat::Enter::push:
        return QStringLiteral("Slide over");
    case Beat::Enter::zoom:
        return QStringLiteral("Zoom through");
    case Beat::Enter::fade:
        break;
    }
    return QStringLiteral("Fade");
}

QStringList entryItems() {
    QStringList items;
    for (const Beat::Enter enter : entries()) {
        items.append(entryLabel(enter));
    }
    return items;
}

const QList<Beat::How>& hows() {
    static const QList<Beat::How> all = {Beat::How::rise, Beat::How::grow, Beat::How::wipe, Beat::How::up};
    return all;
}

QString howLabel(std::optional<Beat::How> how) {
    // An absent value is labelled like rise, which must therefore stay the label of the default.
    switch (how.value_or(Beat::How::rise)) {
    case Beat::How::grow:
        return QStringLiteral("Grow");
    case Beat::How::wipe:
        return QStringLiteral("Wipe");
    case Beat::How::up:
        return QStringLiteral("Up");
    case Beat::How::rise:
        break;
    }
    return QStringLiteral("Rise");
}

QStringList howItems() {
    QStringList items;
    for (const Beat::How how : hows()) {
        items.append(howLabel(how));
    }
    return items;
}

QString slideTitle(int slide) {
    return QStringLiteral("Slide %1").arg(slide + 1);
}

QString comesIn(std::optional<Beat::Enter> enter) {
    return QStringLiteral("Comes in: ") + entryLabel(enter);
}

QString howTitle(std::optional<Beat::How> how) {
    return QStringLiteral("How: ") + howLabel(how);
}

// An index outside the beats gives a default Row with everything off and both lists empty.
Row row(const QList<Beat>& beats, int at, int i, int pieceCount, bool firstOfSlide) {
    Row look;
    if (i < 0 || i >= beats.size()) {
        return look;
    }
    const Beat& beat = beats[i];
    look.current = i == at;
    look.pieces = pieceCount > 0;
    // The line's own order is kept and indexes the slide lacks are passed over: with 3 pieces, a
    // show of {2, 7} gives shown {2} and missing {0, 1}.
    for (const int piece : beat.show) {
        if (piece >= 0 && piece < pieceCount) {
            look.shown.append(piece);
        }
    }
    for (int piece = 0; piece < pieceCount; ++piece) {
        if (!beat.show.contains(piece)) {
            look.missing.append(piece);
        }
    }
    look.bringInDisabled = beat.show.size() == pieceCount;
    // The line that opens a slide never offers these controls, nor does a line that brings nothing
    // in.
    look.howAndBig = look.current && !firstOfSlide && !beat.show.isEmpty();
    look.big = beat.big.value_or(false);
    look.how = howTitle(beat.how);
    // The rule for removing a line is Flow's, so the beats are wrapped in a temporary Flow to ask
    // it.
    look.removable = Flow{beats}.removable(i);
    return look;
}

std::optional<bool> pressedBig(std::optional<bool> big) {
    if (big.value_or(false)) {
        return std::nullopt;
    }
    return true;
}

// Said wins over voice: with count 5, said 2 and voice 4, words 0 and 1 are said, 2 and 3 take the
// voice colour and 4 the plain text colour. A voice at or behind said colours nothing.
QList<QColor> wordColours(int count, int said, int voice) {
    QList<QColor> colours;
    for (int word = 0; word < count; ++word) {
        if (word < said) {
            colours.append(hexColor(Prompter::saidColor, 1));
        } else if (word < voice) {
            colours.append(hexColor(Prompter::voiceColor, 1));
        } else {
            colours.append(Look::text());
        }
    }
    return colours;
}

QList<double> barHeights(double level) {
    QList<double> heights;
    for (const double share : barShare) {
        // The resting height is added after scaling, so silence still shows bars of 4. At level
        // 0.5 the middle bar is 1.0 × 5.5 + 4 = 9.5.
        heights.append(share * (barRange * level) + barRest);
    }
    return heights;
}

double barOpacity(double level) {
    // A level of exactly 0.08 still counts as quiet.
    return level > voiceLevel ? 1.0 : quietOpacity;
}

QString clock(int seconds) {
    // Minutes are not carried into hours, so 3600 seconds read "60:00".
    return QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
}

}  // namespace linelooks
