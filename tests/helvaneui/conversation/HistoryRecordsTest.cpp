// The history records, the search of the list, its rows and colours, the
// transcript's blocks and what step runs and asked cards show.

#include "HelvaneUI/conversation/AskedCardLook.h"
#include "HelvaneUI/conversation/HistoryBlocks.h"
#include "HelvaneUI/conversation/HistoryLooks.h"
#include "HelvaneUI/conversation/HistoryReaderModel.h"
#include "HelvaneUI/conversation/HistoryRows.h"
#include "HelvaneUI/conversation/HistorySearch.h"
#include "HelvaneUI/conversation/StepRunLook.h"
#include "HelvaneUI/shell/HistoryTranscript.h"

#include <gtest/gtest.h>

namespace historyrecords {

using Role = HistoryEntry::Role;

// Checks the plain functions and records behind the history page with no clock, source or window.
// Groups go through the search and then become rows, while a transcript's entries become blocks
// that the reader model serves through its roles together with open flags. Most tests call one
// such function with small hand-made values; those on the reader model call show() first, as this
// sets the rows and clears the flags. The helpers fill in fixed values, including one start time,
// so that equal arguments give equal records.
HistoryItem item(const QString& id, const QString& title, const QString& detail = {}, qint64 depth = 1) {
    return HistoryItem{id,
                       HistoryItem::Kind::conversation,
                       title,
                       detail,
                       std::nullopt,
                       std::nullopt,
                       QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC),
                       depth};
}

HistoryEntry entry(qint64 id, Role role, const QString& text = QStringLiteral("x")) {
    return HistoryEntry{id, role, text, std::nullopt};
}

// Ids count from 1 in the order of the texts, so a run made here has block id 1.
QList<HistoryEntry> steps(const QStringList& texts) {
    QList<HistoryEntry> out;
    for (const QString& text : texts) {
        out.append(entry(out.size() + 1, Role::step, text));
    }
    return out;
}

TEST(HistoryRecords, KindIsReadFromItsExactRawValue) {
    EXPECT_EQ(HistoryItem::kindFromRawValue(QStringLiteral("helper")), HistoryItem::Kind::helper);
    EXPECT_EQ(HistoryItem::kindFromRawValue(QStringLiteral("conversation")), HistoryItem::Kind::conversation);
    // Letter case counts: a value that is not an exact match gives no kind instead of a default
    // one.
    EXPECT_EQ(HistoryItem::kindFromRawValue(QStringLiteral("Helper")), std::nullopt);
    EXPECT_EQ(HistoryItem::kindFromRawValue(QString()), std::nullopt);
    EXPECT_EQ(HistoryItem::rawValue(HistoryItem::Kind::helper), QStringLiteral("helper"));
}

TEST(HistoryRecords, ItemsDifferingOnlyInWhenTheyStartedAreNotEqual) {
    const HistoryItem a = item(QStringLiteral("a"), QStringLiteral("Title"));
    HistoryItem b = a;
    EXPECT_EQ(a, b);
    // Equal items must have equal hashes. Nothing is asked of the hashes once the items differ, as
    // unequal values may share one.
    EXPECT_EQ(qHash(a), qHash(b));
    // One second is enough to make the items unequal, so the start time takes part in the
    // comparison.
    b.started = a.started.addSecs(1);
    EXPECT_NE(a, b);
}

TEST(HistoryRecords, APartialTranscriptMayHoldNoEntries) {
    // Partial is a flag of its own and is not worked out from the entries, so it must reach the
    // reader even when there are no rows.
    const HistoryTranscript transcript{{}, true};
    EXPECT_TRUE(transcript.partial);
    EXPECT_TRUE(transcript.entries.isEmpty());
    HistoryReaderModel reader;
    reader.show(transcript);
    EXPECT_TRUE(reader.partial());
    EXPECT_EQ(reader.rowCount(), 0);
}

