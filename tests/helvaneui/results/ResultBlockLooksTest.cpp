// The looks of the result blocks: every text, row, column, mark and colour
// role each block draws for its payload, without QML.

#include "HelvaneKit/text/Graphemes.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/results/CitationsBlockLook.h"
#include "HelvaneUI/results/ConnectionReceiptBlockLook.h"
#include "HelvaneUI/results/FilePreviewBlockLook.h"
#include "HelvaneUI/results/MetricGroupBlockLook.h"
#include "HelvaneUI/results/MissingDataBlockLook.h"
#include "HelvaneUI/results/NarrativeBlockLook.h"
#include "HelvaneUI/results/ResearchResultLook.h"
#include "HelvaneUI/results/StatusBlockLook.h"
#include "HelvaneUI/results/TableBlockLook.h"
#include "HelvaneUI/results/TestReportBlockLook.h"
#include "HelvaneUI/results/UnsupportedBlockLook.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Kept apart so that the cut test can take it off the heading and count just the characters of the
// kind.
const QString unsupportedPrefix = u"Unsupported · "_s;

// The piece may be several UTF-16 units long, so the result is measured in pieces and not in
// units. With times at 0 or below it is empty.
QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(UnsupportedBlockLook, TheKindIsCutAfterFortyCharactersAsAReaderCountsThem) {
    // Four emoji held together by three zero-width joiners: 11 UTF-16 units that a reader sees as
    // one character. Forty of them take 440 units, so a cut at 40 units would end inside the
    // fourth family.
    const QString family = u"👨‍👩‍👧‍👦"_s;
    // One letter with two combining marks, three units for one visible character. A cut that
    // separated them would change the accent on the last letter.
    const QString accented = u"e\u0301\u0323"_s;
    struct Case {
        QString kind;
        QString shown;
    };
    const QList<Case> cases = {
        {repeated(u"a"_s, 40), repeated(u"a"_s, 40)},
        {repeated(u"a"_s, 41), repeated(u"a"_s, 40)},
        {repeated(family, 41), repeated(family, 40)},
        {repeated(accented, 41), repeated(accented, 40)},
        {QString(), QString()},
    };
    // A null kind is among the cases and leaves the prefix standing alone as the heading.
    for (const Case& c : cases) {
        const UnsupportedBlockLook look = UnsupportedBlockLook::of(c.kind, QString(), std::nullopt);
        EXPECT_EQ(look.heading, unsupportedPrefix + c.shown) << c.kind.toStdString();
        // Counts again with Graphemes, so the limit is checked apart from the expected strings.
        EXPECT_LE(Graphemes::count(look.heading.mid(unsupportedPrefix.size())), 40);
    }
    EXPECT_EQ(UnsupportedBlockLook::of(u"x"_s, {}, std::nullopt).symbol, u"questionmark.square.dashed"_s);
}

TEST(UnsupportedBlockLook, OnlyTextThatLooksActiveHasItsAngleBracketsTurned) {
    // The opening bracket alone is turned, which is enough to stop the text reading as a tag. The
    // closing one keeps its form.
    EXPECT_EQ(UnsupportedBlockLook::shownText(u"<script>x"_s), u"‹script>x"_s);
    // Letter case makes no difference in finding the active tag. Once one is found, the other "<"
    // in the text is turned too, even that of the harmless <b>.
    EXPECT_EQ(UnsupportedBlockLook::shownText(u"<IMG src=x> and <b>"_s), u"‹IMG src=x> and ‹b>"_s);
    EXPECT_EQ(UnsupportedBlockLook::shownText(u"a < b"_s), u"a < b"_s);
    // Simple formatting tags alone do not count as active, so this text comes through unchanged.
    EXPECT_EQ(UnsupportedBlockLook::shownText(u"<b>bold</b>"_s), u"<b>bold</b>"_s);
}

