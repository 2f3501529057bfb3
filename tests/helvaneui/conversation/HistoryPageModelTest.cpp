// The history page's state with a scripted source on virtual time: what
// loads and opens by itself, overlapping opens, the search and the rows.

#include "ScriptedHistorySource.h"

#include "HelvaneUI/conversation/HistoryPageModel.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace historypagemodel {

using namespace std::chrono_literals;

// Drives a HistoryPageModel without a window, against a scripted source whose answers arrive as
// the fake clock is moved on. Tests set up groups, delays or transcripts first, then make the
// page, call start() and advance the clock: the groups arrive at 100 ms, which opens the first
// item, and its transcript follows 50 ms later. Between steps they read the page's state and the
// source's call records, so both what is shown and what was asked for are checked. The clock and
// the source belong to the fixture, the page to the test body.
HistoryItem item(const QString& id, const QString& title, qint64 depth = 1) {
    return HistoryItem{
        id,   HistoryItem::Kind::conversation, title, QStringLiteral("detail of ") + id, std::nullopt, std::nullopt, {},
        depth};
}

// Empty both for no transcript and for one without entries. Where a test scripts no transcript of
// its own, the first entry's text equals the item's id, so comparing with "a" tells whose answer
// is shown.
std::optional<QString> shownText(const HistoryPageModel& page) {
    if (!page.transcript() || page.transcript()->entries.isEmpty()) {
        return std::nullopt;
    }
    return page.transcript()->entries.first().text;
}

class HistoryPageModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted.groups = {
            {QStringLiteral("web"),
             QStringLiteral("Website"),
             std::nullopt,
             {item("a", "Launch plan"), item("b", "Helper: images", 2)}},
            {QStringLiteral("tax"), QStringLiteral("Taxes"), QStringLiteral("/home/u/taxes"), {item("c", "Receipts")}},
        };
    }
    // Runs when the test body has ended and its local page is already destroyed, so these late
    // answers find no page.
    void TearDown() override {
        // Every answer still on its way arrives before the clock goes.
        scripted.finish();
    }

    std::unique_ptr<HistoryPageModel> makePage() { return std::make_unique<HistoryPageModel>(scripted.source()); }

    testsupport::FakeClock clock;
    // Holds a reference to the clock, so it must be declared after it: members are destroyed in
    // reverse order.
    ScriptedHistorySource scripted{clock};
};

TEST_F(HistoryPageModelTest, LoadsOnceAndOpensTheFirstItemOfTheFirstGroup) {
    auto page = makePage();
    EXPECT_TRUE(page->loading());
    EXPECT_EQ(page->readerState(), HistoryPageModel::ReaderState::Blank);
    EXPECT_TRUE(page->rows().isEmpty());
    EXPECT_TRUE(page->listNotice().isEmpty());
    page->start();
    // The repeated start must not ask again, which groupsCalls == 1 confirms below.
    page->start();
    // One millisecond short of the groups' answer, so the page must still be loading; the next
    // step lands exactly on 100 ms.
    clock.advance(99ms);
    EXPECT_TRUE(page->loading());
    clock.advance(1ms);
    EXPECT_FALSE(page->loading());
    EXPECT_EQ(scripted.groupsCalls, 1);
    // Headings are rows too: two groups and three items make five.
    EXPECT_EQ(page->rows().size(), 5);
    ASSERT_TRUE(page->selected());
    EXPECT_EQ(page->selected()->id, QStringLiteral("a"));
    // The item is selected as soon as the groups arrive, while its transcript is still 50 ms away.
    EXPECT_TRUE(page->opening());
    EXPECT_EQ(page->readerState(), HistoryPageModel::ReaderState::Item);
    EXPECT_EQ(page->selectedTitle(), QStringLiteral("Launch plan"));
    clock.advance(50ms);
    EXPECT_FALSE(page->opening());
    EXPECT_EQ(shownText(*page), QStringLiteral("a"));
    EXPECT_EQ(scripted.transcriptCalls, QStringList{QStringLiteral("a")});
}

