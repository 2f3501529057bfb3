#pragma once

#include "Cuewell/talks/Flow.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules the flow editor's slide heads, line rows and rehearsal line draw
// by: their texts, what each shows for a line, the meter and the clock.
namespace linelooks {

// How a slide comes in, in menu order; the index is the menu's.
const QList<Beat::Enter>& entries();
QString entryLabel(std::optional<Beat::Enter> enter);
QStringList entryItems();
// How a line's pieces come in, in menu order.
const QList<Beat::How>& hows();
QString howLabel(std::optional<Beat::How> how);
QStringList howItems();

// "Slide 3" for the slide of index 2.
QString slideTitle(int slide);
// "Comes in: Slide over".
QString comesIn(std::optional<Beat::Enter> enter);
// "How: Rise".
QString howTitle(std::optional<Beat::How> how);

// What a line row shows of line `i`.
struct Row {
    bool current = false;
    // The slide has pieces: the chips and the bring-in menu show.
    bool pieces = false;
    // The line's valid pieces in the order it brings them in, and the
    // slide's other pieces in ascending order.
    QList<int> shown;
    QList<int> missing;
    // The line brings in every piece of its slide.
    bool bringInDisabled = false;
    // The how menu and the big-moment button (on the current line only).
    bool howAndBig = false;
    bool big = false;
    QString how;
    // Another line shows the same slide: every slide keeps at least one
    // line, so the slide's only line cannot be removed.
    bool removable = false;
};
Row row(const QList<Beat>& beats, int at, int i, int pieceCount, bool firstOfSlide);

// Pressing "Big moment": true when it was false or absent, absent when it
// was true; never false.
std::optional<bool> pressedBig(std::optional<bool> big);

// The rehearsal line's colour of each of `count` words.
QList<QColor> wordColours(int count, int said, int voice);
// The five meter bars' heights at a level from 0 to 1, and their opacity.
QList<double> barHeights(double level);
double barOpacity(double level);
// "1:01" for 61 seconds.
QString clock(int seconds);

}  // namespace linelooks