TEST(UnsupportedBlockLook, RowsFollowTheReasonAndTheText) {
    struct Case {
        std::optional<QString> reason;
        QString text;
        bool hasReason;
        bool hasText;
        QString spoken;
    };
    // Reason and text treat emptiness differently. A reason that is given but empty still has its
    // row and leaves a blank line in the spoken name, while an empty text has no row and adds
    // nothing.
    const QList<Case> cases = {
        {std::nullopt, u"Route A 2.1 t"_s, false, true, u"Unsupported · sankey\nRoute A 2.1 t"_s},
        {u"Not drawn on this surface"_s, QString(), true, false, u"Unsupported · sankey\nNot drawn on this surface"_s},
        {QString(), u"t"_s, true, true, u"Unsupported · sankey\n\nt"_s},
        {std::nullopt, QString(), false, false, u"Unsupported · sankey"_s},
    };
    for (const Case& c : cases) {
        const UnsupportedBlockLook look = UnsupportedBlockLook::of(u"sankey"_s, c.text, c.reason);
        EXPECT_EQ(look.reason.has_value(), c.hasReason) << c.spoken.toStdString();
        EXPECT_EQ(look.text.has_value(), c.hasText) << c.spoken.toStdString();
        EXPECT_EQ(look.accessibleName, c.spoken);
    }
}

TEST(MissingDataBlockLook, AChartSaysItHasNoNumbersOtherKindsNameThemselves) {
    struct Case {
        BlockKind kind;
        QString symbol;
        QString text;
    };
    // A chart has a symbol and a sentence of its own. The other kinds share the tray symbol and
    // put their name, written as title words, before the same ending.
    const QList<Case> cases = {
        {BlockKind::chart, u"chart.bar.xaxis"_s, u"Chart not shown · no numeric data in this result"_s},
        {BlockKind::table, u"tray"_s, u"Table · data unavailable"_s},
        {BlockKind::beforeAfter, u"tray"_s, u"Before After · data unavailable"_s},
        {BlockKind::metricGroup, u"tray"_s, u"Metric Group · data unavailable"_s},
        {BlockKind::filePreview, u"tray"_s, u"File Preview · data unavailable"_s},
    };
    for (const Case& c : cases) {
        const MissingDataBlockLook look = MissingDataBlockLook::of(c.kind);
        EXPECT_EQ(look.symbol, c.symbol) << c.text.toStdString();
        EXPECT_EQ(look.text, c.text);
    }
    // Each underscore becomes one space, so two in a row leave two spaces. A word gets a capital
    // first letter and the rest in lower case, whatever it had before.
    EXPECT_EQ(MissingDataBlockLook::titleWords(u"tEST__case"_s), u"Test  Case"_s);
}

// One metric more than the widest look takes, so the cut shows in both sizes. The values run 11,
// 22, 33 and so on, which ties a cell to its position, and the "+" appears in the deltas alone.
QList<MetricData> fiveMetrics() {
    QList<MetricData> metrics;
    for (int i = 1; i <= 5; ++i) {
        metrics.append(MetricData(u"Label %1"_s.arg(i), QString::number(i * 11), u"+%1"_s.arg(i), u"src"_s));
    }
    return metrics;
}

TEST(MetricGroupBlockLook, TakesTwoOrFourMetricsWithARuleBeforeAllButTheFirst) {
    for (const bool compact : {false, true}) {
        const MetricGroupBlockLook look = MetricGroupBlockLook::of(fiveMetrics(), compact);
        ASSERT_EQ(look.cells.size(), compact ? 2 : 4);
        for (qsizetype i = 0; i < look.cells.size(); ++i) {
            EXPECT_EQ(look.cells[i].value, QString::number((i + 1) * 11));
            // The rule and the padding of 12 belong together: they separate a cell from the one
            // before it, so the first cell has neither and starts flush.
            EXPECT_EQ(look.cells[i].rule, i > 0);
            EXPECT_EQ(look.cells[i].leadingPadding, i > 0 ? 12 : 0);
            EXPECT_EQ(look.cells[i].accessibleName, look.cells[i].value + u'\n' + look.cells[i].label);
            // Since a "+" can come just from a delta, its absence proves that the delta is not
            // read out.
            EXPECT_FALSE(look.cells[i].accessibleName.contains(u"+"_s)) << "no delta";
        }
        EXPECT_EQ(look.valueFont.pixelSize(), compact ? 17 : 24);
        EXPECT_EQ(look.labelFont.pixelSize(), compact ? 11 : 12);
        EXPECT_EQ(look.verticalPadding, compact ? 0 : 4);
        EXPECT_EQ(look.valueFont.family(), u"Inter Tabular"_s);
    }
    EXPECT_TRUE(MetricGroupBlockLook::of({}, false).cells.isEmpty());
}