TEST(HistoryPaneWidth, ThirtyEightPercentBetween240And330) {
    // 38 % of 500 is 190, raised to 240; of 700 it is 266, inside the range; of 1000 it is 380,
    // cut to 330.
    EXPECT_DOUBLE_EQ(HistoryLooks::paneWidth(500), 240);
    EXPECT_DOUBLE_EQ(HistoryLooks::paneWidth(700), 266);
    EXPECT_DOUBLE_EQ(HistoryLooks::paneWidth(1000), 330);
}

TEST(HistoryStatus, ExactWordsHaveTheirColoursAndAnyOtherIsGrey) {
    // Built from the same fraction as the expected result needs: QColor keeps 16 bits per channel,
    // so an alpha rounded to 89 of 255 would not compare equal to 0.35.
    const QColor grey = QColor::fromRgbF(1, 1, 1, 0.35f);
    const struct {
        const char* status;
        QColor colour;
    } cases[] = {{"done", QColor(48, 209, 88)},
                 {"answered", QColor(48, 209, 88)},
                 {"running", QColor(100, 210, 255)},
                 {"question", QColor(255, 159, 10)},
                 {"failed", QColor(255, 69, 58)},
                 {"stopped", QColor(255, 69, 58)},
                 {"cancelled", QColor(255, 69, 58)},
                 {"Done", grey},
                 {"", grey},
                 {"waiting", grey}};
    for (const auto& c : cases) {
        EXPECT_EQ(HistoryLooks::statusColor(QString::fromUtf8(c.status)), c.colour) << c.status;
    }
}

TEST(HistoryRows, AnItemWithoutAStatusHasNoDotAndAnEmptyFolderStillShowsAPicture) {
    HistoryItem plain = item(QStringLiteral("a"), QStringLiteral("A"));
    HistoryItem done = item(QStringLiteral("b"), QStringLiteral("B"));
    // A present but empty status is not the same as none: this item gets a dot, in the grey for
    // unknown words, while the plain one gets no dot.
    done.status = QString();
    // The folder follows the same rule. An empty string counts as having a folder, and just the
    // missing value of the second group does not.
    const QList<HistoryGroup> groups{{QStringLiteral("p"), QStringLiteral("Project"), QString(), {plain, done}},
                                     {QStringLiteral("q"), QStringLiteral("Loose"), std::nullopt, {}}};
    const QList<HistoryRow> rows = historyRows(groups, QStringLiteral("b"));
    // Two headings and two items: the second group has nothing in it but keeps its heading.
    ASSERT_EQ(rows.size(), 4);
    const QVariantMap heading = rows[0].toVariant(0);
    EXPECT_EQ(heading[QStringLiteral("id")], QStringLiteral("g-p"));
    EXPECT_EQ(heading[QStringLiteral("depth")], 0);
    EXPECT_TRUE(heading[QStringLiteral("hasFolder")].toBool());
    // The count is handed over as text, ready to be shown, and covers the group's items without
    // its heading.
    EXPECT_EQ(heading[QStringLiteral("count")], QStringLiteral("2"));
    EXPECT_FALSE(rows[1].toVariant(1)[QStringLiteral("hasStatus")].toBool());
    EXPECT_FALSE(rows[1].selected);
    const QVariantMap second = rows[2].toVariant(2);
    EXPECT_TRUE(second[QStringLiteral("hasStatus")].toBool());
    EXPECT_EQ(second[QStringLiteral("statusColor")].value<QColor>(), QColor::fromRgbF(1, 1, 1, 0.35f));
    EXPECT_TRUE(rows[2].selected);
    EXPECT_FALSE(rows[3].toVariant(3)[QStringLiteral("hasFolder")].toBool());
}

TEST(HistoryRows, ItemsOfTwoGroupsSharingAnIdAreBothListedAndBothSelected) {
    const QList<HistoryGroup> groups{{QStringLiteral("p"), QStringLiteral("P"), std::nullopt, {item("x", "One")}},
                                     {QStringLiteral("q"), QStringLiteral("Q"), std::nullopt, {item("x", "Two")}}};
    const QList<HistoryRow> rows = historyRows(groups, QStringLiteral("x"));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].id, QStringLiteral("x"));
    // A row's id must be unique in the list, so the second "x" gets a different one. Selection
    // goes by the item's id instead, which is why both rows are marked.
    EXPECT_NE(rows[3].id, rows[1].id);
    EXPECT_TRUE(rows[1].selected);
    EXPECT_TRUE(rows[3].selected);
}

