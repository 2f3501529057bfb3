/*
 * Turns block values into what the inline canvas views draw: fonts, colours, and lists of maps
 * whose keys the views read by name. The block functions first ask for the record type they
 * handle, and a block of another type gives an empty or zero result instead of an error. Nothing
 * is stored here, so the results depend on the arguments alone.
 */
#include "CanvasInlineLooks.h"

#include "HelvaneUI/canvas/BlockRecords.h"
#include "HelvaneUI/canvas/CanvasMotion.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <algorithm>
#include <cmath>

using namespace canvasblocks;

QFont CanvasInlineLooks::textFont() {
    return Fonts::font(13);
}

QFont CanvasInlineLooks::itemFont() {
    return Fonts::font(12.5);
}

QFont CanvasInlineLooks::markFont() {
    return Fonts::font(12);
}

QFont CanvasInlineLooks::noticeFont() {
    return Fonts::font(10.5, QFont::Medium);
}

QFont CanvasInlineLooks::valueFont() {
    QFont font = Fonts::font(22, QFont::DemiBold);
    font.setFamily(Fonts::tabularFamily());
    return font;
}

QFont CanvasInlineLooks::labelFont() {
    return Fonts::font(11);
}

QFont CanvasInlineLooks::deltaFont() {
    return Fonts::font(10.5, QFont::Medium);
}

QColor CanvasInlineLooks::doneColor() {
    return QColor::fromRgb(74, 222, 128);
}

QColor CanvasInlineLooks::tileFill() {
    return QColor::fromRgbF(1, 1, 1, 0.055f);
}

QString CanvasInlineLooks::text(const CanvasBlockValue& block) {
    const auto* text = block.block().as<Text>();
    return text ? text->text : QString();
}

QVariantList CanvasInlineLooks::checklist(const CanvasBlockValue& block) {
    QVariantList rows;
    const auto* checklist = block.block().as<Checklist>();
    if (!checklist) {
        return rows;
    }
    for (const CanvasItem& item : checklist->items) {
        // An item without a done state counts as not done.
        const bool done = item.done.value_or(false);
        rows.append(QVariantMap{
            {QStringLiteral("text"), item.text},
            {QStringLiteral("done"), done},
            {QStringLiteral("symbol"), done ? symbolName("checkmark.circle.fill") : symbolName("circle")},
        });
    }
    return rows;
}

QColor CanvasInlineLooks::deltaColor(const QString& delta) {
    // Only a leading ASCII hyphen gives the red: "-3%" is red, while "+3%", "3%" and an empty text
    // are green.
    return delta.startsWith(u'-') ? QColor::fromRgb(255, 105, 97) : QColor::fromRgb(74, 222, 128);
}

namespace {

// `hasDelta` tells a metric without a delta from one whose delta is an empty text; both carry the
// same empty `delta` and the same colour.
QVariantMap tileOf(const CanvasMetric& metric) {
    const QString delta = metric.delta.value_or(QString());
    return {
        {QStringLiteral("value"), metric.value},
        {QStringLiteral("label"), metric.label},
        {QStringLiteral("delta"), delta},
        {QStringLiteral("hasDelta"), metric.delta.has_value()},
        {QStringLiteral("deltaColor"), CanvasInlineLooks::deltaColor(delta)},
    };
}

}  // namespace

QVariantList CanvasInlineLooks::metrics(const CanvasBlockValue& block) {
    QVariantList tiles;
    const auto* metrics = block.block().as<Metrics>();
    if (!metrics) {
        return tiles;
    }
    for (const CanvasMetric& metric : metrics->items) {
        tiles.append(tileOf(metric));
    }
    return tiles;
}

int CanvasInlineLooks::metricCount(const CanvasBlockValue& block) {
    const auto* metrics = block.block().as<Metrics>();
    return metrics ? int(metrics->items.size()) : 0;
}

QVariantMap CanvasInlineLooks::metricTile(const CanvasBlockValue& block, int at) {
    const auto* metrics = block.block().as<Metrics>();
    // The test for a negative position must come before the cast to size_t, which would turn -1
    // into a huge number. A position out of range gets the tile of an empty metric, so a caller
    // finds the same keys as in a real one.
    if (!metrics || at < 0 || size_t(at) >= metrics->items.size()) {
        return tileOf(CanvasMetric{});
    }
    return tileOf(metrics->items[size_t(at)]);
}

QVariantList CanvasInlineLooks::roll(const QString& before, const QString& now) {
    QVariantList characters;
    // Characters are matched from the right end, so that units stay under units when the length
    // changes. From "99" to "109" the shift is -1: the 1 has no earlier character and counts as
    // changed, the 0 replaces a 9, and the last 9 stays. From "100" to "99" the shift is 1 and the
    // old leading 1 has no entry.
    const qsizetype shift = before.size() - now.size();
    for (qsizetype at = 0; at < now.size(); ++at) {
        const qsizetype old = at + shift;
        const QString was = old >= 0 && old < before.size() ? QString(before[old]) : QString();
        const QString is(now[at]);
        // With no earlier text nothing counts as changed, so a first value does not roll.
        characters.append(QVariantMap{{QStringLiteral("now"), is},
                                      {QStringLiteral("before"), was},
                                      {QStringLiteral("changed"), !before.isEmpty() && was != is}});
    }
    return characters;
}

Motion CanvasInlineLooks::rollMotion(bool reduceMotion) {
    return reduceMotion ? Motion::none() : canvasmotion::revision();
}

QVariantMap CanvasInlineLooks::unsupported(const CanvasBlockValue& block) {
    const auto* unsupported = block.block().as<Unsupported>();
    // A block of another type still gets the notice, with nothing after the colon.
    const QString kind = unsupported ? unsupported->kind : QString();
    const QString text = unsupported ? unsupported->text : QString();
    return {{QStringLiteral("notice"), QStringLiteral("Unsupported view: ") + kind},
            {QStringLiteral("text"), text},
            {QStringLiteral("hasText"), !text.isEmpty()}};
}

// A row of n cards has n - 1 gaps, so adding one gap to the width lets it be divided by card plus
// gap. With a minimum of 100 and a gap of 10, a width of 210 gives 220 / 110 = 2 columns, and 209
// gives 1. The result is at least 1, which `cardWidth` relies on when it divides.
int CanvasInlineLooks::cardColumns(double width) {
    return std::max(1, int(std::floor((width + cardGap) / (cardMinimumWidth + cardGap))));
}

double CanvasInlineLooks::cardWidth(double width) {
    const int columns = cardColumns(width);
    // The gaps are taken off first and the rest is shared equally, so the cards fill the row; a
    // width below zero gives 0.
    return std::max(0.0, (width - cardGap * (columns - 1)) / columns);
}

QVariantList CanvasInlineLooks::cards(const CanvasBlockValue& block) {
    QVariantList records;
    if (const auto* cards = block.block().as<Cards>()) {
        for (const CanvasCard& card : cards->items) {
            records.append(blockrecords::card(card));
        }
    }
    return records;
}
