/*
 * Builds, for each kind of result view, one map of texts, fonts, colours and measures that QML
 * binds to. Each payload method reads its own case from the payload, lets the matching look class
 * work out the words and layout, and then adds the palette's colours. Lists inside a look become
 * lists of maps, and optionals become a flag with a fallback value. Nothing is stored between
 * calls: open state, split position, scroll position and width are arguments held by the view. The
 * sideways functions differ in reading live items to find where a row may rest.
 */
#include "ResultViewLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/results/ApprovalCardLook.h"
#include "HelvaneUI/results/BeforeAfterLook.h"
#include "HelvaneUI/results/ChartResultLook.h"
#include "HelvaneUI/results/CollaborationGraphLook.h"
#include "HelvaneUI/results/DiagnosticsDisclosureLook.h"
#include "HelvaneUI/results/DraftCarouselLook.h"
#include "HelvaneUI/results/MetricResultLook.h"
#include "HelvaneUI/results/PlanTimelineLook.h"
#include "HelvaneUI/results/SeriesChartRecords.h"
#include "HelvaneUI/results/SidewaysRest.h"
#include "HelvaneUI/results/WidgetTreeLook.h"

#include <QFontMetricsF>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Both halves of the comparison go through here, so before and after carry the same keys and one
// QML panel can draw either.
QVariantMap panelRecord(const BeforeAfterLook::Panel& panel) {
    return {{u"label"_s, panel.label},
            {u"caption"_s, panel.caption},
            {u"fill"_s, panel.fill},
            {u"leading"_s, panel.leading}};
}

}  // namespace