class HistorySearchTest : public ::testing::Test {
protected:
    // "website" is the first group's name and also part of the detail of "d". The depths run from
    // 1 to 3 to show which matches are moved up. Tests rely on both.
    QList<HistoryGroup> groups{
        {QStringLiteral("1"),
         QStringLiteral("Website"),
         std::nullopt,
         {item("a", "abc launch", "", 1), item("b", "Helper of abc", "", 2), item("c", "Café menu", "", 3)}},
        {QStringLiteral("2"),
         QStringLiteral("Taxes"),
         std::nullopt,
         {item("d", "Receipts", "sorted the website bills", 1), item("e", "Forms", "", 2)}},
    };
};

TEST_F(HistorySearchTest, NoGroupsYetShowNothingAndAnEmptyOrBlankQueryShowsAll) {
    // Groups that have not been loaded are a missing value, distinct from an empty list; both come
    // out as an empty list.
    EXPECT_TRUE(historysearch::filtered(std::nullopt, QString()).isEmpty());
    EXPECT_EQ(historysearch::filtered(groups, QString()), groups);
    // Blanks, a tab and a no-break space are trimmed to nothing, and an empty query keeps the
    // groups unchanged, depths included.
    EXPECT_EQ(historysearch::filtered(groups, QStringLiteral(" \t\u00a0 ")), groups);
    EXPECT_EQ(historysearch::trimmed(QStringLiteral("\t a b \u2003")), QStringLiteral("a b"));
    // Trimming takes off tabs and Unicode spaces such as the em space above, but a line feed stays
    // part of the query.
    EXPECT_EQ(historysearch::trimmed(QStringLiteral("\nab\n")), QStringLiteral("\nab\n"));
}

TEST_F(HistorySearchTest, LetterCaseIsIgnoredAndAccentsAreNot) {
    const QList<HistoryGroup> abc = historysearch::filtered(groups, QStringLiteral("ABC"));
    ASSERT_EQ(abc.size(), 1);
    // "abc launch" and "Helper of abc" match, "Café menu" does not. The second group has no match
    // at all and loses its heading too.
    EXPECT_EQ(abc[0].items.size(), 2);
    EXPECT_TRUE(historysearch::filtered(groups, QStringLiteral("menu")).size() == 1);
    EXPECT_TRUE(historysearch::filtered(groups, QStringLiteral("cafe")).isEmpty());
    // A title of just this letter: "Café menu" would not do, as the plain e in "menu" matches the
    // query.
    const QList<HistoryGroup> e = historysearch::filtered(
        {{{QStringLiteral("g"), QStringLiteral("G"), std::nullopt, {item("x", "é")}}}}, QStringLiteral("e"));
    EXPECT_TRUE(e.isEmpty());
}

TEST_F(HistorySearchTest, AGroupNameMatchKeepsTheGroupWholeAndAnItemMatchHangsUnderTheHeading) {
    const QList<HistoryGroup> byName = historysearch::filtered(groups, QStringLiteral("  website "));
    ASSERT_EQ(byName.size(), 2);
    // Equality with the original shows that items without a match of their own stay, at their old
    // depths 1, 2 and 3.
    EXPECT_EQ(byName[0], groups[0]);
    // The second group's name does not match: only its item whose detail
    // does, moved to depth 1.
    ASSERT_EQ(byName[1].items.size(), 1);
    EXPECT_EQ(byName[1].items[0].id, QStringLiteral("d"));
    EXPECT_EQ(byName[1].items[0].depth, 1);
    const QList<HistoryGroup> deep = historysearch::filtered(groups, QStringLiteral("café"));
    ASSERT_EQ(deep.size(), 1);
    // "c" stood at depth 3 under items that are now filtered out, so it moves to depth 1 directly
    // below the heading.
    EXPECT_EQ(deep[0].items[0].depth, 1);
    // The heading counts what is left after the search, one item, and not the group's three.
    EXPECT_EQ(historyRows(deep, std::nullopt)[0].toVariant(0)[QStringLiteral("count")], QStringLiteral("1"));
}

