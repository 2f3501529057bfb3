#pragma once

#include "Cuewell/tour/StageWord.h"
#include "Cuewell/tour/views/StageItem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class TourStage;

// A face of the tour pictures, with its measures: the bundled family at a
// point size and weight. Each face is made once and remembers the widths
// of the words it measured, as every frame lays out the same few dozen
// words again. GUI thread only.
struct StageFont {
    StageFont(double points, QFont::Weight weight);
    static const StageFont& of(double points, QFont::Weight weight);
    double width(const QString& text) const;
    double height() const { return metrics.height(); }
    double ascent() const { return metrics.ascent(); }
    double descent() const { return metrics.descent(); }

    QFont font;
    QFontMetricsF metrics;

private:
    mutable QHash<QString, double> widths_;
};

// Where a run of words went: the box it takes on the stage.
struct StagePlaced {
    QRectF box;
};

// Builds one frame's display list for a stage of the given size: boxes,
// capsules, texts, symbols and words laid out in lines, each named after
// the part of the picture it draws.
class TourDrawing {
public:
    explicit TourDrawing(QSizeF size) : size_(size) {}

    double width() const { return size_.width(); }
    double height() const { return size_.height(); }
    const StageItems& items() const { return items_; }
    StageItems take() { return std::move(items_); }
    // Cuts the entries made since the first'th to the rectangle.
    void clipSince(qsizetype first, const QRectF& clip);

    StageItem& box(const QString& name, const QRectF& frame, const QColor& color, double radius, double opacity);
    StageItem& capsule(const QString& name, const QRectF& frame, const QColor& color, double opacity);
    // An outline only, drawn inside the frame.
    StageItem& outline(const QString& name, const QRectF& frame, const QColor& color, double width, double radius);
    StageItem& text(const QString& name, const QString& text, const StageFont& font, QPointF topLeft,
                    const QColor& color, double opacity);
    StageItem& symbol(const QString& name, const QString& symbol, const QRectF& frame, const QColor& color,
                      double opacity);

    // Words flowed into lines as wide as `area`, `spacing` apart, each
    // line from the area's leading edge or centred in it; one text entry
    // a word. Without words it takes one line's height.
    StagePlaced flow(const QString& name, const StageWords& words, const StageFont& font, const QRectF& area,
                     double spacing, double opacity, bool centred = false);
    // Words on one line from the area's leading edge or centred in it,
    // shrunk to fit down to `smallest` of their size and cut at the area's
    // edges beyond that.
    StagePlaced line(const QString& name, const StageWords& words, const StageFont& font, const QRectF& area,
                     double smallest, double opacity, bool centred = false);
    // A voice wave of `bars` capsules 3 pt wide and 2.5 pt apart, its row
    // 18 pt tall, from `topLeft`; gives the row's width.
    double wave(const QString& name, const TourStage& stage, bool on, const QColor& color, int bars, QPointF topLeft,
                double opacity);
    static double waveWidth(int bars) { return bars * 3 + (bars - 1) * 2.5; }
    static constexpr double waveHeight = 18;

    // The width of words on one line, a space between neighbours.
    static double lineWidth(const StageWords& words, const StageFont& font);
    // The height of words flowed into lines as wide as `width`.
    static double flowHeight(const StageWords& words, const StageFont& font, double width, double spacing);

private:
    // Appends an item of `kind` with the fields every kind has.
    StageItem& add(const QString& name, StageItem::Kind kind, const QRectF& frame, const QColor& color, double opacity);
    // Where each line of the flowed words begins, and the end.
    static QList<qsizetype> lineBreaks(const StageWords& words, const StageFont& font, double width);

    QSizeF size_;
    StageItems items_;
};
