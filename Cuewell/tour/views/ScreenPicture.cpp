/*
 * Draws one moment of the screen scene: a slide with a growing bar chart, a light band sweeping
 * across it, and a column with a badge and a comment to its right. Everything is computed from the
 * stage on each call, with positions derived from the slide's rectangle and from measured text.
 * The bars follow the scene's clock alone, while the band, the badge and the highlight wait for
 * words of the narration.
 */
#include "Cuewell/tour/views/ScreenPicture.h"

#include "Cuewell/tour/TourStage.h"
#include "Cuewell/tour/views/StageColours.h"
#include "Cuewell/tour/views/StageTexts.h"
#include "Cuewell/tour/views/TourDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double scanBandWidth = 60;
constexpr double screenSlideRadius = 10;

// The scan band's colour at a point across it: clear at its edges and
// pale blue at 0.55 in its middle.
QColor scanBandColour(double across) {
    return stagecolours::withAlpha(QColor(157, 180, 255), 0.55 * (1 - std::abs(2 * across - 1)));
}

}  // namespace

// The value given to ease passes 0 at 0.15 for bar 0 and at 0.47 for bar 4, and reaches 1 half a
// unit of time later. The index must be 0 to 4, as at() throws for any other.
double ScreenPicture::bar(const TourStage& stage, int i) {
    return barHeights.at(size_t(i)) * TourStage::ease(2 * (stage.t() - (0.15 + 0.08 * i)));
}

// Starts from the same word as the badge in draw, so the two set off together.
double ScreenPicture::scan(const TourStage& stage) {
    return stage.ramp(stage.at(0, QStringLiteral("I")), 1.1);
}

void ScreenPicture::draw(const TourStage& stage, TourDrawing& drawing) {
    const QRectF slide(0, (drawing.height() - slideHeight) / 2, slideWidth, slideHeight);
    drawing.box(QStringLiteral("slide"), slide, Qt::white, screenSlideRadius, 1);

    // The slide's content, a column centred in it.
    const StageFont& titleFont = StageFont::of(11, QFont::Bold);
    const StageFont& noteFont = StageFont::of(8.5, QFont::Medium);
    const QString title = stagetexts::chartTitle();
    const QString note = stagetexts::smallPrint();
    // Five bars of 22 with four gaps of 8, 142 in all; the step of 30 between bars below is the
    // same 22 + 8.
    const double chartWide = 5 * 22 + 4 * 8;
    const double contentWide = std::max({chartWide, titleFont.width(title), noteFont.width(note)});
    // The chart's room of 76 holds the tallest bar, 74, and stays reserved while the bars are
    // still short, so the title and note do not move.
    const double contentTall = titleFont.height() + 6 + 76 + 6 + noteFont.height();
    const QPointF content(slide.left() + (slide.width() - contentWide) / 2,
                          slide.top() + (slide.height() - contentTall) / 2);
    drawing.text(QStringLiteral("slideTitle"), title, titleFont, content, stagecolours::black(0.8), 1);
    const double chartBottom = content.y() + titleFont.height() + 6 + 76;
    for (int i = 0; i < int(barHeights.size()); ++i) {
        const double tall = bar(stage, i);
        // The top edge is the chart's bottom less the height, so a bar grows upwards from a fixed
        // base.
        drawing.box(QStringLiteral("bar") + QString::number(i),
                    QRectF(content.x() + i * 30, chartBottom - tall, 22, tall),
                    stagecolours::withAlpha(QColor(91, 124, 250), 0.45 + 0.13 * i), 3, 1);
    }
    const QPointF notePlace(content.x(), chartBottom + 6);
    drawing.box(QStringLiteral("highlight"),
                QRectF(notePlace, QSizeF(noteFont.width(note), noteFont.height())).adjusted(-2, -2, 2, 2),
                stagecolours::yellow(), 0, 0.85 * stage.ramp(stage.at(1, QStringLiteral("catch")), 0.35));
    drawing.text(QStringLiteral("note"), note, noteFont, notePlace, stagecolours::black(0.55), 1);

    // The scan band, cut to the slide: only the part over it is drawn,
    // with the slide's corners where it reaches an edge.
    const double s = scan(stage);
    // The travel of 260 is the slide's 190, the band's 60 and 10 more. At s = 0 the band's right
    // edge touches the slide's left edge, and at s = 1 the band lies wholly past the right.
    const double bandLeft = slide.left() + 260 * s - scanBandWidth;
    const double from = std::max(bandLeft, slide.left());
    const double to = std::min(bandLeft + scanBandWidth, slide.right());
    const bool crossing = s > 0 && s < 1 && to > from;
    // Outside the crossing the band is still handed over, with no width and no opacity, under the
    // same name.
    const QRectF band(crossing ? from : slide.left(), slide.top(), crossing ? to - from : 0, slide.height());
    StageItem& sweep =
        drawing.box(QStringLiteral("band"), band, Qt::transparent,
                    from <= slide.left() || to >= slide.right() ? screenSlideRadius : 0, crossing ? 1 : 0);
    // The visible part as fractions of the whole band, so that cutting it does not squeeze the
    // gradient. At s = 0.2 the band starts 8 left of the slide: first is 0.133, last is 1 and
    // middle is 0.423, which puts the brightest point 22 into the slide, the centre of the uncut
    // band.
    const double first = (from - bandLeft) / scanBandWidth;
    const double last = (to - bandLeft) / scanBandWidth;
    const double middle = crossing ? std::clamp((0.5 - first) / std::max(last - first, 1e-9), 0.0, 1.0) : 0.5;
    sweep.horizontal = true;
    sweep.stops = {StageStop{0, scanBandColour(first)},
                   StageStop{middle, scanBandColour(first + middle * (last - first))},
                   StageStop{1, scanBandColour(last)}};

    // The comment column: the badge and the prompter's comment.
    const double columnLeft = slide.right() + 22;
    const double columnWide = std::max(drawing.width() - columnLeft, 0.0);
    const StageFont& commentFont = StageFont::of(20, QFont::DemiBold);
    const StageWords comment = stage.appearing(2, 1, 0.3);
    // The least height of 80 keeps the badge in one place for any comment shorter than that, since
    // columnTop is worked out from this height.
    const double commentTall = std::max(TourDrawing::flowHeight(comment, commentFont, columnWide, 3), 80.0);
    const double columnTop = (drawing.height() - (24 + 12 + commentTall)) / 2;
    const double badge = stage.ramp(stage.at(0, QStringLiteral("I")), 0.35);
    const StageFont& badgeFont = StageFont::of(11.5, QFont::DemiBold);
    const QString screen = stagetexts::screenBadge();
    // Margin 10, symbol 11, gap 5, the text and margin 10; the symbol and text below are placed by
    // the same numbers.
    const double badgeWide = 10 + 11 + 5 + badgeFont.width(screen) + 10;
    drawing.capsule(QStringLiteral("badge"), QRectF(columnLeft, columnTop, badgeWide, 24), Qt::white, badge);
    drawing.symbol(QStringLiteral("badgeSymbol"), QStringLiteral("display"),
                   QRectF(columnLeft + 10, columnTop + (24 - 11) / 2.0, 11, 11), Qt::black, badge);
    drawing.text(QStringLiteral("badgeText"), screen, badgeFont,
                 QPointF(columnLeft + 10 + 11 + 5, columnTop + (24 - badgeFont.height()) / 2), Qt::black, badge);
    drawing.flow(QStringLiteral("comment"), comment, commentFont,
                 QRectF(columnLeft, columnTop + 24 + 12, columnWide, commentTall), 3, stage.shown(2, 0.55));
}
