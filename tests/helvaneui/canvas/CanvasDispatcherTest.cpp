// The canvas block dispatcher: which view draws each kind, the blocks it
// draws in place (checklist, metric tiles, the unsupported notice, the card
// grid) and which paths a files block shows.

#include "HelvaneUI/canvas/CanvasBlockViews.h"
#include "HelvaneUI/canvas/CanvasFileCheck.h"
#include "HelvaneUI/canvas/CanvasInlineLooks.h"
#include "HelvaneUI/canvas/SpacedTextDocument.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

using namespace canvasblocks;

// Takes the children by value so that a braced list can be moved into the group; an empty list
// gives a group without blocks, which is enough to test its view.
CanvasBlock groupOf(std::vector<CanvasBlock> children) {
    CanvasGroup group;
    group.blocks = std::move(children);
    return CanvasBlock::group(group);
}

// Checks two things for each kind: that viewOf() names the expected view, and that a QML file of
// that name is really in the resources. A misspelt name would otherwise show only when such a
// block is drawn.
TEST(CanvasBlockViews, EachKindReachesItsView) {
    const QList<std::pair<CanvasBlock, QString>> table{
        {Text{}, QStringLiteral("CanvasTextBlock")},
        {Cards{}, QStringLiteral("CanvasCardGrid")},
        {Checklist{}, QStringLiteral("CanvasChecklist")},
        {Steps{}, QStringLiteral("StepsFlow")},
        {Metrics{}, QStringLiteral("CanvasMetricTiles")},
        {Chart{}, QStringLiteral("CanvasChart")},
        {Table{}, QStringLiteral("CanvasTable")},
        {Files{}, QStringLiteral("CanvasFilesBlock")},
        {Agents{}, QStringLiteral("AgentsFlowBlock")},
        {Repository{}, QStringLiteral("RepositoryTreeBlock")},
        {Costs{}, QStringLiteral("CostsBlock")},
        {Masters{}, QStringLiteral("MastersBlock")},
        {Bubble{}, QStringLiteral("BubbleBlock")},
        {CanvasMail{}, QStringLiteral("MailBlock")},
        {Ideas{}, QStringLiteral("IdeasBlock")},
        {Compare{}, QStringLiteral("CompareBlock")},
        {Timeline{}, QStringLiteral("TimelineBlock")},
        {Code{}, QStringLiteral("CodeBlock")},
        {Html{}, QStringLiteral("HTMLBlock")},
        {CanvasPreview{}, QStringLiteral("PreviewBlock")},
        {ProjectSection{}, QStringLiteral("../projects/ProjectSectionBlock")},
        {Widget{}, QStringLiteral("../widgets/WidgetBlock")},
        {Media{}, QStringLiteral("MediaBlock")},
        {Diff{}, QStringLiteral("DiffBlock")},
        {Activity{}, QStringLiteral("ActivityBlock")},
        {GitEvent{}, QStringLiteral("GitEventBlock")},
        {groupOf({}), QStringLiteral("GroupBlock")},
        {Unsupported{}, QStringLiteral("CanvasUnsupportedNotice")},
        {Skills{}, QStringLiteral("SkillsBlock")},
        {Health{}, QStringLiteral("HealthBlock")},
    };
    // A new kind raises kindCount and fails here until it gets a row above. The check is fatal
    // because the loop would otherwise pass over an incomplete table.
    ASSERT_EQ(size_t(table.size()), CanvasBlockViews::kindCount);
    for (const auto& [block, view] : table) {
        EXPECT_EQ(CanvasBlockViews::viewOf(block), view) << block.kind().toStdString();
        // Names are relative to the canvas folder and some leave it, so the path is cleaned first:
        // ":/qt/qml/HelvaneUI/canvas/../projects/ProjectSectionBlock.qml" becomes
        // ":/qt/qml/HelvaneUI/projects/ProjectSectionBlock.qml".
        EXPECT_TRUE(QFile::exists(
            QDir::cleanPath(QStringLiteral(":/qt/qml/HelvaneUI/canvas/") + view + QStringLiteral(".qml"))))
            << view.toStdString();
    }
}

