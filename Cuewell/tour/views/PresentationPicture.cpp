#include "Cuewell/tour/views/PresentationPicture.h"

#include "Cuewell/tour/views/StageColours.h"
#include "Cuewell/tour/views/StageTexts.h"
#include "Cuewell/tour/views/TourDrawing.h"

#include <algorithm>

namespace {

constexpr double showPadding = 14;
constexpr double showSlideRadius = 10;

const QColor& showOrange() {
    static const QColor colour(232, 98, 44);
    return colour;
}

// One slide's paper, shifted `offset` to the right inside the show's
// frame: its trailing corners are the frame's, its leading edge is square
// unless it sits at the frame's leading edge.
void showPaper(TourDrawing& drawing, const QString& name, const QRectF& frame, double offset, const QColor& colour) {
    // The limits keep the sheet's width from going negative and its left side from leaving the
    // frame.
    const double shift = std::clamp(offset, 0.0, frame.width());
    const QRectF sheet(frame.left() + shift, frame.top(), frame.width() - shift, frame.height());
    drawing.box(name, sheet, colour, showSlideRadius, sheet.width() > 0 ? 1 : 0);
    // A square-cornered strip in the same colour fills the sheet's rounded leading corners. At a
    // shift of 100 it covers 100 to 110; below the radius it starts at 10 instead, so it stays off
    // the frame's own rounded corners. At shift 0 it is hidden.
    const double square = std::max(shift, showSlideRadius);
    drawing.box(name + QStringLiteral("Edge"),
                QRectF(frame.left() + square, frame.top(), std::clamp(frame.width() - square, 0.0, showSlideRadius),
                       frame.height()),
                colour, 0, shift > 0 && sheet.width() > 0 ? 1 : 0);
}

}  // namespace

WordSpan PresentationPicture::group(const TourStage& stage, int k) {
    const int count = int(stage.piece(1).words.size());
    const WordSpan fixed = groups.at(size_t(k));
    // The fixed positions are cut to the words present, so a shorter narration gives short or
    // empty groups instead of reading past its end: with 6 words, a group from 5 to 9 becomes 5 to
    // 6.
    return {std::min(fixed.from, count), std::min(fixed.to, count)};
}

double PresentationPicture::groupStart(const TourStage& stage, int k) {
    const WordSpan span = group(stage, k);
    return span.from < span.to ? stage.piece(1).words.at(span.from).from : 0;
}

int PresentationPicture::currentGroup(const TourStage& stage) {
    // At least one word is taken as reached, so a group starting at word 0 is current before
    // anyone speaks. A group starting at word 4 becomes current when the fifth word starts.
    const int reached = std::max(stage.said(1), 1);
    int current = 0;
    for (int k = 0; k < int(groups.size()); ++k) {
        if (group(stage, k).from < reached) {
            current = k;
        }
    }
    return current;
}

double PresentationPicture::scroll(const TourStage& stage) {
    double position = 0;
    for (int k = 1; k < int(groups.size()); ++k) {
        // Each later group adds its own ramp from 0 to 1, so the sum is a row number with a
        // fraction while moving: halfway through group 2's ramp it is 1.5. Every ramp starts 0.15
        // s before its group's first word.
        position += stage.ramp(groupStart(stage, k) - 0.15, 0.3);
    }
    return position;
}

double PresentationPicture::slideOffset(const TourStage& stage, int slide) {
    // Any slide other than 2 follows group 4. The offset is the full slide width until 0.2 s
    // before the group, then falls to 0 over 0.55 s, so the slide is at rest 0.35 s after the
    // group starts.
    const double from = groupStart(stage, slide == 2 ? 2 : 4) - 0.2;
    return (1 - TourStage::ease((stage.t() - from) / 0.55)) * slideWidth;
}