QVariantMap ResultViewLooks::metric(const ResultPayloadValue& payload, const Palette& palette) {
    // as() gives an empty MetricData when the payload holds another case, so the view gets a
    // complete map with blank values instead of an exception. The other payload methods here rely
    // on the same rule.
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

// The width is an argument because the geometry is computed here for that size; after a resize the
// view has to call again, or the line and labels stay placed for the old width.
QVariantMap ResultViewLooks::chart(const ResultPayloadValue& payload, double width, const Palette& palette) {
    // One copy feeds both the look and the geometry, so the title, the summary and the drawn line
    // describe the same series.
    const SeriesData data = payload.as<SeriesData>();
    const ChartResultLook look = ChartResultLook::of(data);
    SeriesChartGeometry::Options options;
    options.width = width;
    // The same constant is returned as chartHeight; the view's plot area has to use it for the
    // computed points to fit.
    options.height = ChartResultLook::height;
    // Returned again as axisFont, so the labels are drawn in the font the geometry was given.
    // Changing only one of them would let the labels drift from the room reserved for them.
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
    // The layout depends on the width, so the card centres, card width, height and edge path
    // belong together and must be taken from the same call.
    const CollaborationGraphLook look = CollaborationGraphLook::of(payload.as<CollaborationGraph>(), width);
    QVariantList cards;
    for (const CollaborationGraphLook::Card& card : look.cards) {
        // Positions are centres, not corners: a card 80 wide with centreX 100 has its left edge at
        // 60.
        cards << QVariantMap{{u"centreX"_s, card.centre.x()},
                             {u"centreY"_s, card.centre.y()},
                             {u"hasMark"_s, card.mark.has_value()},
                             {u"mark"_s, card.mark.value_or(QString())},
                             {u"markColor"_s, card.markColour},
                             {u"label"_s, card.label},
                             {u"detail"_s, card.detail}};
    }
    // height and cardWidth come from this look, worked out for the given width, while radius,
    // paddings and edge width are constants of the class. The edges are handed over as a single
    // path, so they all share one colour and one width.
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
    // The look names the checks colour as a role, which colourIn turns into a colour of the
    // current palette below; the panel fills are passed through unchanged and so don't follow the
    // palette here.
    const BeforeAfterLook look = BeforeAfterLook::of(payload.as<BeforeAfterData>());
    // The split between the panels is not part of this map. The view keeps it and works with
    // splitAt, stepped and spokenSplit, so moving the handle doesn't require the map to be built
    // again. The divider is white at 85 % opacity, which lets a little of the panels show through.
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

// This and the next two functions only forward, giving QML access to the rules in BeforeAfterLook,
// so that dragging, stepping and the spoken value all follow one class.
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
    // The view owns the open state and passes it in; the look settles the title, chevron, turn and
    // lines from it, so a toggle needs a new map.
    const DiagnosticsDisclosureLook look = DiagnosticsDisclosureLook::of(payload.as<DiagnosticsData>(), open);
    // Kept in one variable because it is both measured for lineHeight and returned as lineFont;
    // the two must be the same font for the line height to be right.
    const QFont mono = Fonts::mono();
    // lineHeight is the full distance from one line to the next: with a font line spacing of 14
    // and a gap of 3 it would be 17. hasLines tells a log that isn't given from one whose text is
    // empty, as both have "" in lines.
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

namespace {

// Collects the x of each visible child, in the row's own coordinates, so the scroll position
// compared with these edges has to be measured in the same coordinates. A null row gives an empty
// list.
QList<double> leadingEdges(QQuickItem* row) {
    QList<double> edges;
    if (row) {
        for (const QQuickItem* child : row->childItems()) {
            // A hidden item is no place to stop: children at 0, 212 and 424 with the middle one
            // hidden give 0 and 424.
            if (child->isVisible()) {
                edges << child->x();
            }
        }
    }
    // childItems() follows the order of the child list, which need not be the order from left to
    // right. Equal edges are kept.
    std::sort(edges.begin(), edges.end());
    return edges;
}

}  // namespace

// The edges are read again at each call, so cards added, removed or moved since the last scroll
// are taken into account without any cache to reset.
double ResultViewLooks::restingX(QQuickItem* row, double x, double limit) {
    return sidewaysrest::nearest(x, leadingEdges(row), limit);
}

double ResultViewLooks::wheelX(QQuickItem* row, double x, double limit, int delta) {
    // Without this a delta of zero would count as a step in the positive direction. The position
    // comes back as it is, not moved to an edge.
    if (delta == 0) {
        return x;
    }
    // Only the sign matters: -30 and -120 both pass true and 120 passes false, so the size of a
    // wheel movement doesn't change the step asked for.
    return sidewaysrest::stepped(x, leadingEdges(row), limit, delta < 0);
}

double ResultViewLooks::sidewaysSpacing() {
    return sidewaysrest::spacing;
}

QVariantMap ResultViewLooks::plan(const ResultPayloadValue& payload, const Palette& palette) {
    const PlanTimelineLook look = PlanTimelineLook::of(payload.as<PlanData>());
    QVariantList rows;
    for (const PlanTimelineLook::Row& row : look.rows) {
        // The outline is a role resolved against the palette, while markColour is used as the look
        // gives it. An unfilled dot gets a transparent colour, not a missing key, so the QML
        // binding has a colour in both cases. joinsNext is set row by row, which lets the view
        // draw the connector without knowing its neighbours.
        rows << QVariantMap{{u"id"_s, row.id},
                            {u"title"_s, row.title},
                            {u"when"_s, row.when},
                            {u"mark"_s, row.mark},
                            {u"markColor"_s, row.markColour},
                            {u"ownerLine"_s, row.ownerLine},
                            {u"outlineColor"_s, colourIn(palette, row.outline)},
                            {u"fillColor"_s, row.filled ? palette.success : QColor(Qt::transparent)},
                            {u"joinsNext"_s, row.joinsNext},
                            {u"accessibleName"_s, row.accessibleName}};
    }
    // whenFont takes its size from the meta font so that the two match. QFont::pixelSize() returns
    // -1 for a font sized in points, so this needs Fonts::meta() to be sized in pixels.
    return {{u"title"_s, look.title},
            {u"titleFont"_s, Fonts::bodyEmphasis()},
            {u"titleBottom"_s, PlanTimelineLook::titleBottom},
            {u"primaryColor"_s, palette.primary},
            {u"secondaryColor"_s, palette.secondary},
            {u"rows"_s, rows},
            {u"rowSpacing"_s, PlanTimelineLook::rowSpacing},
            {u"railWidth"_s, PlanTimelineLook::railWidth},
            {u"dotSide"_s, PlanTimelineLook::dotSide},
            {u"dotOutline"_s, PlanTimelineLook::dotOutline},
            {u"dotTop"_s, PlanTimelineLook::dotTop},
            {u"connectorWidth"_s, PlanTimelineLook::connectorWidth},
            {u"connectorColor"_s, palette.connector},
            {u"detailSpacing"_s, PlanTimelineLook::detailSpacing},
            {u"detailBottom"_s, PlanTimelineLook::detailBottom},
            {u"firstLineSpacing"_s, PlanTimelineLook::firstLineSpacing},
            {u"secondLineSpacing"_s, PlanTimelineLook::secondLineSpacing},
            {u"stepFont"_s, Fonts::font(13.5, QFont::Medium)},
            {u"whenFont"_s, Fonts::tabular(Fonts::meta().pixelSize())},
            {u"markFont"_s, Fonts::font(11)},
            {u"metaFont"_s, Fonts::meta()},
            {u"costNote"_s, look.costNote},
            {u"approveTitle"_s, look.approveTitle}};
}

QVariantMap ResultViewLooks::drafts(const ResultPayloadValue& payload, const Palette& palette) {
    const DraftCarouselLook look = DraftCarouselLook::of(payload.as<DraftCarouselData>());
    QVariantList cards;
    for (const DraftCarouselLook::Card& card : look.cards) {
        // Every value is already worded by the look; the id goes along so the view can tell which
        // draft a card stands for, whatever its place in the list.
        cards << QVariantMap{
            {u"id"_s, card.id},           {u"position"_s, card.position}, {u"recipient"_s, card.recipient},
            {u"subject"_s, card.subject}, {u"preview"_s, card.preview},   {u"buttonTitle"_s, card.buttonTitle}};
    }
    // Width, height and the number of preview lines are constants, the same for each card however
    // long its text is. A change to one of the card fonts therefore has to be checked against
    // cardHeight, which doesn't grow with it.
    return {{u"batchLine"_s, look.batchLine},
            {u"batchFont"_s, Fonts::bodyEmphasis()},
            {u"primaryColor"_s, palette.primary},
            {u"secondaryColor"_s, palette.secondary},
            {u"mutedColor"_s, palette.muted},
            {u"reviewCount"_s, look.reviewCount},
            {u"metaFont"_s, Fonts::meta()},
            {u"cards"_s, cards},
            {u"spacing"_s, DraftCarouselLook::spacing},
            {u"cardWidth"_s, DraftCarouselLook::cardWidth},
            {u"cardHeight"_s, DraftCarouselLook::cardHeight},
            {u"cardInset"_s, DraftCarouselLook::cardInset},
            {u"cardSpacing"_s, DraftCarouselLook::cardSpacing},
            {u"cardRadius"_s, DraftCarouselLook::cardRadius},
            {u"cardFill"_s, palette.surface},
            {u"buttonGap"_s, DraftCarouselLook::buttonGap},
            {u"previewLines"_s, DraftCarouselLook::previewLines},
            {u"positionFont"_s, Fonts::font(10)},
            {u"recipientFont"_s, Fonts::font(15, QFont::DemiBold)},
            {u"subjectFont"_s, Fonts::font(12.5, QFont::Medium)},
            {u"previewFont"_s, Fonts::font(12)},
            {u"footer"_s, look.footer},
            {u"footerFont"_s, Fonts::font(10)}};
}

QVariantMap ResultViewLooks::approval(const ResultPayloadValue& payload, const ResultActionsValue& actions,
                                      const Palette& palette) {
    // The flags are matched by position: approve, decline, open secure. All three are passed as
    // plain values, so swapping two could still compile and give a button the wrong state. They
    // come from the actions and not from the payload, so the card has to be built again when the
    // host's handlers change.
    const ApprovalCardLook look = ApprovalCardLook::of(
        payload.as<ApprovalCardData>(), {actions.canApprove(), actions.canDecline(), actions.canOpenSecure()});
    QVariantList rows;
    for (const ApprovalCardLook::Row& row : look.rows) {
        rows << QVariantMap{{u"label"_s, row.label}, {u"value"_s, row.value}};
    }
    // Amount and recurring each have their own flag, so the view tests them separately. The amount
    // uses tabular figures, whose digits share one width.
    return {{u"header"_s, look.header},
            {u"metaFont"_s, Fonts::meta()},
            {u"warningColor"_s, palette.warning},
            {u"title"_s, look.title},
            {u"titleFont"_s, Fonts::bodyEmphasis()},
            {u"primaryColor"_s, palette.primary},
            {u"secondaryColor"_s, palette.secondary},
            {u"mutedColor"_s, palette.muted},
            {u"hasAmount"_s, look.amount.has_value()},
            {u"amount"_s, look.amount.value_or(QString())},
            {u"amountFont"_s, Fonts::tabular(30, QFont::Medium)},
            {u"hasRecurring"_s, look.recurring.has_value()},
            {u"recurring"_s, look.recurring.value_or(QString())},
            {u"rows"_s, rows},
            {u"rowFont"_s, Fonts::font(12)},
            {u"declineTitle"_s, look.declineTitle},
            {u"declines"_s, look.declines},
            {u"confirmTitle"_s, look.confirmTitle},
            {u"confirms"_s, look.confirms},
            {u"note"_s, look.note},
            {u"noteFont"_s, Fonts::font(10)},
            {u"spacing"_s, ApprovalCardLook::spacing},
            {u"amountSpacing"_s, ApprovalCardLook::amountSpacing},
            {u"rowSpacing"_s, ApprovalCardLook::rowSpacing},
            {u"buttonSpacing"_s, ApprovalCardLook::buttonSpacing}};
}

// Takes no payload: the map depends on the palette alone, so one result can serve a whole tree
// until the palette changes.
QVariantMap ResultViewLooks::widgetTree(const Palette& palette) {
    return {{u"spacing"_s, WidgetTreeLook::spacing},
            {u"cardPadding"_s, WidgetTreeLook::cardPadding},
            {u"cardRadius"_s, WidgetTreeLook::cardRadius},
            {u"cardSpacing"_s, WidgetTreeLook::cardSpacing},
            {u"cardFill"_s, palette.surface},
            {u"noticeFont"_s, Fonts::meta()},
            {u"noticeColor"_s, palette.warning},
            {u"textFont"_s, Fonts::body()},
            {u"textColor"_s, palette.primary}};
}

// Shares key names with widgetTree but not all values: textColor is the secondary colour here and
// the primary one there, so one map can't replace the other. It doesn't depend on the node, so all
// nodes can use the same map.
QVariantMap ResultViewLooks::widgetNode(const Palette& palette) {
    return {{u"layoutSpacing"_s, WidgetTreeLook::layoutSpacing},
            {u"textSpacing"_s, WidgetTreeLook::textSpacing},
            {u"titleFont"_s, Fonts::bodyEmphasis()},
            {u"titleColor"_s, palette.primary},
            {u"textFont"_s, Fonts::body()},
            {u"textColor"_s, palette.secondary},
            {u"notePadding"_s, WidgetTreeLook::notePadding},
            {u"noteRadius"_s, WidgetTreeLook::noteRadius},
            {u"noteFill"_s, palette.surface},
            {u"noteFont"_s, Fonts::meta()},
            {u"noteColor"_s, palette.secondary}};
}
