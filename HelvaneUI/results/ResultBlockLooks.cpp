/*
 * Turns result payloads into flat QVariantMaps that QML reads by key. A typical call unwraps the
 * payload with as<T>(), passes it to the block's own look through of(), then adds fonts and sizes
 * and resolves colours against the palette it was given. Optional texts leave as a flag plus a
 * string, and lists leave as lists of small maps. Nothing is kept between calls, so they can run
 * in any order, and a new palette, width or limit takes effect only through another call. The key
 * strings are the contract with QML: a renamed key still compiles and reads as undefined there.
 */
#include "ResultBlockLooks.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/results/ChartBlockLook.h"
#include "HelvaneUI/results/CitationsBlockLook.h"
#include "HelvaneUI/results/ConnectionReceiptBlockLook.h"
#include "HelvaneUI/results/FilePreviewBlockLook.h"
#include "HelvaneUI/results/MetricGroupBlockLook.h"
#include "HelvaneUI/results/MissingDataBlockLook.h"
#include "HelvaneUI/results/NarrativeBlockLook.h"
#include "HelvaneUI/results/ResearchResultLook.h"
#include "HelvaneUI/results/ResultPresentationLook.h"
#include "HelvaneUI/results/ResultSurfaceLook.h"
#include "HelvaneUI/results/SeriesChartRecords.h"
#include "HelvaneUI/results/StatusBlockLook.h"
#include "HelvaneUI/results/TableBlockLook.h"
#include "HelvaneUI/results/TestReportBlockLook.h"
#include "HelvaneUI/results/UnsupportedBlockLook.h"

#include <QFontMetricsF>
#include <QVariantList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Undefined from QML arrives as an invalid variant and null as a null one; both mean "none". An
// empty string is neither, so it stays a present text.
std::optional<QString> optionalText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    return value.toString();
}

// Treats undefined and null as "no limit". A present value that cannot be converted reads as 0,
// which is a limit of zero and not the same as none.
std::optional<qint64> optionalCount(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    return value.toLongLong();
}

// A line height of a font with extra space between its lines.
double spacedLine(const QFont& font, double extra) {
    // lineSpacing() already contains the font's own leading, so `extra` comes on top of it. The
    // result is a full line height, not a factor: a font spaced at 17 with an extra of 4 gives 21.
    return QFontMetricsF(font).lineSpacing() + extra;
}

// One record shape for both citations() and research(), so a key changed here changes the source
// rows of both blocks. The verification colour is a role in the look and becomes a real colour
// only here.
QVariantMap sourceRow(const SourceRowLook& row, const Palette& palette) {
    return {{u"number"_s, row.number},
            {u"title"_s, row.title},
            {u"sourceLine"_s, row.sourceLine},
            {u"verification"_s, row.verification},
            {u"verificationColor"_s, colourIn(palette, row.verificationColour)},
            {u"titleFont"_s, row.titleFont},
            {u"lineFont"_s, row.lineFont},
            {u"grouped"_s, row.grouped},
            {u"accessibleName"_s, row.accessibleName}};
}

// Keeps the order of the look's rows; no rows give an empty list, not a missing key.
QVariantList sourceRows(const QList<SourceRowLook>& rows, const Palette& palette) {
    QVariantList records;
    for (const SourceRowLook& row : rows) {
        records << sourceRow(row, palette);
    }
    return records;
}

// Holds what is the same for every source row, so it is sent once under "row" beside the list
// instead of being repeated in each record of sourceRow().
QVariantMap sourceRowMetrics(const Palette& palette) {
    return {{u"spacing"_s, SourceRowLook::spacing},
            {u"badgeSide"_s, SourceRowLook::badgeSide},
            {u"badgeFont"_s, Fonts::font(10, QFont::DemiBold)},
            {u"badgeText"_s, palette.secondary},
            {u"badgeFill"_s, palette.raised},
            {u"titleColor"_s, palette.primary},
            {u"lineColor"_s, palette.muted}};
}

}  // namespace

QVariantMap ResultBlockLooks::surface(const Palette& palette) {
    return {
        {u"inset"_s, ResultSurfaceLook::inset}, {u"radius"_s, ResultSurfaceLook::radius}, {u"fill"_s, palette.surface}};
}