TEST(MetricGroupBlockLook, ValueDigitsAreOfEqualWidthInBothSizes) {
    // The font has to be loaded before it is measured. Without it Qt would quietly pick a
    // substitute, and the widths below would say nothing about the bundled one.
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    for (const bool compact : {false, true}) {
        const QFont font = MetricGroupBlockLook::of({}, compact).valueFont;
        // QFontInfo reports the family that was really matched, where QFont::family() would merely
        // repeat the name asked for.
        EXPECT_EQ(QFontInfo(font).family(), Fonts::tabularFamily());
        const QFontMetricsF metrics(font);
        // Measuring each digit against "0" is enough to show that they are equally wide, so a
        // changing value does not shift sideways.
        for (const QChar digit : u"123456789"_s) {
            // Equal to a 64th of a pixel, the rounding of the advances.
            EXPECT_NEAR(metrics.horizontalAdvance(digit), metrics.horizontalAdvance(u'0'), 0.02) << digit.toLatin1();
        }
    }
}

TEST(StatusBlockLook, VariantChoosesTintSymbolAndTheSpokenSentence) {
    struct Case {
        std::optional<QString> variant;
        ResultColour tint;
        QString symbol;
        QString sentence;
    };
    // The variant is matched with its letter case: "failed" gives the error look, but "Failed"
    // falls back to the success look, as does a missing variant. The spoken sentence still begins
    // with the variant as it was written, or with "Status" when there is none. A blocker takes the
    // error tint but the triangle of a warning.
    const QList<Case> cases = {
        {u"failed"_s, ResultColour::error, u"xmark.octagon"_s, u"failed: Build. 3 checks failing"_s},
        {u"Failed"_s, ResultColour::success, u"checkmark.circle"_s, u"Failed: Build. 3 checks failing"_s},
        {u"blocker"_s, ResultColour::error, u"exclamationmark.triangle"_s, u"blocker: Build. 3 checks failing"_s},
        {u"warning"_s, ResultColour::warning, u"exclamationmark.triangle"_s, u"warning: Build. 3 checks failing"_s},
        {std::nullopt, ResultColour::success, u"checkmark.circle"_s, u"Status: Build. 3 checks failing"_s},
    };
    for (const Case& c : cases) {
        const StatusBlockLook look = StatusBlockLook::of(StatusData(u"Build"_s, u"3 checks failing"_s), c.variant);
        EXPECT_EQ(look.tint, c.tint) << c.sentence.toStdString();
        EXPECT_EQ(look.symbol, c.symbol) << c.sentence.toStdString();
        EXPECT_EQ(look.accessibleName, c.sentence);
    }
}