// The map's keys have to match the property names of the QML views, which the C++ compiler cannot
// check, so renaming a property on one side must come with the same change here and in
// argumentsOf().
TEST(CanvasBlockViews, ViewsGetThePayloadUnderTheirArgumentNames) {
    const CanvasShellData data;
    const CanvasContext context;
    const QVariantMap widget = CanvasBlockViews::argumentsOf(Widget{QStringLiteral("clock")}, data, context);
    EXPECT_EQ(widget.value(QStringLiteral("name")).toString(), QStringLiteral("clock"));
    EXPECT_EQ(widget.value(QStringLiteral("bare")), QVariant(false));
    // QVariantMap sorts its keys, so the expected list is alphabetical whatever the order of
    // insertion. Comparing the whole list also catches an extra argument, which single lookups
    // would miss.
    EXPECT_EQ(widget.keys(), (QStringList{QStringLiteral("bare"), QStringLiteral("context"), QStringLiteral("name")}))
        << "the widget block takes its name, its card and the context only";
    const QVariantMap diff = CanvasBlockViews::argumentsOf(Diff{QStringLiteral("/w")}, data, context);
    EXPECT_EQ(diff.value(QStringLiteral("path")).toString(), QStringLiteral("/w"));
    const QVariantMap repository =
        CanvasBlockViews::argumentsOf(Repository{QStringLiteral("/r"), std::nullopt}, data, context);
    // An absent highlight must arrive as an invalid QVariant and not as an empty string. A lookup
    // of a missing key gives the same result, so this holds whether the key is left out or set to
    // nothing.
    EXPECT_FALSE(repository.value(QStringLiteral("highlight")).isValid());
    EXPECT_TRUE(repository.value(QStringLiteral("block")).canConvert<CanvasBlockValue>());
    // The steps, chart and table views take their payload's records and the
    // context only.
    const QVariantMap steps = CanvasBlockViews::argumentsOf(
        Steps{{CanvasItem{QStringLiteral("Build"), std::nullopt, QStringLiteral("working")}}}, data, context);
    // With the full key list fixed to context and items, the steps view gets no whole block,
    // unlike the repository view above.
    EXPECT_EQ(steps.keys(), (QStringList{QStringLiteral("context"), QStringLiteral("items")}));
    EXPECT_EQ(steps.value(QStringLiteral("items")).toList()[0].toMap().value(QStringLiteral("state")).toString(),
              QStringLiteral("working"));
    const QVariantMap chart = CanvasBlockViews::argumentsOf(
        Chart{QStringLiteral("line"), QStringLiteral("ms"), {CanvasPoint{QStringLiteral("Mon"), 3}}}, data, context);
    EXPECT_EQ(chart.value(QStringLiteral("style")).toString(), QStringLiteral("line"));
    EXPECT_EQ(chart.value(QStringLiteral("unit")).toString(), QStringLiteral("ms"));
    EXPECT_EQ(chart.value(QStringLiteral("points")).toList().size(), 1);
    EXPECT_FALSE(chart.contains(QStringLiteral("block")));
    const QVariantMap table = CanvasBlockViews::argumentsOf(
        Table{{QStringLiteral("Name")}, {QStringList{QStringLiteral("Ada")}}}, data, context);
    EXPECT_EQ(table.value(QStringLiteral("columns")).toStringList(), QStringList{QStringLiteral("Name")});
    EXPECT_EQ(table.value(QStringLiteral("rows")).toList().size(), 1);
}