void PresentationPicture::draw(const TourStage& stage, TourDrawing& drawing) {
    // The teleprompter column. Its lines keep their size, so a long one
    // may run on into the gap before the slides, where it is cut.
    const double columnWide = std::max(drawing.width() - 24 - slideWidth, 0.0);
    const QRectF column(0, 0, columnWide + 24, drawing.height());
    const int current = currentGroup(stage);
    const double position = scroll(stage);
    const double shown = stage.shown(1, 0.55);
    const StageFont& lineFont = StageFont::of(23, QFont::DemiBold);
    for (int k = 0; k < int(groups.size()); ++k) {
        // Groups still to come get fainter with distance: 0.5, 0.33, 0.16, then the floor of 0.12.
        const double opacity = k == current ? 1 : k < current ? 0.3 : std::max(0.5 - 0.17 * (k - current - 1), 0.12);
        const StageWords words = stage.read(stage.piece(1), group(stage, k));
        // Rows are 36 apart, and the one at the scroll position sits at 46. The box is as wide as
        // the words themselves, with 1 as the least for an empty group.
        const QRectF place(0, (k - position) * 36 + 46, std::max(TourDrawing::lineWidth(words, lineFont), 1.0),
                           lineFont.height());
        // Noted before the line is added, so that clipSince() cuts just the items this group adds.
        const qsizetype first = drawing.items().size();
        drawing.line(QStringLiteral("group") + QString::number(k) + QStringLiteral("-"), words, lineFont, place, 1,
                     shown * opacity);
        drawing.clipSince(first, column);
    }
    // The column's lines fade out towards its top and bottom: the panel
    // under the stage is black, so the fade is its black drawn over them.
    StageItem& topFade = drawing.box(QStringLiteral("fadeTop"), QRectF(0, 0, column.width(), 0.22 * drawing.height()),
                                     Qt::transparent, 0, 1);
    topFade.stops = {StageStop{0, stagecolours::black()}, StageStop{1, stagecolours::black(0)}};
    StageItem& bottomFade =
        drawing.box(QStringLiteral("fadeBottom"),
                    QRectF(0, 0.72 * drawing.height(), column.width(), 0.28 * drawing.height()), Qt::transparent, 0, 1);
    bottomFade.stops = {StageStop{0, stagecolours::black(0)}, StageStop{1, stagecolours::black()}};

    // The slide show.
    const QRectF frame(drawing.width() - slideWidth, (drawing.height() - slideHeight) / 2, slideWidth, slideHeight);
    const StageFont& titleFont = StageFont::of(11, QFont::Bold);
    const double bottom = frame.bottom() - showPadding;
    // Slide contents move with their slide, so they are cut at the frame while part of them is
    // still outside it.
    const auto clipped = [&](StageItem& item) { item.clip = frame; };

    // Slide 1: "1 customer" grows in from group 1's first word.
    const QColor ink1(27, 21, 16);
    showPaper(drawing, QStringLiteral("slide1"), frame, 0, QColor(247, 241, 230));
    clipped(drawing.text(QStringLiteral("slide1Title"), stagetexts::firstSlide(), titleFont,
                         frame.topLeft() + QPointF(showPadding, showPadding), ink1, 1));
    // Doubling the elapsed time makes the rise last half a second.
    const double e1 = TourStage::ease(2 * (stage.t() - groupStart(stage, 1)));
    const StageFont& oneFont = StageFont::of(40, QFont::ExtraBold);
    const StageFont& customerFont = StageFont::of(13, QFont::DemiBold);
    // The deeper of the two descents sets one baseline, so the large number and the small word
    // stand on the same line.
    const double baseline = bottom - std::max(oneFont.descent(), customerFont.descent());
    const QPointF corner(frame.left() + showPadding, bottom);
    StageItem& one = drawing.text(QStringLiteral("slide1One"), stagetexts::firstCount(), oneFont,
                                  QPointF(corner.x(), baseline - oneFont.ascent()), showOrange(), e1);
    one.scale = 0.8 + 0.2 * e1;
    // Both texts scale about the slide's lower left padding corner, each measuring it from its own
    // top left. They grow from 0.8 to 1 as one unit; separate origins would change the gap between
    // them.
    one.origin = corner - one.frame.topLeft();
    clipped(one);
    StageItem& customer = drawing.text(
        QStringLiteral("slide1Customer"), stagetexts::firstWhat(), customerFont,
        QPointF(corner.x() + oneFont.width(stagetexts::firstCount()) + 6, baseline - customerFont.ascent()), ink1, e1);
    customer.scale = one.scale;
    customer.origin = corner - customer.frame.topLeft();
    clipped(customer);

    // Slide 2: "Today", its bars and "400".
    const double dx2 = slideOffset(stage, 2);
    // The offset equals the full width until the slide starts moving, so its contents stay hidden
    // until then.
    const double in2 = dx2 < slideWidth ? 1 : 0;
    showPaper(drawing, QStringLiteral("slide2"), frame, dx2, QColor(46, 74, 59));
    clipped(drawing.text(QStringLiteral("slide2Title"), stagetexts::secondSlide(), titleFont,
                         frame.topLeft() + QPointF(dx2 + showPadding, showPadding), Qt::white, in2));
    const double s2 = groupStart(stage, 2);
    for (int i = 0; i < int(barHeights.size()); ++i) {
        // Bars start 0.14 s apart, the first 0.45 s after group 2, once the slide has settled.
        // Subtracting the height from the bottom keeps their feet in place as they grow.
        const double tall = barHeights.at(size_t(i)) * TourStage::ease((stage.t() - (s2 + 0.45 + 0.14 * i)) / 0.45);
        clipped(drawing.box(QStringLiteral("slide2Bar") + QString::number(i),
                            QRectF(frame.left() + dx2 + showPadding + i * 27, bottom - tall, 20, tall),
                            stagecolours::withAlpha(QColor(242, 201, 138), i == 3 ? 1 : 0.55), 2.5, in2));
    }
    const double e3 = TourStage::ease(2 * (stage.t() - groupStart(stage, 3)));
    const StageFont& countFont = StageFont::of(30, QFont::ExtraBold);
    // The count stands after four bars of 20 with three gaps of 7, plus 13 more. It rises 8 while
    // fading in with group 3, which moves no slide.
    clipped(drawing.text(
        QStringLiteral("slide2Count"), stagetexts::secondCount(), countFont,
        QPointF(frame.left() + dx2 + showPadding + 4 * 20 + 3 * 7 + 7 + 6, bottom - countFont.height() + (1 - e3) * 8),
        Qt::white, in2 * e3));

    // Slide 3: "Next" and "Your turn".
    const double dx3 = slideOffset(stage, 3);
    const double in3 = dx3 < slideWidth ? 1 : 0;
    showPaper(drawing, QStringLiteral("slide3"), frame, dx3, showOrange());
    clipped(drawing.text(QStringLiteral("slide3Title"), stagetexts::thirdSlide(), titleFont,
                         frame.topLeft() + QPointF(dx3 + showPadding, showPadding), Qt::white, in3));
    // The 0.35 s delay matches the end of the slide's movement, so the line rises only once its
    // paper is at rest.
    const double e4 = TourStage::ease(2 * (stage.t() - (groupStart(stage, 4) + 0.35)));
    const StageFont& turnFont = StageFont::of(25, QFont::ExtraBold);
    clipped(drawing.text(QStringLiteral("slide3Turn"), stagetexts::thirdLine(), turnFont,
                         QPointF(frame.left() + dx3 + showPadding, bottom - turnFont.height() + (1 - e4) * 8),
                         Qt::white, in3 * e4));

    // Added last so that the frame's edge stays visible over all three papers.
    drawing.outline(QStringLiteral("slideFrame"), frame, stagecolours::white(0.14), 1, showSlideRadius);
}
