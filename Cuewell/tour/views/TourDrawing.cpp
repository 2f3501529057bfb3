/*
 * Builds the display list of a tour picture by appending entries, later ones after earlier ones.
 * The shape, text and symbol methods all go through `add` and return the new entry for further
 * changes. `flow` and `line` lay out words one entry each, wrapped over several lines or shrunk
 * onto one, and return the area taken. Their measurements come from `StageFont`, which keeps one
 * face per size and weight and remembers each text's width.
 */
#include "Cuewell/tour/views/TourDrawing.h"

#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/StageColours.h"
#include "HelvaneUI/foundation/Fonts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

StageFont::StageFont(double points, QFont::Weight weight) : font(Fonts::font(points, weight)), metrics(font) {}

// Faces are made on first use and never removed, so a returned reference stays good while the
// program runs. The size is compared exactly: 12 and 12.5 are two faces.
const StageFont& StageFont::of(double points, QFont::Weight weight) {
    static std::map<std::pair<double, int>, std::unique_ptr<StageFont>> faces;
    std::unique_ptr<StageFont>& face = faces[{points, int(weight)}];
    if (!face) {
        face = std::make_unique<StageFont>(points, weight);
    }
    return *face;
}

// Layout measures the same words again for each frame, so each text is measured once per face and
// then looked up.
double StageFont::width(const QString& text) const {
    const auto known = widths_.constFind(text);
    if (known != widths_.cend()) {
        return *known;
    }
    const double measured = metrics.horizontalAdvance(text);
    widths_.insert(text, measured);
    return measured;
}

// The returned reference points into the list and holds only until the next entry is appended;
// finish changing an entry before adding another.
StageItem& TourDrawing::add(const QString& name, StageItem::Kind kind, const QRectF& frame, const QColor& color,
                            double opacity) {
    StageItem item;
    item.name = name;
    item.kind = kind;
    item.frame = frame;
    item.color = color;
    item.opacity = opacity;
    items_.append(std::move(item));
    return items_.last();
}

StageItem& TourDrawing::box(const QString& name, const QRectF& frame, const QColor& color, double radius,
                            double opacity) {
    StageItem& item = add(name, StageItem::Kind::Box, frame, color, opacity);
    item.radius = radius;
    return item;
}

// `first` is an index into the list: every entry from there to the end gets the clip, replacing
// one it already had, such as the one `line` sets. A negative index means the whole list, and one
// past the end changes nothing.
void TourDrawing::clipSince(qsizetype first, const QRectF& clip) {
    for (qsizetype i = std::max<qsizetype>(first, 0); i < items_.size(); ++i) {
        items_[i].clip = clip;
    }
}

StageItem& TourDrawing::capsule(const QString& name, const QRectF& frame, const QColor& color, double opacity) {
    // Half the shorter side rounds the ends fully: a bar of 3 by 20 gets a radius of 1.5.
    return box(name, frame, color, std::min(frame.width(), frame.height()) / 2, opacity);
}

StageItem& TourDrawing::outline(const QString& name, const QRectF& frame, const QColor& color, double width,
                                double radius) {
    StageItem& item = box(name, frame, Qt::transparent, radius, 1);
    item.stroke = color;
    item.strokeWidth = width;
    return item;
}

StageItem& TourDrawing::text(const QString& name, const QString& text, const StageFont& font, QPointF topLeft,
                             const QColor& color, double opacity) {
    StageItem& item =
        add(name, StageItem::Kind::Text, QRectF(topLeft, QSizeF(font.width(text), font.height())), color, opacity);
    item.text = text;
    item.font = font.font;
    return item;
}

StageItem& TourDrawing::symbol(const QString& name, const QString& symbol, const QRectF& frame, const QColor& color,
                               double opacity) {
    StageItem& item = add(name, StageItem::Kind::Symbol, frame, color, opacity);
    // A symbol entry carries the symbol's name in its text field.
    item.text = symbol;
    return item;
}

double TourDrawing::lineWidth(const StageWords& words, const StageFont& font) {
    double total = 0;
    const double space = font.width(QStringLiteral(" "));
    for (qsizetype i = 0; i < words.size(); ++i) {
        total += font.width(words.at(i).text) + (i > 0 ? space : 0);
    }
    return total;
}