// The three items separate the flag from the state word: the second has the state "done" but no
// flag and still gets the open circle, so a missing flag counts as not done.
TEST(CanvasInlineLooks, AChecklistItemIsDoneOnlyByItsDoneFlag) {
    const CanvasBlockValue block(Checklist{{
        CanvasItem{QStringLiteral("ticked"), true, std::nullopt},
        CanvasItem{QStringLiteral("state says done"), std::nullopt, QStringLiteral("done")},
        CanvasItem{QStringLiteral("not done"), false, std::nullopt},
    }});
    const QVariantList rows = CanvasInlineLooks::checklist(block);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].toMap().value(QStringLiteral("done")).toBool());
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("symbol")).toString(), QStringLiteral("checkmark.circle.fill"));
    EXPECT_FALSE(rows[1].toMap().value(QStringLiteral("done")).toBool());
    EXPECT_EQ(rows[1].toMap().value(QStringLiteral("symbol")).toString(), QStringLiteral("circle"));
    EXPECT_FALSE(rows[2].toMap().value(QStringLiteral("done")).toBool());
}

// The colour depends on the leading character alone, not on a parsed number. U+2212, the
// typographic minus, looks like a hyphen but counts as green, and so does a delta without any
// sign.
TEST(CanvasInlineLooks, OnlyAHyphenMinusMakesADeltaRed) {
    const QColor red = QColor::fromRgb(255, 105, 97);
    const QColor green = QColor::fromRgb(74, 222, 128);
    EXPECT_EQ(CanvasInlineLooks::deltaColor(QStringLiteral("-3%")), red);
    EXPECT_EQ(CanvasInlineLooks::deltaColor(QStringLiteral("+3%")), green);
    EXPECT_EQ(CanvasInlineLooks::deltaColor(QStringLiteral("\u22123%")), green);
    EXPECT_EQ(CanvasInlineLooks::deltaColor(QStringLiteral("3%")), green);
    // The second metric has no delta at all. Its tile must say so through hasDelta, so that the
    // view can tell a missing delta from one to be coloured.
    const QVariantList tiles = CanvasInlineLooks::metrics(CanvasBlockValue(Metrics{{
        CanvasMetric{QStringLiteral("Runs"), QStringLiteral("12"), QStringLiteral("-2")},
        CanvasMetric{QStringLiteral("Cost"), QStringLiteral("$4"), std::nullopt},
    }}));
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0].toMap().value(QStringLiteral("deltaColor")).value<QColor>(), red);
    EXPECT_FALSE(tiles[1].toMap().value(QStringLiteral("hasDelta")).toBool());
}

// roll() gives one entry per character of the new value, each with the character it replaces. From
// 128 to 135 the 1 stays, 2 becomes 3 and 8 becomes 5, so entry 0 is unchanged and entries 1 and 2
// roll.
TEST(CanvasInlineLooks, AChangedValueRollsOnlyItsChangedCharacters) {
    const QVariantList roll = CanvasInlineLooks::roll(QStringLiteral("128"), QStringLiteral("135"));
    ASSERT_EQ(roll.size(), 3);
    EXPECT_FALSE(roll[0].toMap().value(QStringLiteral("changed")).toBool());
    EXPECT_TRUE(roll[1].toMap().value(QStringLiteral("changed")).toBool());
    EXPECT_EQ(roll[1].toMap().value(QStringLiteral("before")).toString(), QStringLiteral("2"));
    EXPECT_TRUE(roll[2].toMap().value(QStringLiteral("changed")).toBool());
    // Aligned at the end: 99 to 100 rolls every place, the new one from none.
    const QVariantList longer = CanvasInlineLooks::roll(QStringLiteral("99"), QStringLiteral("100"));
    // Lined up from the right, the two nines stand over the two zeros and the leading 1 has
    // nothing before it, hence its empty "before" and its changed flag.
    ASSERT_EQ(longer.size(), 3);
    EXPECT_EQ(longer[0].toMap().value(QStringLiteral("before")).toString(), QString());
    EXPECT_TRUE(longer[0].toMap().value(QStringLiteral("changed")).toBool());
    // A first value does not roll.
    EXPECT_FALSE(CanvasInlineLooks::roll({}, QStringLiteral("7"))[0].toMap().value(QStringLiteral("changed")).toBool());
}