QVariantMap ResultBlockLooks::unsupported(const QString& kind, const QString& text, const QVariant& reason,
                                          const Palette& palette) {
    // The reason is optional on the way in and again on the way out: the look decides what is
    // shown, so the flags below are taken from the look and not from the arguments.
    const UnsupportedBlockLook look = UnsupportedBlockLook::of(kind, text, optionalText(reason));
    // QML has no std::optional, so each optional text is split in two. The has-flag tells an
    // absent text from one that is present but empty, as both would read as an empty string.
    return {{u"symbol"_s, look.symbol},
            {u"symbolSize"_s, UnsupportedBlockLook::symbolSize},
            {u"heading"_s, look.heading},
            {u"headingFont"_s, Fonts::font(11, QFont::Medium)},
            {u"headingColor"_s, palette.warning},
            {u"headingSpacing"_s, UnsupportedBlockLook::headingSpacing},
            {u"hasReason"_s, look.reason.has_value()},
            {u"reason"_s, look.reason.value_or(QString())},
            {u"reasonFont"_s, Fonts::meta()},
            {u"reasonColor"_s, palette.secondary},
            {u"hasText"_s, look.text.has_value()},
            {u"text"_s, look.text.value_or(QString())},
            {u"textFont"_s, Fonts::body()},
            {u"textColor"_s, palette.primary},
            {u"spacing"_s, UnsupportedBlockLook::spacing},
            {u"padding"_s, UnsupportedBlockLook::padding},
            {u"radius"_s, UnsupportedBlockLook::radius},
            {u"borderWidth"_s, UnsupportedBlockLook::borderWidth},
            {u"borderColor"_s, palette.border},
            {u"fill"_s, QColor(Qt::transparent)},
            {u"accessibleName"_s, look.accessibleName}};
}

// Needs only the kind, as there is no payload to unwrap when the data is missing.
QVariantMap ResultBlockLooks::missingData(const QString& kind, const Palette& palette) {
    const MissingDataBlockLook look = MissingDataBlockLook::of(kind);
    return {{u"symbol"_s, look.symbol},
            {u"symbolSize"_s, MissingDataBlockLook::symbolSize},
            {u"symbolColor"_s, palette.muted},
            {u"text"_s, look.text},
            {u"font"_s, Fonts::meta()},
            {u"textColor"_s, palette.secondary},
            {u"spacing"_s, MissingDataBlockLook::spacing},
            {u"verticalPadding"_s, MissingDataBlockLook::verticalPadding}};
}

QVariantMap ResultBlockLooks::metricGroup(const ResultPayloadValue& payload, bool compact, const Palette& palette) {
    const MetricGroupBlockLook look = MetricGroupBlockLook::of(payload.as<QList<MetricData>>(), compact);
    QVariantList cells;
    // Total of the cells' leading paddings, summed here so that the view gets the row's fixed
    // share of the width in one number. Paddings of 0, 12 and 12 give 24; no cells give 0.
    double gaps = 0;
    for (const MetricGroupBlockLook::Cell& cell : look.cells) {
        gaps += cell.leadingPadding;
        cells << QVariantMap{{u"value"_s, cell.value},
                             {u"label"_s, cell.label},
                             {u"rule"_s, cell.rule},
                             {u"leadingPadding"_s, cell.leadingPadding},
                             {u"accessibleName"_s, cell.accessibleName}};
    }
    // The two fonts and the vertical padding are read from the built look, which was given
    // `compact`. The cell spacing and the rule's width and height are class constants and stay the
    // same in both densities.
    return {{u"cells"_s, cells},
            {u"gaps"_s, gaps},
            {u"valueFont"_s, look.valueFont},
            {u"valueColor"_s, palette.primary},
            {u"labelFont"_s, look.labelFont},
            {u"labelColor"_s, palette.secondary},
            {u"cellSpacing"_s, MetricGroupBlockLook::cellSpacing},
            {u"ruleWidth"_s, MetricGroupBlockLook::ruleWidth},
            {u"ruleHeight"_s, MetricGroupBlockLook::ruleHeight},
            {u"ruleColor"_s, palette.border},
            {u"verticalPadding"_s, look.verticalPadding}};
}

