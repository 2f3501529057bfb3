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

void MockScreen::draw(TourDrawing& drawing, const QString& name, QPointF topCentre, const QString& title,
                      std::optional<double> strip, bool pointer, double pointerTravel, double opacity) {
    const QRectF screen(topCentre.x() - screenWidth / 2, topCentre.y(), screenWidth, screenHeight);
    StageItem& desktop =
        drawing.box(name + QStringLiteral("Desktop"), screen, QColor(61, 79, 134), mockScreenRadius, opacity);
    desktop.kind = StageItem::Kind::Diagonal;
    desktop.stops = {StageStop{0, QColor(61, 79, 134)}, StageStop{1, QColor(29, 37, 71)}};

    // The desktop's panel: a dark band along the top edge with the menu at
    // its leading end and the clock and the tray at its trailing end.
    // It takes the screen's rounded corners at the top: the rounded box
    // reaches below the band and is cut there.
    const QRectF panel(screen.left(), screen.top(), screenWidth, panelHeight);
    drawing
        .box(name + QStringLiteral("Panel"), panel.adjusted(0, 0, 0, mockScreenRadius), stagecolours::black(0.45),
             mockScreenRadius, opacity)
        .clip = panel;
    const double mark = panel.center().y() - 1.5;
    drawing.capsule(name + QStringLiteral("PanelMenu"), QRectF(panel.left() + 9, mark, 16, 3),
                    stagecolours::white(0.55), opacity);
    drawing.capsule(name + QStringLiteral("PanelClock"), QRectF(panel.right() - 27, mark, 18, 3),
                    stagecolours::white(0.55), opacity);
    drawing.capsule(name + QStringLiteral("PanelTray"), QRectF(panel.right() - 33, mark, 3, 3),
                    stagecolours::white(0.4), opacity);

    drawing.box(name + QStringLiteral("Window"), QRectF(topCentre.x() - 60, screen.top() + 46, 120, 62),
                stagecolours::white(0.14), 5, opacity);

    if (strip) {
        // The strip: square at the top, its lower corners rounded; the
        // rounded box reaches above its top and the screen cuts it, and
        // whatever of it is still above the edge.
        const QRectF frame = MockScreen::strip(*strip).translated(topCentre);
        constexpr double corner = 10;
        StageItem& body =
            drawing.box(name + QStringLiteral("Strip"), frame.adjusted(0, -corner, 0, 0), Qt::black, corner, opacity);
        body.clip = screen;
        const double lines = linesOpacity(*strip) * opacity;
        const QPointF first(frame.left() + 14, frame.top() + 13);
        drawing.capsule(name + QStringLiteral("Line0"), QRectF(first, QSizeF(74, 4)), stagecolours::green(), lines)
            .clip = screen;
        drawing
            .capsule(name + QStringLiteral("Line1"), QRectF(first + QPointF(0, 8), QSizeF(96, 4)),
                     stagecolours::white(0.85), lines)
            .clip = screen;
        drawing
            .capsule(name + QStringLiteral("Line2"), QRectF(first + QPointF(0, 16), QSizeF(52, 4)),
                     stagecolours::white(0.35), lines)
            .clip = screen;
    }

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