TEST_F(HistoryPageModelTest, AQueryTypedWhileLoadingDoesNotChangeWhichItemOpens) {
    auto page = makePage();
    page->start();
    page->setQuery(QStringLiteral("Receipts"));
    clock.advance(100ms);
    ASSERT_TRUE(page->selected());
    // "Receipts" matches item "c" alone, yet the item to open is taken from the unfiltered groups.
    EXPECT_EQ(page->selected()->id, QStringLiteral("a"));
    // The list shows only the match, while the hidden item stays open.
    EXPECT_EQ(page->rows().size(), 2);
    clock.advance(50ms);
    EXPECT_EQ(shownText(*page), QStringLiteral("a"));
}

TEST_F(HistoryPageModelTest, AnEmptyFirstGroupOpensNothing) {
    scripted.groups.prepend(HistoryGroup{QStringLiteral("empty"), QStringLiteral("Empty"), std::nullopt, {}});
    auto page = makePage();
    page->start();
    clock.advance(100ms);
    // The page does not go on to the next group that has items: "a" in the second group stays
    // closed and no transcript is asked for.
    EXPECT_FALSE(page->selected());
    EXPECT_EQ(page->readerState(), HistoryPageModel::ReaderState::Invitation);
    EXPECT_TRUE(scripted.transcriptCalls.isEmpty());
    EXPECT_EQ(page->rows().size(), 6);
}

TEST_F(HistoryPageModelTest, NoGroupsSayNoConversationsYet) {
    scripted.groups.clear();
    auto page = makePage();
    page->start();
    clock.advance(100ms);
    EXPECT_EQ(page->listNotice(),
              QStringLiteral(
                  "No conversations yet. What you and your AI say, and every helper it starts, will be kept here."));
    EXPECT_EQ(page->readerState(), HistoryPageModel::ReaderState::Invitation);
    // A query of blanks is enough to change the notice, and it is quoted as typed, with its three
    // spaces.
    page->setQuery(QStringLiteral("   "));
    EXPECT_EQ(page->listNotice(), QStringLiteral("Nothing matches “   ”."));
}

TEST_F(HistoryPageModelTest, OnlyTheLastOpenedItemsTranscriptIsShown) {
    scripted.delays[QStringLiteral("b")] = 300ms;
    scripted.delays[QStringLiteral("c")] = 100ms;
    auto page = makePage();
    page->start();
    clock.advance(100ms);
    // "a" was asked for at 100 ms by the page itself, and both opens below happen at that same
    // moment. The answers are thus due at 150 ms for "a", 200 ms for "c" and 400 ms for "b", so
    // arrival order differs from opening order.
    page->open(scripted.groups[0].items[1]);
    page->open(scripted.groups[1].items[0]);
    clock.advance(100ms);
    EXPECT_EQ(shownText(*page), QStringLiteral("c"));
    // The earlier answers for "a" and "b" arrive later and are dropped.
    clock.advance(300ms);
    EXPECT_EQ(shownText(*page), QStringLiteral("c"));
    EXPECT_EQ(page->selected()->id, QStringLiteral("c"));
}

TEST_F(HistoryPageModelTest, OpeningTheOpenItemAgainReloadsIt) {
    auto page = makePage();
    page->start();
    clock.advance(150ms);
    ASSERT_TRUE(page->transcript());
    // Row 0 is the heading, so row 1 is "a", already open. The old transcript goes at once instead
    // of staying until the new one arrives.
    page->openRow(1);
    EXPECT_FALSE(page->transcript());
    EXPECT_TRUE(page->opening());
    clock.advance(50ms);
    EXPECT_EQ(shownText(*page), QStringLiteral("a"));
    EXPECT_EQ(scripted.transcriptCalls.size(), 2);
}