// Returns the index of each line's first word, closed by the word count, so line n runs from entry
// n up to entry n + 1. With a width of 100, a space of 5 and words of 40, 50 and 30, the first two
// reach 95, the third would reach 130, and the result is 0, 2, 3.
QList<qsizetype> TourDrawing::lineBreaks(const StageWords& words, const StageFont& font, double width) {
    const double space = font.width(QStringLiteral(" "));
    QList<qsizetype> breaks{0};
    double x = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const double wide = font.width(words.at(i).text);
        // The first word of a line is never moved on, so a word wider than the area gets a line of
        // its own and sticks out.
        if (i > breaks.last() && x + space + wide > width) {
            breaks.append(i);
            x = wide;
        } else {
            x += (i > breaks.last() ? space : 0) + wide;
        }
    }
    // Without words this gives 0, 0, which callers read as one empty line.
    breaks.append(words.size());
    return breaks;
}

double TourDrawing::flowHeight(const StageWords& words, const StageFont& font, double width, double spacing) {
    const double lines = double(std::max<qsizetype>(lineBreaks(words, font, width).size() - 1, 1));
    // Spacing falls only between lines: three lines of 20 with a spacing of 4 take 60 + 8 = 68.
    return lines * font.height() + (lines - 1) * spacing;
}

StagePlaced TourDrawing::flow(const QString& name, const StageWords& words, const StageFont& font, const QRectF& area,
                              double spacing, double opacity, bool centred) {
    const double space = font.width(QStringLiteral(" "));
    // The words are cut into lines first, so that each line can be centred.
    const QList<qsizetype> breaks = lineBreaks(words, font, area.width());
    double widest = 0;
    for (qsizetype line = 0; line + 1 < breaks.size(); ++line) {
        const StageWords row = words.mid(breaks.at(line), breaks.at(line + 1) - breaks.at(line));
        const double wide = lineWidth(row, font);
        widest = std::max(widest, wide);
        double left = area.left() + (centred ? (area.width() - wide) / 2 : 0);
        const double top = area.top() + double(line) * (font.height() + spacing);
        for (qsizetype i = breaks.at(line); i < breaks.at(line + 1); ++i) {
            const StageWord& word = words.at(i);
            // The number in the name counts through all the words, not per line, so a word keeps
            // its name when it wraps elsewhere and the list model can update it in place.
            text(name + QString::number(i), word.text, font, QPointF(left, top), stagecolours::ink(word), opacity);
            left += font.width(word.text) + space;
        }
    }
    const double left = area.left() + (centred ? (area.width() - widest) / 2 : 0);
    return {QRectF(left, area.top(), widest, flowHeight(words, font, area.width(), spacing))};
}

StagePlaced TourDrawing::line(const QString& name, const StageWords& words, const StageFont& font, const QRectF& area,
                              double smallest, double opacity, bool centred) {
    const double wide = lineWidth(words, font);
    // Words that fit keep scale 1; wider ones shrink to fit, but not below `smallest`. For 400 of
    // words in an area of 300 the fit is 0.75: with a `smallest` of 0.5 they show at 300, with 0.8
    // they stop at 320 and are cut.
    const double scale = wide > area.width() && wide > 0 ? std::max(smallest, area.width() / wide) : 1;
    const double shown = wide * scale;
    const double space = font.width(QStringLiteral(" "));
    double left = area.left() + (centred ? (area.width() - shown) / 2 : 0);
    // The small allowance keeps rounding in the scaled width from clipping a line that was shrunk
    // to fit exactly.
    const bool cut = shown > area.width() + 0.01;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const StageWord& word = words.at(i);
        StageItem& item = text(name + QString::number(i), word.text, font, QPointF(left, area.top()),
                               stagecolours::ink(word), opacity);
        // The entry's frame stays unscaled and its scaling origin is the default top left corner,
        // so each word shrinks towards its own left edge and the step to the next word is scaled
        // as well.
        item.scale = scale;
        if (cut) {
            item.clip = QRectF(area.left(), area.top(), area.width(), font.height());
        }
        left += (font.width(word.text) + space) * scale;
    }
    const double boxLeft = area.left() + (centred ? (area.width() - shown) / 2 : 0);
    return {QRectF(boxLeft, area.top(), std::min(shown, area.width()), font.height() * scale)};
}

double TourDrawing::wave(const QString& name, const TourStage& stage, bool on, const QColor& color, int bars,
                         QPointF topLeft, double opacity) {
    // The voice's on or off state dims the colour, while `opacity` fades the whole entry on top of
    // that.
    const QColor fill = stagecolours::withAlpha(color, TourStage::waveAlpha(on));
    for (int i = 0; i < bars; ++i) {
        const double tall = stage.waveBar(on, i);
        // Bars are 3 wide with gaps of 2.5, so the third one starts at 11. Each is centred in the
        // wave's height and grows both up and down.
        const double x = topLeft.x() + i * 5.5;
        const double y = topLeft.y() + (waveHeight - tall) / 2;
        capsule(name + QString::number(i), QRectF(x, y, 3, tall), fill, opacity);
    }
    return waveWidth(bars);
}
