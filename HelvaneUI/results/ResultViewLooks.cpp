#include "ResultViewLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/results/BeforeAfterLook.h"
#include "HelvaneUI/results/ChartResultLook.h"
#include "HelvaneUI/results/CollaborationGraphLook.h"
#include "HelvaneUI/results/DiagnosticsDisclosureLook.h"
#include "HelvaneUI/results/MetricResultLook.h"
#include "HelvaneUI/results/SeriesChartRecords.h"

#include <QFontMetricsF>

using namespace Qt::StringLiterals;

namespace {

QVariantMap panelRecord(const BeforeAfterLook::Panel& panel) {
    return {{u"label"_s, panel.label},
            {u"caption"_s, panel.caption},
            {u"fill"_s, panel.fill},
            {u"leading"_s, panel.leading}};
}

}  // namespace

QVariantMap ResultViewLooks::metric(const ResultPayloadValue& payload, const Palette& palette) {
    const MetricResultLook look = MetricResultLook::of(payload.as<MetricData>());
    return {{u"label"_s, look.label},
            {u"metaFont"_s, Fonts::meta()},
            {u"secondaryColor"_s, palette.secondary},
            {u"value"_s, look.value},
            {u"valueFont"_s, look.valueFont},
            {u"primaryColor"_s, palette.primary},
            {u"hasDelta"_s, look.delta.has_value()},
            {u"delta"_s, look.delta.value_or(QString())},
            {u"deltaGap"_s, MetricResultLook::deltaGap},
            {u"source"_s, look.source},
            {u"sourceFont"_s, Fonts::font(10)},
            {u"mutedColor"_s, palette.muted},
            {u"spacing"_s, MetricResultLook::spacing},
            {u"accessibleName"_s, look.accessibleName}};
}

QVariantMap ResultViewLooks::chart(const ResultPayloadValue& payload, double width, const Palette& palette) {
    const SeriesData data = payload.as<SeriesData>();
    const ChartResultLook look = ChartResultLook::of(data);
    SeriesChartGeometry::Options options;
    options.width = width;
    options.height = ChartResultLook::height;
    options.labelFont = Fonts::font(10);
    options.line = SeriesChartGeometry::Line::monotone;
    return {{u"title"_s, look.title},
            {u"titleFont"_s, Fonts::bodyEmphasis()},
            {u"primaryColor"_s, palette.primary},
            {u"confidence"_s, look.confidence},
            {u"smallFont"_s, Fonts::font(10)},
            {u"mutedColor"_s, palette.muted},
            {u"geometry"_s, seriesChartRecord(SeriesChartGeometry::of(data, options), false)},
            {u"chartHeight"_s, ChartResultLook::height},
            {u"markColor"_s, ChartResultLook::markColour()},
            {u"gridColor"_s, palette.border},
            {u"clearColor"_s, QColor(Qt::transparent)},
            {u"axisFont"_s, options.labelFont},
            {u"source"_s, look.source},
            {u"summary"_s, look.summary},
            {u"spacing"_s, ChartResultLook::spacing}};
}

QVariantMap ResultViewLooks::graph(const ResultPayloadValue& payload, double width, const Palette& palette) {
    const CollaborationGraphLook look = CollaborationGraphLook::of(payload.as<CollaborationGraph>(), width);
    QVariantList cards;
    for (const CollaborationGraphLook::Card& card : look.cards) {
        cards << QVariantMap{{u"centreX"_s, card.centre.x()},
                             {u"centreY"_s, card.centre.y()},
                             {u"hasMark"_s, card.mark.has_value()},
                             {u"mark"_s, card.mark.value_or(QString())},
                             {u"markColor"_s, card.markColour},
                             {u"label"_s, card.label},
                             {u"detail"_s, card.detail}};
    }
    return {{u"title"_s, look.title},
            {u"titleFont"_s, Fonts::bodyEmphasis()},
            {u"primaryColor"_s, palette.primary},
            {u"secondaryColor"_s, palette.secondary},
            {u"height"_s, look.height},
            {u"cardWidth"_s, look.cardWidth},
            {u"cards"_s, cards},
            {u"markFont"_s, Fonts::font(12, QFont::DemiBold)},
            {u"labelFont"_s, Fonts::font(11, QFont::Medium)},
            {u"detailFont"_s, Fonts::font(9.5)},
            {u"cardFill"_s, palette.raised},
            {u"cardRadius"_s, CollaborationGraphLook::cardRadius},
            {u"cardSpacing"_s, CollaborationGraphLook::cardSpacing},
            {u"cardPaddingH"_s, CollaborationGraphLook::cardPaddingH},
            {u"cardPaddingV"_s, CollaborationGraphLook::cardPaddingV},
            {u"edgePath"_s, look.edgePath},
            {u"edgeColor"_s, CollaborationGraphLook::edgeColour()},
            {u"edgeWidth"_s, CollaborationGraphLook::edgeWidth},
            {u"clearColor"_s, QColor(Qt::transparent)},
            {u"lines"_s, look.lines},
            {u"hiddenFont"_s, Fonts::font(1)},
            {u"hiddenLineSpacing"_s, CollaborationGraphLook::hiddenLineSpacing},
            {u"summary"_s, look.summary},
            {u"spacing"_s, CollaborationGraphLook::spacing}};
}