QVariantMap ResultBlockLooks::status(const ResultPayloadValue& payload, const QVariant& variant,
                                     const Palette& palette) {
    // A null variant reaches the look as nullopt, which leaves the choice of a default to
    // StatusBlockLook::of().
    const StatusBlockLook look = StatusBlockLook::of(payload.as<StatusData>(), optionalText(variant));
    // The tint is a role that the look picks from the status, so it goes through colourIn(); label
    // and detail colours do not depend on the status and come straight from the palette.
    return {{u"symbol"_s, look.symbol},
            {u"symbolSize"_s, StatusBlockLook::symbolSize},
            {u"symbolTopPadding"_s, StatusBlockLook::symbolTopPadding},
            {u"tint"_s, colourIn(palette, look.tint)},
            {u"label"_s, look.label},
            {u"labelFont"_s, Fonts::font(13, QFont::Medium)},
            {u"labelColor"_s, palette.primary},
            {u"detail"_s, look.detail},
            {u"detailFont"_s, Fonts::meta()},
            {u"detailColor"_s, palette.secondary},
            {u"spacing"_s, StatusBlockLook::spacing},
            {u"textSpacing"_s, StatusBlockLook::textSpacing},
            {u"accessibleName"_s, look.accessibleName}};
}

QVariantMap ResultBlockLooks::narrative(const ResultPayloadValue& payload, bool compact, const Palette& palette) {
    const NarrativeBlockLook look = NarrativeBlockLook::of(payload.as<NarrativeData>(), compact);
    QVariantList findings;
    // The number is taken from the look and not counted here, so the badge shows what the look
    // assigned even if its list is filtered or reordered.
    for (const NarrativeBlockLook::Finding& finding : look.findings) {
        findings << QVariantMap{{u"number"_s, finding.number}, {u"text"_s, finding.text}};
    }
    // Held in a local because it is used twice below, once to draw and once to measure the line
    // height. Both must be the same font, or the lines would be spaced for a different size.
    const QFont paragraphFont = Fonts::font(14);
    // Paragraphs and uncertainties go out as the look holds them; only the findings needed maps,
    // as each pairs a number with a text.
    return {{u"hasHeading"_s, look.heading.has_value()},
            {u"heading"_s, look.heading.value_or(QString())},
            {u"headingFont"_s, Fonts::font(11.5)},
            {u"headingColor"_s, palette.secondary},
            {u"paragraphs"_s, look.paragraphs},
            {u"paragraphFont"_s, paragraphFont},
            {u"paragraphLineHeight"_s, spacedLine(paragraphFont, NarrativeBlockLook::paragraphLineGap)},
            {u"paragraphColor"_s, palette.primary},
            {u"findings"_s, findings},
            {u"findingFont"_s, Fonts::font(13.5)},
            {u"findingColor"_s, palette.primary},
            {u"badgeFont"_s, Fonts::font(10, QFont::DemiBold)},
            {u"badgeText"_s, palette.secondary},
            {u"badgeFill"_s, palette.raised},
            {u"badgeSide"_s, NarrativeBlockLook::badgeSide},
            {u"findingSpacing"_s, NarrativeBlockLook::findingSpacing},
            {u"findingRowSpacing"_s, NarrativeBlockLook::findingRowSpacing},
            {u"uncertainHeading"_s, look.uncertainHeading},
            {u"uncertainFont"_s, Fonts::font(11, QFont::Medium)},
            {u"uncertainColor"_s, palette.warning},
            {u"uncertainties"_s, look.uncertainties},
            {u"uncertaintyFont"_s, Fonts::meta()},
            {u"uncertaintyColor"_s, palette.secondary},
            {u"uncertaintySpacing"_s, NarrativeBlockLook::uncertaintySpacing},
            {u"spacing"_s, NarrativeBlockLook::spacing}};
}