TEST(NarrativeBlockLook, FindingsAreNumberedFromOneAndCutAtThreeOrTwenty) {
    // Twenty-five findings exceed both limits, so the full look has to stop at 20 and the compact
    // one at 3.
    QStringList findings;
    for (int i = 1; i <= 25; ++i) {
        findings << u"Finding %1"_s.arg(i);
    }
    // Paragraphs and uncertainties hold equal entries on purpose, to show that repeats are neither
    // merged nor dropped.
    const NarrativeData data(std::nullopt, {u"Same"_s, u"Same"_s}, findings, {u"Maybe"_s, u"Maybe"_s});
    const NarrativeBlockLook full = NarrativeBlockLook::of(data, false);
    ASSERT_EQ(full.findings.size(), 20);
    EXPECT_EQ(full.findings.first().number, u"1"_s);
    // The number is plain text without padding or a full stop, also once it has two digits.
    EXPECT_EQ(full.findings[9].number, u"10"_s);
    EXPECT_EQ(full.findings.last().number, u"20"_s);
    EXPECT_EQ(full.findings.last().text, u"Finding 20"_s);
    const NarrativeBlockLook compact = NarrativeBlockLook::of(data, true);
    ASSERT_EQ(compact.findings.size(), 3);
    EXPECT_EQ(compact.findings.last().number, u"3"_s);
    for (const NarrativeBlockLook* look : {&full, &compact}) {
        EXPECT_EQ(look->paragraphs, QStringList({u"Same"_s, u"Same"_s})) << "equal paragraphs both drawn";
        EXPECT_EQ(look->uncertainties, QStringList({u"· Maybe"_s, u"· Maybe"_s})) << "never cut";
        EXPECT_EQ(look->uncertainHeading, u"Uncertain"_s);
        EXPECT_FALSE(look->heading.has_value());
    }
    const NarrativeBlockLook empty = NarrativeBlockLook::of(NarrativeData(), false);
    EXPECT_FALSE(empty.heading);
    EXPECT_TRUE(empty.paragraphs.isEmpty());
    EXPECT_TRUE(empty.findings.isEmpty());
    EXPECT_TRUE(empty.uncertainties.isEmpty());
    // The heading for uncertainties goes with its list: with nothing uncertain it is empty, so no
    // title stands over an empty section.
    EXPECT_TRUE(empty.uncertainHeading.isEmpty());
    // A heading that is given but empty remains present. An absent optional would not compare
    // equal to QString(), so this tells the two apart.
    EXPECT_EQ(NarrativeBlockLook::of(NarrativeData(QString(), {}, {}, {}), false).heading, QString());
}

// The title is the id in capitals, so "name" is headed "NAME" and a test can tell which of the two
// a look has used.
TableData::Column column(const QString& id, std::optional<QString> unit = std::nullopt) {
    return TableData::Column(id, id.toUpper(), std::move(unit));
}

// The total is passed apart from the number of rows, so a table can claim more rows than it
// carries. A repeated column id is allowed: the later insert replaces the earlier one with the
// same text, and both columns read the same cell.
TableData tableOf(const QStringList& columnIds, int rowCount, qint64 total) {
    QList<TableData::Column> columns;
    for (const QString& id : columnIds) {
        columns.append(column(id));
    }
    QList<TableData::Row> rows;
    for (int r = 0; r < rowCount; ++r) {
        QMap<QString, QString> cells;
        for (const QString& id : columnIds) {
            cells.insert(id, id + QString::number(r));
        }
        rows.append(TableData::Row(u"r-%1"_s.arg(r), cells));
    }
    return TableData(u"T"_s, columns, rows, total, u"src"_s);
}

QStringList idsOf(const QList<TableData::Column>& columns) {
    QStringList ids;
    for (const TableData::Column& c : columns) {
        ids << c.id;
    }
    return ids;
}