QVariantMap ResultViewLooks::beforeAfter(const ResultPayloadValue& payload, const Palette& palette) {
    const BeforeAfterLook look = BeforeAfterLook::of(payload.as<BeforeAfterData>());
    return {{u"title"_s, look.title},
            {u"titleFont"_s, Fonts::bodyEmphasis()},
            {u"primaryColor"_s, palette.primary},
            {u"checks"_s, look.checks},
            {u"metaFont"_s, Fonts::meta()},
            {u"checksColor"_s, colourIn(palette, look.checksColour)},
            {u"before"_s, panelRecord(look.before)},
            {u"after"_s, panelRecord(look.after)},
            {u"labelFont"_s, Fonts::font(11, QFont::DemiBold)},
            {u"captionFont"_s, Fonts::font(10)},
            // The panels are dark under both palettes, so their captions
            // take the dark palette's colours.
            {u"panelLabelColor"_s, Palette::dark().primary},
            {u"panelCaptionColor"_s, Palette::dark().muted},
            {u"mutedColor"_s, palette.muted},
            {u"footer"_s, look.footer},
            {u"footerFont"_s, Fonts::mono()},
            {u"areaName"_s, look.areaName},
            {u"areaHeight"_s, BeforeAfterLook::areaHeight},
            {u"panelRadius"_s, BeforeAfterLook::panelRadius},
            {u"captionPadding"_s, BeforeAfterLook::captionPadding},
            {u"captionSpacing"_s, BeforeAfterLook::captionSpacing},
            {u"dividerWidth"_s, BeforeAfterLook::dividerWidth},
            {u"dividerColor"_s, QColor::fromRgbF(1, 1, 1, 0.85f)},
            {u"handleSide"_s, BeforeAfterLook::handleSide},
            {u"handleFill"_s, QColor(Qt::white)},
            {u"handleSymbol"_s, symbolName("arrow.left.and.right")},
            {u"handleSymbolSize"_s, BeforeAfterLook::handleSymbolSize},
            {u"handleSymbolColor"_s, QColor(Qt::black)},
            {u"spacing"_s, BeforeAfterLook::spacing}};
}

double ResultViewLooks::splitAt(double x, double width) {
    return BeforeAfterLook::splitAt(x, width);
}

double ResultViewLooks::stepped(double split, bool increase) {
    return BeforeAfterLook::stepped(split, increase);
}

QString ResultViewLooks::spokenSplit(double split) {
    return BeforeAfterLook::spokenValue(split);
}

QVariantMap ResultViewLooks::diagnostics(const ResultPayloadValue& payload, bool open, const Palette& palette) {
    const DiagnosticsDisclosureLook look = DiagnosticsDisclosureLook::of(payload.as<DiagnosticsData>(), open);
    const QFont mono = Fonts::mono();
    return {{u"title"_s, look.title},
            {u"titleFont"_s, Fonts::meta()},
            {u"labelColor"_s, palette.secondary},
            {u"chevron"_s, look.chevron},
            {u"chevronSize"_s, DiagnosticsDisclosureLook::chevronSize},
            {u"turn"_s, look.turn},
            {u"hasLines"_s, look.lines.has_value()},
            {u"lines"_s, look.lines.value_or(QString())},
            {u"lineFont"_s, mono},
            {u"lineHeight"_s, QFontMetricsF(mono).lineSpacing() + DiagnosticsDisclosureLook::lineGap},
            // The panel stays near-black under both palettes, so what is
            // written on it takes the dark palette's colours.
            {u"linesColor"_s, Palette::dark().secondary},
            {u"hasTruncatedNote"_s, look.truncatedNote.has_value()},
            {u"truncatedNote"_s, look.truncatedNote.value_or(QString())},
            {u"noteColor"_s, Palette::dark().muted},
            {u"panelFill"_s, DiagnosticsDisclosureLook::panelFill()},
            {u"inset"_s, DiagnosticsDisclosureLook::inset},
            {u"radius"_s, DiagnosticsDisclosureLook::radius},
            {u"lineGap"_s, DiagnosticsDisclosureLook::lineGap},
            {u"spacing"_s, DiagnosticsDisclosureLook::spacing},
            {u"labelSpacing"_s, DiagnosticsDisclosureLook::labelSpacing}};
}