// Flattens a table into three lists that share one grid numbering: cells with row and column,
// dividers with a row, and one record per data row that points into the cell list. The limit and
// the ranking are applied by TableBlockLook::of(), so the loops below take every row and cell that
// the look kept.
QVariantMap ResultBlockLooks::table(const ResultPayloadValue& payload, const QVariant& limit, bool ranked,
                                    const Palette& palette) {
    const TableBlockLook look = TableBlockLook::of(payload.as<TableData>(), optionalCount(limit), ranked);
    // The grid's rows: the header, its divider, then each data row and the
    // divider under it. Cells are listed flat with their place in the grid.
    QVariantList cells;
    // Header cells go in first and fill the start of the flat list, which is why the data rows'
    // indexes begin after them.
    for (qsizetype column = 0; column < look.header.size(); ++column) {
        cells << QVariantMap{{u"row"_s, 0},
                             {u"column"_s, column},
                             {u"text"_s, look.header[column]},
                             {u"header"_s, true},
                             {u"color"_s, palette.muted}};
    }
    // The header's divider is added before the row loop, so it is there even for a table with no
    // data rows.
    QVariantList dividers{QVariantMap{{u"row"_s, 1}, {u"color"_s, palette.border}}};
    QVariantList rows;
    for (qsizetype index = 0; index < look.rows.size(); ++index) {
        const TableBlockLook::Row& row = look.rows[index];
        // Each data row takes two grid rows, its cells and its divider, after the two used by the
        // header. Index 0 lands on row 2 with its divider on 3, index 1 on row 4 with its divider
        // on 5. Changing the step here means changing the divider's offset too.
        const qsizetype gridRow = 2 + 2 * index;
        // Must be read before this row's cells are appended, since the list's size is then the
        // index of its first cell. With three columns the header fills 0 to 2, so the first data
        // row starts at 3 and the second at 6. Counting this way holds for rows of differing
        // lengths as well.
        const qsizetype firstCell = cells.size();
        // Bounded by the row's own cells and not by the header, so a row shorter than the header
        // leaves its last grid places empty instead of reading past its end.
        for (qsizetype column = 0; column < row.cells.size(); ++column) {
            cells << QVariantMap{{u"row"_s, gridRow},
                                 {u"column"_s, column},
                                 {u"text"_s, row.cells[column].text},
                                 {u"header"_s, false},
                                 {u"color"_s, colourIn(palette, row.cells[column].colour)}};
        }
        // Row dividers use a colour of TableBlockLook's own that takes no palette, while the
        // header's divider above uses the palette's border.
        dividers << QVariantMap{{u"row"_s, gridRow + 1}, {u"color"_s, TableBlockLook::rowDivider()}};
        // The cells do not say which data row they belong to by name; firstCell links this record,
        // with its object name and accessible name, to their place in the flat list.
        rows << QVariantMap{
            {u"objectName"_s, row.objectName}, {u"firstCell"_s, firstCell}, {u"accessibleName"_s, row.accessibleName}};
    }
    // "columns" is at least 1, so an empty header still yields a usable column count. The explicit
    // qsizetype is needed because std::max cannot deduce one type from an int and a qsizetype.
    // "rowCount" comes from the look and is not the length of "rows".
    return {{u"title"_s, look.title},
            {u"titleFont"_s, Fonts::font(13.5, QFont::DemiBold)},
            {u"titleColor"_s, palette.primary},
            {u"rowCount"_s, look.rowCount},
            {u"metaFont"_s, Fonts::meta()},
            {u"rowCountColor"_s, palette.muted},
            {u"headerLineGap"_s, TableBlockLook::headerLineGap},
            {u"columns"_s, std::max<qsizetype>(1, look.header.size())},
            {u"cells"_s, cells},
            {u"dividers"_s, dividers},
            {u"headerFont"_s, Fonts::font(10.5, QFont::Medium)},
            {u"headerColor"_s, palette.muted},
            {u"headerPadding"_s, TableBlockLook::headerPadding},
            {u"rows"_s, rows},
            {u"rowFont"_s, Fonts::font(12.5)},
            {u"rowPadding"_s, TableBlockLook::rowPadding},
            {u"dividerHeight"_s, TableBlockLook::dividerHeight},
            {u"columnSpacing"_s, TableBlockLook::columnSpacing},
            {u"hasNote"_s, look.note.has_value()},
            {u"note"_s, look.note.value_or(QString())},
            {u"noteColor"_s, palette.secondary},
            {u"notePadding"_s, TableBlockLook::notePadding},
            {u"source"_s, look.source},
            {u"sourceFont"_s, Fonts::font(10)},
            {u"sourceColor"_s, palette.muted},
            {u"sourcePadding"_s, TableBlockLook::sourcePadding}};
}