// The notice names the unknown kind in both cases. hasText follows the block's own text, so a
// block without one shows the notice line alone.
TEST(CanvasInlineLooks, TheUnsupportedNoticeShowsItsTextOnlyWhenThereIsOne) {
    const QVariantMap bare = CanvasInlineLooks::unsupported(CanvasBlockValue(Unsupported{QStringLiteral("gauge"), {}}));
    EXPECT_EQ(bare.value(QStringLiteral("notice")).toString(), QStringLiteral("Unsupported view: gauge"));
    EXPECT_FALSE(bare.value(QStringLiteral("hasText")).toBool());
    const QVariantMap told = CanvasInlineLooks::unsupported(
        CanvasBlockValue(Unsupported{QStringLiteral("gauge"), QStringLiteral("At 40 %")}));
    EXPECT_TRUE(told.value(QStringLiteral("hasText")).toBool());
    EXPECT_EQ(told.value(QStringLiteral("text")).toString(), QStringLiteral("At 40 %"));
}

// The widths imply a gap of 8 between cards: two columns need 2 * 150 + 8 = 308, so 307 still
// gives one. The columns then share what the gaps leave: at 480 three fit, since 3 * 150 + 2 * 8 =
// 466, and each gets (480 - 16) / 3 = 154.67. At 800 five fit, with (800 - 32) / 5 = 153.6 each,
// while six would need 940.
TEST(CanvasInlineLooks, CardsTakeAsManyColumnsOf150AsFit) {
    // The row for 100 is the lower edge: there is one column even where 150 does not fit, and the
    // card shrinks to the width it is given.
    const QList<std::tuple<double, int, double>> widths{
        {100, 1, 100}, {307, 1, 307}, {308, 2, 150}, {480, 3, 154.66666666666666}, {800, 5, 153.6}};
    for (const auto& [width, columns, cardWidth] : widths) {
        EXPECT_EQ(CanvasInlineLooks::cardColumns(width), columns) << width;
        EXPECT_DOUBLE_EQ(CanvasInlineLooks::cardWidth(width), cardWidth) << width;
    }
}

// Every line of a text block, wrapped or after a line break, stands 2
// points below the one before, more than the font's own spacing.
TEST(CanvasInlineLooks, TheTextBlocksLinesAreTwoPointsApart) {
    // The measured heights and wraps depend on the font, so the bundled family has to be loaded
    // before any document is laid out.
    ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    const QString text = QStringLiteral("A first paragraph long enough to wrap over lines at this width.\nA second.");
    // Lays the same text out with the given spacing and returns the document's height and its
    // number of visual lines. Both calls differ only in the spacing, so any difference in height
    // comes from it.
    const auto heightOf = [&](qreal spacing) {
        QTextDocument document;
        document.setDefaultFont(CanvasInlineLooks::textFont());
        document.setDocumentMargin(0);
        document.setTextWidth(160);
        SpacedTextDocument::write(document, text, spacing);
        // The spacing must be pure formatting: the text read back has to be the text written, line
        // break included. This check is non-fatal because a fatal one cannot stand in a lambda
        // that returns a value.
        EXPECT_EQ(document.toPlainText(), text);
        // Asking for the size makes the document lay itself out, and the lines counted below exist
        // only after that, so this comes first.
        const double height = document.size().height();
        int lines = 0;
        // A block is a paragraph and may wrap, so the sum runs over the lines of each block's
        // layout; counting blocks would give 2 here.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            lines += block.layout()->lineCount();
        }
        return std::pair{height, lines};
    };
    const auto [plain, lines] = heightOf(0);
    // Two paragraphs make two lines by themselves, so a third proves that the first one wrapped.
    // Without a wrap the test would cover only the line break.
    ASSERT_GE(lines, 3);
    const auto [spaced, spacedLines] = heightOf(CanvasInlineLooks::textLineSpacing());
    // Spacing must not move the wraps, or the height difference below would mix added lines with
    // added spacing.
    EXPECT_EQ(spacedLines, lines);
    // The first line gets its 2 points as well, so the factor is the number of lines and not the
    // number of gaps: 4 lines add 8 points, not 6.
    EXPECT_NEAR(spaced - plain, 2.0 * lines, 0.01);
}