TEST(TableBlockLook, RowsAndColumnsDrawnForEachLimit) {
    struct Case {
        const char* name;
        QStringList columns;
        int rows;
        // The number of rows the table says exist, which the note compares with the rows drawn.
        qint64 total;
        // Without a value the table is drawn in full. Any value, even 0, also brings in the cut to
        // three columns.
        std::optional<qint64> limit;
        int rowsDrawn;
        QStringList columnsDrawn;
        std::optional<QString> note;
    };
    const QStringList five{u"name"_s, u"region"_s, u"status"_s, u"owner"_s, u"score"_s};
    // With a limit, the first column stays first, the first "status" column moves up beside it,
    // and the next in order fills the third place: name, region, status, owner, score becomes
    // name, status, region. A status already in front is not taken twice. The note depends on the
    // rows drawn against the total, not on the limit, so 2 rows of 40 under a limit of 5 say
    // "Showing 2 of 40". A negative limit acts as 0.
    const QList<Case> cases = {
        {"no limit", five, 12, 12, std::nullopt, 12, five, std::nullopt},
        {"limit 3 of 10", five, 10, 10, 3, 3, {u"name"_s, u"status"_s, u"region"_s}, u"Showing 3 of 10"_s},
        {"limit 5 over 2", five, 2, 2, 5, 2, {u"name"_s, u"status"_s, u"region"_s}, std::nullopt},
        {"limit 5 over 2 of 40", five, 2, 40, 5, 2, {u"name"_s, u"status"_s, u"region"_s}, u"Showing 2 of 40"_s},
        {"three columns", {u"a"_s, u"b"_s, u"c"_s}, 4, 4, 2, 2, {u"a"_s, u"b"_s, u"c"_s}, u"Showing 2 of 4"_s},
        {"status first",
         {u"status"_s, u"region"_s, u"owner"_s, u"score"_s},
         1,
         1,
         3,
         1,
         {u"status"_s, u"region"_s, u"owner"_s},
         std::nullopt},
        {"no status",
         {u"name"_s, u"region"_s, u"owner"_s, u"score"_s},
         1,
         1,
         3,
         1,
         {u"name"_s, u"region"_s, u"owner"_s},
         std::nullopt},
        {"two status columns",
         {u"name"_s, u"region"_s, u"status"_s, u"owner"_s, u"status"_s},
         1,
         1,
         3,
         1,
         {u"name"_s, u"status"_s, u"region"_s},
         std::nullopt},
        {"negative limit", five, 3, 3, -1, 0, {u"name"_s, u"status"_s, u"region"_s}, u"Showing 0 of 3"_s},
        {"limit 0", five, 3, 3, 0, 0, {u"name"_s, u"status"_s, u"region"_s}, u"Showing 0 of 3"_s},
    };
    for (const Case& c : cases) {
        const TableData data = tableOf(c.columns, c.rows, c.total);
        // Rows and columns are checked through their own functions first and then in the assembled
        // look, so a failure shows which of the two is at fault.
        EXPECT_EQ(TableBlockLook::rowsOf(data, c.limit).size(), c.rowsDrawn) << c.name;
        EXPECT_EQ(idsOf(TableBlockLook::columnsOf(data, c.limit)), c.columnsDrawn) << c.name;
        const TableBlockLook look = TableBlockLook::of(data, c.limit, false);
        EXPECT_EQ(look.rows.size(), c.rowsDrawn) << c.name;
        EXPECT_EQ(look.header.size(), c.columnsDrawn.size()) << c.name;
        EXPECT_EQ(look.note, c.note) << c.name;
        // The row count states the total even when fewer rows are drawn, so "limit 3 of 10" still
        // says "10 rows".
        EXPECT_EQ(look.rowCount, u"%1 rows"_s.arg(c.total)) << c.name;
    }
}