QVariantMap ResultBlockLooks::citations(const ResultPayloadValue& payload, const QVariant& limit,
                                        const Palette& palette) {
    // The limit is applied inside the look, so its header text and its rows come from the same
    // call and sourceRows() converts whatever rows are left.
    const CitationsBlockLook look =
        CitationsBlockLook::of(payload.as<QList<ResearchData::Source>>(), optionalCount(limit));
    return {{u"header"_s, look.header},
            {u"headerFont"_s, Fonts::font(13.5, QFont::DemiBold)},
            {u"headerColor"_s, palette.primary},
            {u"rows"_s, sourceRows(look.rows, palette)},
            {u"row"_s, sourceRowMetrics(palette)},
            {u"spacing"_s, CitationsBlockLook::spacing}};
}

// Goes in two steps: the look settles texts, height and annotations, then SeriesChartGeometry lays
// the series out for the given width. The geometry holds for that width only, so a resized view
// has to call again.
QVariantMap ResultBlockLooks::chart(const ResultPayloadValue& payload, bool compact, double width,
                                    const Palette& palette) {
    // Unwrapped into a local because it is needed three times: for the look, for the geometry and
    // for the style test.
    const SeriesData data = payload.as<SeriesData>();
    const ChartBlockLook look = ChartBlockLook::of(data, compact);
    SeriesChartGeometry::Options options;
    options.width = width;
    // The height is the look's and not the caller's, and the same value goes out as "chartHeight",
    // so the drawn area matches the one the marks were placed in.
    options.height = look.chartHeight;
    // The label and annotation fonts are given to the geometry and also sent out as "axisFont" and
    // "annotationFont". Drawing with any other font would break the match between the measured and
    // the painted labels.
    options.labelFont = Fonts::font(10);
    options.annotations = look.annotations;
    options.annotationFont = Fonts::font(9.5);
    options.line = SeriesChartGeometry::Line::straight;
    // Reserves one label line plus 2 for the axis title, or nothing when there is no title. A font
    // height of 13 gives 15.
    options.leadingTitle = look.axisTitle.isEmpty() ? 0 : QFontMetricsF(options.labelFont).height() + 2;
    // The table is filled whether or not "showsToggle" is set, so the view can switch to it
    // without another call.
    QVariantList table;
    for (const ChartBlockLook::TableRow& row : look.table) {
        table << QVariantMap{{u"x"_s, row.x}, {u"value"_s, row.value}};
    }
    // The geometry is built in the same way for each style; the second argument of
    // seriesChartRecord() is true only when the series' style is line.
    return {{u"title"_s, look.title},
            {u"titleFont"_s, Fonts::font(13.5, QFont::DemiBold)},
            {u"titleColor"_s, palette.primary},
            {u"trailing"_s, look.trailing},
            {u"metaFont"_s, Fonts::meta()},
            {u"mutedColor"_s, palette.muted},
            {u"secondaryColor"_s, palette.secondary},
            {u"geometry"_s,
             seriesChartRecord(SeriesChartGeometry::of(data, options), data.style == SeriesData::Style::line)},
            {u"chartHeight"_s, look.chartHeight},
            {u"markColor"_s, ChartBlockLook::markColour()},
            {u"gridColor"_s, palette.border},
            {u"annotationColor"_s, palette.secondary},
            {u"clearColor"_s, QColor(Qt::transparent)},
            {u"axisFont"_s, options.labelFont},
            {u"annotationFont"_s, options.annotationFont},
            {u"axisTitle"_s, look.axisTitle},
            {u"footer"_s, look.footer},
            {u"footerFont"_s, Fonts::font(10)},
            {u"footerColor"_s, colourIn(palette, look.footerColour)},
            {u"showsToggle"_s, look.showsToggle},
            {u"showTable"_s, look.showTable},
            {u"hideTable"_s, look.hideTable},
            {u"toggleFont"_s, Fonts::font(11)},
            {u"table"_s, table},
            {u"tableFont"_s, Fonts::font(12)},
            {u"summary"_s, look.summary},
            {u"spacing"_s, ChartBlockLook::spacing}};
}

