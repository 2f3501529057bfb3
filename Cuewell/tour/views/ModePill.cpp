/*
 * Draws the switch from a single position between 0 and 1: a background capsule, then the
 * highlight, then both labels over it. That position moves the highlight and picks the label
 * colours, so the two cannot disagree.
 */
#include "Cuewell/tour/views/ModePill.h"

#include "Cuewell/settings/views/Look.h"
#include "Cuewell/tour/views/StageColours.h"
#include "Cuewell/tour/views/TourDrawing.h"

void ModePill::draw(TourDrawing& drawing, QPointF topLeft, const QString& left, const QString& right,
                    double towardsRight, double opacity) {
    drawing.capsule(QStringLiteral("pill"), QRectF(topLeft, QSizeF(width(), height())), stagecolours::white(0.1),
                    opacity);
    const QPointF inside = topLeft + QPointF(padding, padding);
    // The highlight travels exactly one option width; at 0.5 it is offset by 31 and covers half of
    // each option.
    StageItem& pearl =
        drawing.capsule(QStringLiteral("pillPearl"),
                        QRectF(inside + QPointF(towardsRight * optionWidth, 0), QSizeF(optionWidth, optionHeight)),
                        Look::pearlTop(), opacity);
    pearl.stops = {StageStop{0, Look::pearlTop()}, StageStop{1, Look::pearlBottom()}};
    const StageFont& font = StageFont::of(11, QFont::DemiBold);
    const QString labels[2] = {left, right};
    const double values[2] = {1 - towardsRight, towardsRight};
    for (int i = 0; i < 2; ++i) {
        // The colour changes in one step past the midpoint. At exactly 0.5 both labels use the
        // pale ink.
        const QColor ink = values[i] > 0.5 ? stagecolours::black() : stagecolours::white(0.6);
        const QPointF place = inside + QPointF(i * optionWidth + (optionWidth - font.width(labels[i])) / 2,
                                               (optionHeight - font.height()) / 2);
        drawing.text(QStringLiteral("pill-") + labels[i], labels[i], font, place, ink, opacity);
    }
}