TEST_F(HistoryPageModelTest, RowsMarkTheOpenItemAndAHeadingDoesNotOpen) {
    auto page = makePage();
    page->start();
    clock.advance(150ms);
    const QVariantList rows = page->rows();
    EXPECT_EQ(rows[0].toMap()[QStringLiteral("id")], QStringLiteral("g-web"));
    EXPECT_EQ(rows[1].toMap()[QStringLiteral("itemId")], QStringLiteral("a"));
    EXPECT_EQ(page->selectedId(), QVariant(QStringLiteral("a")));
    EXPECT_EQ(rows[2].toMap()[QStringLiteral("depth")], 2);
    page->openRow(0);
    EXPECT_EQ(page->selected()->id, QStringLiteral("a"));
    // Opening another item leaves the tree's rows as they were.
    int rowChanges = 0;
    // Connected after the list has loaded, so that just the changes caused by the open are
    // counted. The selection is told through selectedId(), which lets rows() stay equal.
    QObject::connect(page.get(), &HistoryPageModel::rowsChanged, page.get(), [&] { ++rowChanges; });
    page->openRow(4);
    EXPECT_EQ(page->selected()->id, QStringLiteral("c"));
    EXPECT_EQ(page->selectedId(), QVariant(QStringLiteral("c")));
    EXPECT_EQ(rowChanges, 0);
    EXPECT_EQ(page->rows(), rows);
}

TEST_F(HistoryPageModelTest, ASearchHidingTheOpenItemLeavesItOpen) {
    auto page = makePage();
    page->start();
    clock.advance(150ms);
    page->setQuery(QStringLiteral("taxes"));
    // "taxes" matches the name of the second group: its heading and its one item remain.
    EXPECT_EQ(page->rows().size(), 2);
    EXPECT_EQ(page->selected()->id, QStringLiteral("a"));
    EXPECT_EQ(shownText(*page), QStringLiteral("a"));
    page->setQuery(QStringLiteral("zzz"));
    EXPECT_EQ(page->listNotice(), QStringLiteral("Nothing matches “zzz”."));
    int notices = 0;
    QObject::connect(page.get(), &HistoryPageModel::listNoticeChanged, page.get(), [&] { ++notices; });
    // The list is empty before and after, but the notice quotes the query, so its text changes and
    // must be signalled once.
    page->setQuery(QStringLiteral("zzzz"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(page->listNotice(), QStringLiteral("Nothing matches “zzzz”."));
}

TEST_F(HistoryPageModelTest, AnswersAfterThePageHasGoneChangeNothing) {
    auto page = makePage();
    page->start();
    clock.advance(100ms);
    // The transcript of "a" was asked for at 100 ms and is still due when the page goes.
    page.reset();
    scripted.finish();
    EXPECT_EQ(scripted.transcriptCalls, QStringList{QStringLiteral("a")});

    auto loading = makePage();
    loading->start();
    loading.reset();
    scripted.finish();
    // The source counts across both pages, hence two. The second page went before its groups came,
    // so their answer must not lead to another transcript request.
    EXPECT_EQ(scripted.groupsCalls, 2);
    EXPECT_EQ(scripted.transcriptCalls.size(), 1);
}

TEST_F(HistoryPageModelTest, TheReaderShowsTheProviderByNameAndTheBlocks) {
    scripted.groups[0].items[0].provider = ProviderKind::codex;
    scripted.transcripts[QStringLiteral("a")] =
        HistoryTranscript{{HistoryEntry{1, HistoryEntry::Role::you, QStringLiteral("hi"), std::nullopt},
                           HistoryEntry{2, HistoryEntry::Role::step, QStringLiteral("Read x"), std::nullopt}},
                          true};
    auto page = makePage();
    page->start();
    clock.advance(150ms);
    EXPECT_EQ(page->selectedProvider(), QStringLiteral("Codex"));
    EXPECT_EQ(page->selectedDetail(), QStringLiteral("detail of a"));
    EXPECT_TRUE(page->reader()->partial());
    // A lone step forms a block of its own, so the two entries give two rows.
    EXPECT_EQ(page->reader()->rowCount(), 2);
}

}  // namespace historypagemodel