QVariantMap ResultBlockLooks::research(const ResultPayloadValue& payload, const Palette& palette) {
    const ResearchResultLook look = ResearchResultLook::of(payload.as<ResearchData>());
    QVariantList findings;
    // Bullet, text and marker stay separate fields because bullet and marker have fonts of their
    // own below.
    for (const ResearchResultLook::Finding& finding : look.findings) {
        findings << QVariantMap{
            {u"bullet"_s, finding.bullet}, {u"text"_s, finding.text}, {u"marker"_s, finding.marker}};
    }
    // Shared by the drawn summary and its line height, which has to be measured from the very font
    // that is drawn.
    const QFont summaryFont = Fonts::font(13);
    // The divider's height is borrowed from TableBlockLook, so changing it for tables changes this
    // block too. The sources use the same records and the same "row" metrics as citations().
    return {{u"hasDeliveredVia"_s, look.deliveredVia.has_value()},
            {u"deliveredVia"_s, look.deliveredVia.value_or(QString())},
            {u"deliveredViaFont"_s, Fonts::font(10)},
            {u"mutedColor"_s, palette.muted},
            {u"question"_s, look.question},
            {u"questionFont"_s, Fonts::bodyEmphasis()},
            {u"primaryColor"_s, palette.primary},
            {u"summary"_s, look.summary},
            {u"summaryFont"_s, summaryFont},
            {u"summaryLineHeight"_s, spacedLine(summaryFont, ResearchResultLook::summaryLineGap)},
            {u"findings"_s, findings},
            {u"bulletFont"_s, Fonts::font(13)},
            {u"findingFont"_s, Fonts::font(13)},
            {u"findingColor"_s, palette.secondary},
            {u"markerFont"_s, Fonts::font(10)},
            {u"findingSpacing"_s, ResearchResultLook::findingSpacing},
            {u"divider"_s, palette.border},
            {u"dividerHeight"_s, TableBlockLook::dividerHeight},
            {u"sources"_s, sourceRows(look.sources, palette)},
            {u"row"_s, sourceRowMetrics(palette)},
            {u"spacing"_s, ResearchResultLook::spacing}};
}

QVariantMap ResultBlockLooks::filePreview(const ResultPayloadValue& payload, bool canOpen, const Palette& palette) {
    // canOpen is passed into the look and comes back as two separate answers, "showsOpen" and
    // "opens". Both are sent, so the view need not derive one from the other.
    const FilePreviewBlockLook look = FilePreviewBlockLook::of(payload.as<FilePreviewData>(), canOpen);
    return {{u"symbol"_s, look.symbol},
            {u"iconSize"_s, FilePreviewBlockLook::iconSize},
            {u"iconColor"_s, palette.secondary},
            {u"iconWidth"_s, FilePreviewBlockLook::iconWidth},
            {u"iconHeight"_s, FilePreviewBlockLook::iconHeight},
            {u"iconRadius"_s, FilePreviewBlockLook::iconRadius},
            {u"iconFill"_s, palette.raised},
            {u"name"_s, look.name},
            {u"nameFont"_s, Fonts::font(13, QFont::Medium)},
            {u"nameColor"_s, palette.primary},
            {u"sizeLine"_s, look.sizeLine},
            {u"metaFont"_s, Fonts::meta()},
            {u"sizeColor"_s, palette.secondary},
            {u"hasNote"_s, look.note.has_value()},
            {u"note"_s, look.note.value_or(QString())},
            {u"noteColor"_s, palette.warning},
            {u"showsOpen"_s, look.showsOpen},
            {u"opens"_s, look.opens},
            {u"openTitle"_s, look.openTitle},
            {u"spacing"_s, FilePreviewBlockLook::spacing},
            {u"textSpacing"_s, FilePreviewBlockLook::textSpacing}};
}

