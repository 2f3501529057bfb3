#include "Cuewell/tour/views/MockScreen.h"

#include "Cuewell/tour/views/StageColours.h"
#include "Cuewell/tour/views/TourDrawing.h"

#include <algorithm>
#include <array>

namespace {

constexpr double mockScreenRadius = 10;
constexpr double mockPointerSize = 14;

const StageFont& mockCaptionFont() {
    return StageFont::of(11, QFont::Medium);
}

}  // namespace

double MockScreen::linesOpacity(double open) {
    return std::max(2 * open - 1, 0.0);
}

double MockScreen::height() {
    return screenHeight + 8 + mockCaptionFont().height();
}

void MockScreen::draw(TourDrawing& drawing, const QString& name, QPointF topCentre, const QString& title, double open,
                      bool pointer, double pointerTravel, double opacity) {
    const QRectF screen(topCentre.x() - screenWidth / 2, topCentre.y(), screenWidth, screenHeight);
    StageItem& desktop =
        drawing.box(name + QStringLiteral("Desktop"), screen, QColor(61, 79, 134), mockScreenRadius, opacity);
    desktop.kind = StageItem::Kind::Diagonal;
    desktop.stops = {StageStop{0, QColor(61, 79, 134)}, StageStop{1, QColor(29, 37, 71)}};
    drawing.box(name + QStringLiteral("Window"), QRectF(topCentre.x() - 60, screen.top() + 46, 120, 62),
                stagecolours::white(0.14), 5, opacity);

    // The notch: square at the top edge, its lower corners rounded; the
    // rounded box reaches above the screen and the screen cuts it.
    const QSizeF size = notch(open);
    const double corner = 5 + 5 * open;
    StageItem& notch = drawing.box(
        name + QStringLiteral("Notch"),
        QRectF(topCentre.x() - size.width() / 2, screen.top() - corner, size.width(), size.height() + corner),
        Qt::black, corner, opacity);
    notch.clip = screen;
    const double lines = linesOpacity(open) * opacity;
    const QPointF first(topCentre.x() - size.width() / 2 + 14, screen.top() + 13);
    drawing.capsule(name + QStringLiteral("Line0"), QRectF(first, QSizeF(74, 4)), stagecolours::green(), lines).clip =
        screen;
    drawing
        .capsule(name + QStringLiteral("Line1"), QRectF(first + QPointF(0, 8), QSizeF(96, 4)),
                 stagecolours::white(0.85), lines)
        .clip = screen;
    drawing
        .capsule(name + QStringLiteral("Line2"), QRectF(first + QPointF(0, 16), QSizeF(52, 4)),
                 stagecolours::white(0.35), lines)
        .clip = screen;

    if (pointer) {
        const QPointF tip(topCentre.x() - mockPointerSize / 2 + (1 - pointerTravel) * 62 + 4,
                          screen.top() + 92 - 88 * pointerTravel);
        // A soft dark edge around the arrow, as its shadow.
        const std::array<QPointF, 4> shifts{QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)};
        for (size_t i = 0; i < shifts.size(); ++i) {
            const QPointF shift = shifts.at(i);
            drawing.symbol(name + QStringLiteral("PointerShadow") + QString::number(i), QStringLiteral("cursorarrow"),
                           QRectF(tip + shift, QSizeF(mockPointerSize, mockPointerSize)), stagecolours::black(0.6),
                           0.45 * opacity);
        }
        drawing.symbol(name + QStringLiteral("Pointer"), QStringLiteral("cursorarrow"),
                       QRectF(tip, QSizeF(mockPointerSize, mockPointerSize)), Qt::white, opacity);
    }
    drawing.outline(name + QStringLiteral("Edge"), screen, stagecolours::white(0.2), 1, mockScreenRadius).opacity =
        opacity;
    const StageFont& font = mockCaptionFont();
    drawing.text(name + QStringLiteral("Caption"), title, font,
                 QPointF(topCentre.x() - font.width(title) / 2, screen.bottom() + 8), stagecolours::white(0.5),
                 opacity);
}
