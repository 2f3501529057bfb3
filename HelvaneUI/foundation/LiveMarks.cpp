/*
 * Hands the live marks' calculations to QML as plain numbers, colours, maps and lists instead of
 * C++ structs and optionals. The dot functions forward to livedotphase: the answer of dotAnimates
 * is what dotPhase takes as `animates`, and the phase it returns is what ringScale and ringOpacity
 * take. The sparkline, check ring and counters each ask their own type for a result and copy its
 * fields under string keys. No state is kept between calls.
 */
#include "HelvaneUI/foundation/LiveMarks.h"

#include "HelvaneUI/foundation/CheckRingLook.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/LiveCountItem.h"
#include "HelvaneUI/foundation/LiveDotPhase.h"
#include "HelvaneUI/foundation/SparklineGeometry.h"
#include "HelvaneUI/foundation/SvgPathText.h"

QColor LiveMarks::dotHighlight() {
    return hexColor(0xFFFFFF, 0.25);
}

double LiveMarks::pulsePeriodMs() {
    return livedotphase::period * 1000;
}

bool LiveMarks::dotAnimates(bool active, bool reduceMotion, bool isStaticRender) {
    return livedotphase::animates(active, reduceMotion, isStaticRender);
}

double LiveMarks::dotPhase(bool hasMotionClock, double motionClock, bool animates, double pulse) {
    // The flag stands in for an empty optional, so a clock reading of 0 still counts as set; when
    // the flag is false, motionClock is ignored.
    return livedotphase::phase(hasMotionClock ? std::optional<double>(motionClock) : std::nullopt, animates, pulse);
}

double LiveMarks::pulseAt(double seconds) {
    return livedotphase::pulseAt(seconds);
}

double LiveMarks::ringScale(double phase) {
    return livedotphase::ringScale(phase);
}

double LiveMarks::ringOpacity(double phase) {
    return livedotphase::ringOpacity(phase);
}

QVariantMap LiveMarks::sparkline(const QVariantList& values, double width, double height) {
    QList<std::optional<double>> series;
    for (const QVariant& value : values) {
        bool number = false;
        const double converted = value.toDouble(&number);
        // A null or unconvertible value becomes a gap but keeps its place, so 1, null, 3 stays a
        // series of three. Text that reads as a number counts as one.
        series << (value.isValid() && !value.isNull() && number ? std::optional<double>(converted) : std::nullopt);
    }
    const SparklineGeometry geometry = SparklineGeometry::of(series, QSizeF(width, height));
    // Without an end dot, endX and endY are both 0, which could also be a real point, so hasEndDot
    // has to be read first.
    return {{QStringLiteral("line"), svgPathText(geometry.line)},
            {QStringLiteral("fill"), svgPathText(geometry.fill)},
            {QStringLiteral("hasEndDot"), geometry.endDot.has_value()},
            {QStringLiteral("endX"), geometry.endDot.value_or(QPointF()).x()},
            {QStringLiteral("endY"), geometry.endDot.value_or(QPointF()).y()}};
}

QVariantMap LiveMarks::checkRing(int passed, int total) {
    const CheckRingLook look = CheckRingLook::of(passed, total);
    return {{QStringLiteral("ratio"), look.ratio},
            {QStringLiteral("color"), look.color},
            {QStringLiteral("accessibleLabel"), look.accessibleLabel},
            {QStringLiteral("text"), QString::number(passed)}};
}

QVariantList LiveMarks::countItems(qint64 working, qint64 ready, qint64 needsYou, const Palette& palette) {
    QVariantList items;
    for (const LiveCountItem& item : LiveCountItem::of(working, ready, needsYou, palette)) {
        items << QVariantMap{{QStringLiteral("count"), item.count},
                             {QStringLiteral("text"), QString::number(item.count)},
                             {QStringLiteral("label"), item.label},
                             {QStringLiteral("color"), item.color},
                             {QStringLiteral("live"), item.live}};
    }
    return items;
}