// Each path here fails for one reason of its own, so a check that stops working shows by itself.
// The order of the set-up matters too, since the link needs its target's path.
TEST(CanvasFileCheck, KeepsOnlyExistingPathsInsideTheRoots) {
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(home.isValid() && elsewhere.isValid());
    const QString folder = home.filePath(QStringLiteral("project"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString outside = elsewhere.filePath(QStringLiteral("secret.txt"));
    QFile file(outside);
    // The outside file is really created, so that its refusal below can come only from where it
    // lies and not from its absence.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString link = home.filePath(QStringLiteral("link-out"));
    // The link's own path lies inside the root and only its target is outside. Comparing path
    // prefixes without resolving links would let it through.
    ASSERT_TRUE(QFile::link(outside, link));
    const QStringList roots{home.path()};
    // The example: an existing folder, a bare name, a missing path.
    EXPECT_EQ(CanvasFileCheck::keep({folder, QStringLiteral("notes.md"), home.filePath(QStringLiteral("gone"))}, roots),
              QStringList{QFileInfo(folder).canonicalFilePath()});
    // A file outside the roots, and a link from inside to outside them.
    EXPECT_EQ(CanvasFileCheck::keep({outside, link}, roots), QStringList());
    // No paths give an empty list even though a valid root is present.
    EXPECT_EQ(CanvasFileCheck::keep({}, roots), QStringList());
}

// Walks the whole life of a check: block set, answer pending, answer in, paths opened, block
// replaced. The answer arrives through the event loop, so each result is read only after
// runUntil() has seen checked() turn true.
TEST(CanvasFileCheck, ChecksOffTheInterfaceThreadAndOpensOnlyKeptPaths) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Declared before the provider and the check, because the callback holds a reference to it and
    // must not outlive it.
    QStringList opened;
    CanvasProvider provider;
    provider.openFile = [&](const QString& path) { opened << path; };
    CanvasFileCheck check;
    check.setContext(CanvasContext(provider, {}, {home.path()}));
    // One path is the root itself, which counts as inside; the other lies outside the only root.
    check.setBlock(CanvasBlockValue(Files{{home.path(), QStringLiteral("/etc/passwd")}}));
    EXPECT_FALSE(check.checked()) << "nothing is claimed before the check answers";
    // Fatal, since kept() and open() below mean nothing before the answer is in.
    ASSERT_TRUE(testsupport::runUntil([&] { return check.checked(); }));
    // The temporary folder may itself be reached through a link, so the expected value is the
    // canonical path, which is the form that keep() returns.
    const QString real = QFileInfo(home.path()).canonicalFilePath();
    EXPECT_EQ(check.kept(), QStringList{real});
    // open() must compare its argument with the kept list by itself: this path was in the block
    // but was dropped by the check, so the callback must not run. The list compared below then
    // holds the second call only.
    check.open(QStringLiteral("/etc/passwd"));
    check.open(real);
    EXPECT_EQ(opened, QStringList{real});
    // An empty list answers with the message.
    check.setBlock(CanvasBlockValue(Files{}));
    ASSERT_TRUE(testsupport::runUntil([&] { return check.checked(); }));
    // The new answer replaces the old list, so the path kept for the earlier block is gone.
    EXPECT_TRUE(check.kept().isEmpty());
    EXPECT_EQ(CanvasFileCheck::emptyText(), QStringLiteral("No matching files on this computer."));
}

}  // namespace