TEST(HistoryBlocks, EachRunOfStepsIsOneBlockKeyedByItsFirstStep) {
    const QList<HistoryEntry> entries{entry(10, Role::you), entry(11, Role::step), entry(12, Role::step),
                                      entry(13, Role::ai), entry(14, Role::step)};
    const QList<HistoryBlock> blocks = historyBlocks(entries);
    // Entry 10, the run of 11 and 12, entry 13 and the lone step 14. The answer between them keeps
    // the steps apart.
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_EQ(blocks[0].id, 10);
    EXPECT_EQ(blocks[0].entry, entries[0]);
    EXPECT_TRUE(blocks[0].steps.isEmpty());
    EXPECT_EQ(blocks[1].id, 11);
    // A block holds either one entry or a list of steps, so a run has no entry and an ordinary
    // block has no steps, as checked above for the first one.
    EXPECT_FALSE(blocks[1].entry.has_value());
    EXPECT_EQ(blocks[1].steps, (QList<HistoryEntry>{entries[1], entries[2]}));
    EXPECT_EQ(blocks[2].id, 13);
    EXPECT_EQ(blocks[3].id, 14);
    EXPECT_EQ(blocks[3].steps, QList<HistoryEntry>{entries[4]});

    const QList<HistoryEntry> onlySteps{entry(5, Role::step), entry(6, Role::step), entry(7, Role::step)};
    const QList<HistoryBlock> one = historyBlocks(onlySteps);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].id, 5);
    EXPECT_EQ(one[0].steps, onlySteps);

    EXPECT_TRUE(historyBlocks({}).isEmpty());
    const QList<HistoryBlock> twoNotes = historyBlocks({entry(1, Role::note), entry(2, Role::note)});
    // Merging is for steps alone; two neighbouring notes remain two blocks.
    EXPECT_EQ(twoNotes.size(), 2);
}