TEST(TableBlockLook, HeadersUnitsMissingCellsStatusColoursAndRanks) {
    // The last row carries just a revenue, which leaves its name and status missing. The table
    // holds 4 rows of a stated 10, so it needs its note even without a limit.
    TableData data(u"Revenue"_s,
                   {column(u"name"_s), TableData::Column(u"revenue"_s, u"Revenue"_s, u"USD"_s),
                    TableData::Column(u"share"_s, u"Share"_s, u"%"_s), column(u"status"_s)},
                   {TableData::Row(u"r-17"_s, {{u"name"_s, u"Acme"_s}, {u"status"_s, u"Qualified"_s}}),
                    TableData::Row(u"r-3"_s, {{u"name"_s, u"Beta"_s}, {u"status"_s, u"Needs verification"_s}}),
                    TableData::Row(u"r-9"_s, {{u"name"_s, u"Gamma"_s}, {u"status"_s, u"qualified"_s}}),
                    TableData::Row(u"r-1"_s, {{u"revenue"_s, u"12"_s}})},
                   10, u"Finance export"_s);
    const TableBlockLook look = TableBlockLook::of(data, std::nullopt, true);
    // The rank column comes first because ranks were asked for in the last argument. A unit
    // follows its title in brackets, and a column without one gets no brackets.
    EXPECT_EQ(look.header, QStringList({u"#"_s, u"NAME"_s, u"Revenue (USD)"_s, u"Share (%)"_s, u"STATUS"_s}));
    ASSERT_EQ(look.rows.size(), 4);
    EXPECT_EQ(look.rows[0].objectName, u"row:r-17"_s);
    QStringList ranks;
    QList<ResultColour> statuses;
    // With ranks on, cell 0 is the rank, cell 1 the name and the last cell the status. The rank is
    // secondary, and the name stays primary even in the row where it is missing.
    for (const TableBlockLook::Row& row : look.rows) {
        ranks << row.cells.first().text;
        EXPECT_EQ(row.cells.first().colour, ResultColour::secondary);
        statuses << row.cells.last().colour;
        EXPECT_EQ(row.cells[1].colour, ResultColour::primary);
    }
    // Ranks count positions from one and take nothing from the row ids, so "r-17" is ranked 1.
    EXPECT_EQ(ranks, QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    // Status words are matched with their letter case: "Qualified" is success, but "qualified" is
    // secondary, just like a missing status.
    EXPECT_EQ(statuses, QList<ResultColour>({ResultColour::success, ResultColour::warning, ResultColour::secondary,
                                             ResultColour::secondary}));
    EXPECT_EQ(look.rows[3].cells[1].text, u"—"_s);
    EXPECT_EQ(look.rows[3].cells[4].text, u"—"_s);
    // The spoken name reads the cells in column order with the rank in front. Missing ones are
    // read as a dash, so the place of each value in the row is kept.
    EXPECT_EQ(look.rows[0].accessibleName, u"1, Acme, —, —, Qualified"_s);
    EXPECT_EQ(look.note, u"Showing 4 of 10"_s);
    EXPECT_EQ(look.source, u"Finance export"_s);
    EXPECT_EQ(TableBlockLook::statusColour(std::nullopt), ResultColour::secondary);
    EXPECT_EQ(TableBlockLook::rowDivider(), QColor(29, 29, 32));
    // The same data without ranks: the name moves back to cell 0, so cell positions depend on this
    // argument.
    const TableBlockLook plain = TableBlockLook::of(data, std::nullopt, false);
    EXPECT_EQ(plain.header.first(), u"NAME"_s);
    EXPECT_EQ(plain.rows[0].cells.first().text, u"Acme"_s);
}

// Sources at even positions are verified and those at odd ones are not, so a list of two already
// holds both kinds.
QList<ResearchData::Source> sources(int count) {
    QList<ResearchData::Source> list;
    for (int i = 0; i < count; ++i) {
        list.append(ResearchData::Source(u"s%1"_s.arg(i), u"Title %1"_s.arg(i), u"Pub"_s, u"27 Nov"_s, i % 2 == 0));
    }
    return list;
}

TEST(CitationsBlockLook, ShowsTheFirstLimitSourcesUnderTheHeader) {
    struct Case {
        int sources;
        std::optional<qint64> limit;
        int shown;
    };
    // No limit, or one above the number of sources, shows them all. Zero and below show none, and
    // the header stays in either case.
    const QList<Case> cases = {{5, std::nullopt, 5}, {5, 2, 2},           {3, 10, 3}, {5, 0, 0},
                               {5, -1, 0},           {0, std::nullopt, 0}};
    for (const Case& c : cases) {
        const CitationsBlockLook look = CitationsBlockLook::of(sources(c.sources), c.limit);
        EXPECT_EQ(look.header, u"Sources"_s);
        // The 99 merely stands for "no limit" in the failure message.
        ASSERT_EQ(look.rows.size(), c.shown) << c.sources << " limit " << c.limit.value_or(99);
        for (qsizetype i = 0; i < look.rows.size(); ++i) {
            // The numbers shown start at one, while the titles made by sources() start at zero.
            EXPECT_EQ(look.rows[i].number, QString::number(i + 1));
            EXPECT_EQ(look.rows[i].title, u"Title %1"_s.arg(i));
        }
    }
    const CitationsBlockLook two = CitationsBlockLook::of(sources(2), std::nullopt);
    EXPECT_EQ(two.rows[0].sourceLine, u"Pub · accessed 27 Nov"_s);
    EXPECT_EQ(two.rows[0].verification, u"Verified"_s);
    EXPECT_EQ(two.rows[0].verificationColour, ResultColour::success);
    EXPECT_EQ(two.rows[1].verification, u"Unverified"_s);
    EXPECT_EQ(two.rows[1].verificationColour, ResultColour::muted);
    // Citations draw their rows grouped, with "accessed" before the date. The research result
    // draws the same kind of source ungrouped and says "retrieved".
    EXPECT_TRUE(two.rows[0].grouped);
    EXPECT_EQ(two.rows[0].titleFont.pixelSize(), 13);
}

TEST(ResearchResultLook, FindingMarkersAreCappedAtTheNumberOfSources) {
    const QStringList findings{u"a"_s, u"b"_s, u"c"_s};
    const ResearchResultLook two = ResearchResultLook::of(ResearchData(u"Q"_s, u"S"_s, findings, sources(2), {}));
    QStringList markers;
    for (const ResearchResultLook::Finding& finding : two.findings) {
        markers << finding.marker;
    }
    // A finding takes the source at its own position, up to the last one there is: with two
    // sources the third finding points to [2], so no marker names a source that isn't listed.
    EXPECT_EQ(markers, QStringList({u"[1]"_s, u"[2]"_s, u"[2]"_s}));
    EXPECT_FALSE(two.deliveredVia);
    EXPECT_EQ(two.sources.size(), 2);
    EXPECT_EQ(two.sources[0].sourceLine, u"Pub · retrieved 27 Nov"_s);
    EXPECT_FALSE(two.sources[0].grouped);
    const ResearchResultLook none = ResearchResultLook::of(ResearchData(u"Q"_s, u"S"_s, findings, {}, u"Relay"_s));
    // With no sources the same cap brings the markers down to [0], and the findings are still
    // drawn.
    for (const ResearchResultLook::Finding& finding : none.findings) {
        EXPECT_EQ(finding.marker, u"[0]"_s);
    }
    EXPECT_EQ(none.deliveredVia, u"Relay"_s);
}

TEST(FilePreviewBlockLook, IconNoteAndOpenFollowTypeAndAvailability) {
    struct Case {
        QString mime;
        ResultAvailability availability;
        QString symbol;
        std::optional<QString> note;
        bool showsOpen;
    };
    using Availability = ResultAvailability::Case;
    // The icon for rich documents goes with "application/pdf", while the bare word "PDF" gets the
    // plain one. The note is absent for an available file and otherwise gives the reason, with a
    // general sentence for a state that isn't known. The chip is shown for the available file
    // alone.
    const QList<Case> cases = {
        {u"application/pdf"_s, Availability::available, u"doc.richtext"_s, std::nullopt, true},
        {u"PDF"_s, Availability::cachedStale, u"doc"_s, u"Cached copy · may be out of date"_s, false},
        {u"image/png"_s, Availability::originUnavailable, u"doc"_s, u"Origin device offline · waiting to reconnect"_s,
         false},
        {u"image/png"_s, Availability::revoked, u"doc"_s, u"Access revoked"_s, false},
        {u"image/png"_s, Availability::pendingUpload, u"doc"_s, u"Still uploading from the runner"_s, false},
        {u"image/png"_s, ResultAvailability::unknown(u"lost_in_space"_s), u"doc"_s, u"Availability unknown"_s, false},
    };
    for (const Case& c : cases) {
        const FilePreviewData data(u"a1"_s, u"Report"_s, c.mime, 10, u"Runner"_s, c.availability);
        for (const bool canOpen : {false, true}) {
            const FilePreviewBlockLook look = FilePreviewBlockLook::of(data, canOpen);
            EXPECT_EQ(look.symbol, c.symbol) << c.mime.toStdString();
            EXPECT_EQ(look.note, c.note) << c.mime.toStdString();
            EXPECT_EQ(look.showsOpen, c.showsOpen);
            // Having an opener does not bring the chip up. It decides just whether a chip that is
            // shown can be pressed, so an available file without an opener has a visible, disabled
            // chip.
            EXPECT_EQ(look.opens, c.showsOpen && canOpen) << "a disabled chip without an opener";
            EXPECT_EQ(look.openTitle, u"Open"_s);
        }
    }
    EXPECT_EQ(FilePreviewBlockLook::sizeText(0), u"0 bytes"_s);
    EXPECT_EQ(FilePreviewBlockLook::sizeText(1234567), u"1.2 MB"_s);
    EXPECT_EQ(
        FilePreviewBlockLook::of(FilePreviewData(u"a"_s, u"n"_s, u"m"_s, 0, u"Runner disk"_s, {}), false).sizeLine,
        u"0 bytes · Runner disk"_s);
}

TEST(TestReportBlockLook, TallyCountsPassedChecksAndMarksEachOne) {
    using Check = TestReportData::Check;
    // The third check has no result yet. It counts towards the total but not as passed, which
    // gives 1/3, and it gets a muted minus in place of the cross of a failed check.
    const TestReportBlockLook look = TestReportBlockLook::of(TestReportData(
        u"Checks"_s,
        {Check(u"1"_s, u"Builds"_s, true, std::nullopt), Check(u"2"_s, u"Lints"_s, false, u"2 warnings"_s),
         Check(u"3"_s, u"Deploys"_s, std::nullopt, std::nullopt)},
        u"evidence:ci"_s));
    EXPECT_EQ(look.tally, u"1/3 passed"_s);
    ASSERT_EQ(look.checks.size(), 3);
    EXPECT_EQ(look.checks[0].symbol, u"checkmark"_s);
    EXPECT_EQ(look.checks[0].colour, ResultColour::success);
    EXPECT_EQ(look.checks[1].symbol, u"xmark"_s);
    EXPECT_EQ(look.checks[1].colour, ResultColour::error);
    EXPECT_EQ(look.checks[1].note, u"2 warnings"_s);
    EXPECT_EQ(look.checks[2].symbol, u"minus"_s);
    EXPECT_EQ(look.checks[2].colour, ResultColour::muted);
    EXPECT_FALSE(look.checks[2].note);
    // A report without checks still has a tally, and no special wording.
    EXPECT_EQ(TestReportBlockLook::of(TestReportData(u"None"_s, {}, std::nullopt)).tally, u"0/0 passed"_s);
}

TEST(ConnectionReceiptBlockLook, TwoLinesOrThreeWithTheVerification) {
    const ConnectionReceiptBlockLook two =
        ConnectionReceiptBlockLook::of(ConnectionReceiptData(u"GitHub"_s, u"Ana"_s, u"repo:read"_s, QString(), {}));
    // An empty status leaves the separator in place at the end of the heading.
    EXPECT_EQ(two.heading, u"GitHub · "_s);
    EXPECT_EQ(two.ownerLine, u"Owner Ana · repo:read"_s);
    // Without a time of verification the third line is absent, not empty, so no blank line is
    // drawn.
    EXPECT_FALSE(two.verifiedLine);
    const ConnectionReceiptBlockLook three = ConnectionReceiptBlockLook::of(
        ConnectionReceiptData(u"GitHub"_s, u"Ana"_s, u"repo:read"_s, u"Connected"_s, u"27 Nov 09:00"_s));
    EXPECT_EQ(three.heading, u"GitHub · Connected"_s);
    EXPECT_EQ(three.verifiedLine, u"Verified 27 Nov 09:00"_s);
}

}  // namespace