// Reads the payload directly, as the id is not part of any look. It unwraps the same
// FilePreviewData as filePreview(), so it belongs to payloads of that block.
QString ResultBlockLooks::artifactId(const ResultPayloadValue& payload) {
    return payload.as<FilePreviewData>().artifactId;
}

QVariantMap ResultBlockLooks::testReport(const ResultPayloadValue& payload, const Palette& palette) {
    const TestReportBlockLook look = TestReportBlockLook::of(payload.as<TestReportData>());
    QVariantList checks;
    // Each check carries its own resolved colour and note flag, so a row can be drawn without
    // looking at the report as a whole.
    for (const TestReportBlockLook::Check& check : look.checks) {
        checks << QVariantMap{{u"symbol"_s, check.symbol},
                              {u"color"_s, colourIn(palette, check.colour)},
                              {u"name"_s, check.name},
                              {u"hasNote"_s, check.note.has_value()},
                              {u"note"_s, check.note.value_or(QString())}};
    }
    // The mark has both a size and a width: the width is a constant for all checks and does not
    // vary with the symbol.
    return {{u"title"_s, look.title},
            {u"titleFont"_s, Fonts::font(13.5, QFont::DemiBold)},
            {u"titleColor"_s, palette.primary},
            {u"tally"_s, look.tally},
            {u"metaFont"_s, Fonts::meta()},
            {u"secondaryColor"_s, palette.secondary},
            {u"checks"_s, checks},
            {u"markSize"_s, TestReportBlockLook::markSize},
            {u"markWidth"_s, TestReportBlockLook::markWidth},
            {u"nameFont"_s, Fonts::font(12.5)},
            {u"nameColor"_s, palette.primary},
            {u"spacing"_s, TestReportBlockLook::spacing},
            {u"rowSpacing"_s, TestReportBlockLook::rowSpacing}};
}

QVariantMap ResultBlockLooks::connectionReceipt(const ResultPayloadValue& payload, const Palette& palette) {
    // The verified line is the only optional text here, so it alone gets a flag; heading and owner
    // line are plain strings.
    const ConnectionReceiptBlockLook look = ConnectionReceiptBlockLook::of(payload.as<ConnectionReceiptData>());
    return {{u"heading"_s, look.heading},
            {u"headingFont"_s, Fonts::font(13.5, QFont::DemiBold)},
            {u"headingColor"_s, palette.primary},
            {u"ownerLine"_s, look.ownerLine},
            {u"metaFont"_s, Fonts::meta()},
            {u"ownerColor"_s, palette.secondary},
            {u"hasVerified"_s, look.verifiedLine.has_value()},
            {u"verifiedLine"_s, look.verifiedLine.value_or(QString())},
            {u"verifiedColor"_s, palette.muted},
            {u"spacing"_s, ConnectionReceiptBlockLook::spacing}};
}

QVariantMap ResultBlockLooks::presentation(int surface, const Palette& palette) {
    // QML passes the surface as a plain int, so it is clamped before the cast to keep it within
    // the enum: -1 becomes 0 and 99 becomes desktop. This relies on desktop having the highest
    // value; a surface added after it would be clamped down to desktop.
    const RenderSurface on = RenderSurface::Value(std::clamp(surface, 0, int(RenderSurface::desktop)));
    // Spacing and headline size depend on the surface, while layoutSpacing and the plain font are
    // the same on all of them.
    return {{u"spacing"_s, ResultPresentationLook::spacing(on)},
            {u"layoutSpacing"_s, ResultPresentationLook::layoutSpacing},
            {u"headlineFont"_s, Fonts::font(ResultPresentationLook::headlineSize(on), QFont::DemiBold)},
            {u"plainFont"_s, Fonts::body()},
            {u"textColor"_s, palette.primary},
            {u"rejectedKind"_s, ResultPresentationLook::rejectedKind()},
            {u"rejectedReason"_s, ResultPresentationLook::rejectedReason()}};
}