TEST(StepRunLook, SummariesCountEachKindWithPlurals) {
    // "Wrote" and "Edited" add up as changed files, and texts with no known start count as other
    // steps. Kinds with a count of zero are left out, and the first word of the result gets its
    // capital. In the first case three reads, one write, two runs and one search give 3, 1, 2 and
    // 1.
    const struct {
        QStringList texts;
        const char* summary;
    } cases[] = {
        {{"Read a.cpp", "Read b.cpp", "Read c.cpp", "Wrote d.cpp", "Ran make", "Ran ctest", "Searched the web"},
         "Read 3 files, changed 1 file, ran 2 commands, 1 other step"},
        {{"Thought", "Planned", "Looked", "Waited"}, "4 other steps"},
        {{"Wrote a", "Edited b", "Edited c", "Wrote d", "Edited e"}, "Changed 5 files"},
        {{"Ran ls"}, "Ran 1 command"},
        {{"Reading a.cpp", "read b.cpp", "Read"}, "3 other steps"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(steprunlook::summary(steps(c.texts)), QString::fromUtf8(c.summary)) << c.summary;
    }
}

TEST(StepRunLook, ThePrefixChoosesTheSymbolExactly) {
    EXPECT_EQ(steprunlook::symbol(QStringLiteral("Read a")), QStringLiteral("doc.text"));
    EXPECT_EQ(steprunlook::symbol(QStringLiteral("Edited a")), QStringLiteral("pencil"));
    EXPECT_EQ(steprunlook::symbol(QStringLiteral("Wrote a")), QStringLiteral("pencil"));
    EXPECT_EQ(steprunlook::symbol(QStringLiteral("Ran a")), QStringLiteral("terminal"));
    // The same exact starts as in the summary decide here; whatever fails them gets the gearshape.
    EXPECT_EQ(steprunlook::symbol(QStringLiteral("Reading a")), QStringLiteral("gearshape"));
    EXPECT_EQ(steprunlook::symbol(QStringLiteral("read a")), QStringLiteral("gearshape"));
}

TEST(StepRunLook, RunsOfOneAndTwoShowTheirLinesAndThreeFold) {
    EXPECT_FALSE(steprunlook::folds(1));
    EXPECT_FALSE(steprunlook::folds(2));
    EXPECT_TRUE(steprunlook::folds(3));
    HistoryReaderModel reader;
    reader.show(HistoryTranscript{steps({"Read a", "Read b", "Read c"}), false});
    // The three steps make one block and therefore one row, whose roles are read below.
    ASSERT_EQ(reader.rowCount(), 1);
    const QModelIndex run = reader.index(0);
    EXPECT_TRUE(reader.data(run, HistoryReaderModel::FoldsRole).toBool());
    EXPECT_EQ(reader.data(run, HistoryReaderModel::ChevronRole), QStringLiteral("chevron.right"));
    // toggle() takes a row number. The chevron is worked out from the open flag, so reading the
    // same index again gives the new one.
    reader.toggle(0);
    EXPECT_EQ(reader.data(run, HistoryReaderModel::ChevronRole), QStringLiteral("chevron.down"));
    EXPECT_EQ(reader.data(run, HistoryReaderModel::StepsRole).toList().size(), 3);
}

TEST(AskedCardLook, LongByCharactersOrByLineFeeds) {
    // A family emoji is one character of several code units.
    const QString family = QStringLiteral("👨‍👩‍👧");
    EXPECT_FALSE(askedcardlook::isLong(family.repeated(320)));
    EXPECT_TRUE(askedcardlook::isLong(family.repeated(321)));
    EXPECT_FALSE(askedcardlook::isLong(QString(320, u'a')));
    // The limit itself is still short: 320 characters pass, 321 are long.
    EXPECT_TRUE(askedcardlook::isLong(QString(321, u'a')));
    EXPECT_FALSE(askedcardlook::isLong(QStringLiteral("a\nb\nc\nd\ne")));
    // Eleven characters, so length plays no part: five line feeds make it long, where the four
    // above do not.
    EXPECT_TRUE(askedcardlook::isLong(QStringLiteral("a\nb\nc\nd\ne\nf")));
}

TEST(HistoryReaderModel, OpenFlagsAreKeptByBlockIdAndStartClosedForANewTranscript) {
    // Over the limit of 320 characters, so the card counts as long and offers a toggle text.
    const QString question = QString(400, u'q');
    HistoryReaderModel reader;
    const HistoryTranscript transcript{{entry(1, Role::asked, question), entry(2, Role::ai), entry(3, Role::step),
                                        entry(4, Role::step), entry(5, Role::step)},
                                       false};
    reader.show(transcript);
    // The question, the answer and the run of steps 3 to 5, whose block id is 3.
    ASSERT_EQ(reader.rowCount(), 3);
    EXPECT_TRUE(reader.data(reader.index(0), HistoryReaderModel::LongRole).toBool());
    EXPECT_EQ(reader.data(reader.index(0), HistoryReaderModel::ToggleTextRole), QStringLiteral("Show all"));
    reader.toggle(0);
    // toggle() wants a row while isOpen() wants a block id. rowOf() turns id 3 into row 2 here;
    // passing the id itself would point past the last row.
    reader.toggle(reader.rowOf(3));
    EXPECT_TRUE(reader.isOpen(1));
    EXPECT_TRUE(reader.isOpen(3));
    EXPECT_EQ(reader.data(reader.index(0), HistoryReaderModel::ToggleTextRole), QStringLiteral("Show less"));
    reader.toggle(0);
    EXPECT_FALSE(reader.isOpen(1));
    // Block 1 was closed by hand just before, so block 3, still open, is the one that shows the
    // flags being cleared, even when the same transcript is shown again.
    reader.show(transcript);
    EXPECT_FALSE(reader.isOpen(3));
}

}  // namespace historyrecords
