// The Results page of live results: the filter, the first fifty rows drawn
// while "Clear all" reaches every result shown, "Clear seen" over the whole
// list, no removal without the host's callback, the opened face looked up
// in the whole list, the adapter label, the evidence line, previews by the
// lower-cased extension, the hover hand-over between rows, the header's
// trash closing the result before removing it, the drag of a file tile;
// and the page drawn offscreen in the four looks.

#include "HelvaneUI/shell/LiveResultsPage.h"
#include "OffscreenWindow.h"
#include "PageLooks.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives each result the same project, adapter and local-time stamp, so a test sets only the fields
// it checks. The adapter "claude-code" set here is what the opened face later shows as "Claude".
LiveResult liveResult(const QString& id, bool unread, QStringList evidence = {}) {
    LiveResult result;
    result.id = id;
    result.title = u"Result "_s + id;
    result.summary = u"What **"_s + id + u"** found"_s;
    result.projectId = u"p1"_s;
    result.projectName = u"Atlas"_s;
    result.kind = u"report"_s;
    result.adapter = u"claude-code"_s;
    result.createdAt = QDateTime(QDate(2026, 12, 20), QTime(14, 5), Qt::LocalTime);
    result.unread = unread;
    result.evidence = std::move(evidence);
    return result;
}

// Ids run from r1 to r<count> in list order, and each third result is read. With 9 results, r3, r6
// and r9 are read and the other six unread; with 60, twenty are read and forty unread. The counts
// and id lists expected below rest on this rule.
QList<LiveResult> manyResults(int count) {
    QList<LiveResult> results;
    for (int index = 1; index <= count; ++index) {
        results << liveResult(u"r%1"_s.arg(index), index % 3 != 0);
    }
    return results;
}

// The host's callbacks and the checks meet in one list of strings, so a test can compare the order
// of calls across different callbacks and not only their number. No result is set here; each test
// hands the page its own.
class LiveResultsTest : public ::testing::Test {
protected:
    LiveResultsTest() {
        host.setActions(withRemoval());
        page.setState(&state);
        page.setHost(&host);
    }

    // Builds the full set of host callbacks. The lambdas that record calls capture this, so the
    // returned actions may be used only while the fixture lives. A test can call it again to start
    // from the same set and take one callback out.
    ShellActions withRemoval() {
        ShellActions actions;
        actions.removeResult = [this](const QString& id) {
            // The open mark is taken at the moment of the call. A removal that ran while a result
            // was still open would be recorded as "remove r2 (open)" and would not match an
            // expected "remove r2".
            calls << u"remove "_s + id + (state.openResult() ? u" (open)"_s : QString());
        };
        actions.markRead = [this](const QString& id) { calls << u"read "_s + id; };
        actions.askAbout = [this](const LiveResult& result) { calls << u"ask "_s + result.id; };
        actions.openTrayFile = [this](const QString& path) { calls << u"file "_s + path; };
        actions.resultFiles = [](const LiveResult& result) {
            // Only r1 has files. Their upper-case, lower-case and missing extensions feed the
            // preview test.
            return result.id == u"r1"_s ? QStringList{u"/tmp/shots/Shot.PNG"_s, u"/tmp/report.PDF"_s, u"/tmp/notes"_s,
                                                      u"/tmp/clip.mov"_s}
                                        : QStringList();
        };
        return actions;
    }

    // Picks the removals out of the recorded calls and keeps their order. The prefix "remove " is
    // 7 characters long, so mid(7) leaves the id, together with the open mark if there was one.
    QStringList removals() const {
        QStringList removed;
        for (const QString& call : calls) {
            if (call.startsWith(u"remove "_s)) {
                removed << call.mid(7);
            }
        }
        return removed;
    }

    // The page is given pointers to the state and the host. Members are destroyed in reverse order
    // of declaration, so both have to stay above the page to outlive it.
    ShellState state{ShellLayout{}, {}, {}};
    ShellHost host;
    LiveResultsPage page;
    QStringList calls;
};

}  // namespace

TEST_F(LiveResultsTest, FiftyRowsDrawnAndClearAllRemovesEveryOne) {
    // Sixty is ten more than the page draws, so the number of rows and the number of removals must
    // differ.
    page.setResults(manyResults(60));
    EXPECT_EQ(page.rows().size(), 50);
    EXPECT_TRUE(page.showsClearSeen());
    page.clearAll();
    // The callback runs once for each result, the ten without a row included, and in list order
    // from r1 to r60.
    EXPECT_EQ(removals().size(), 60);
    EXPECT_EQ(removals().first(), u"r1"_s);
    EXPECT_EQ(removals().last(), u"r60"_s);
    EXPECT_EQ(page.rows().size(), 50) << "the list changes only when the host hands a new one";
}

TEST_F(LiveResultsTest, TheUnseenFilterLimitsClearAllButNotClearSeen) {
    page.setResults(manyResults(9));
    // The filter is set on the shell state, not on the page; the page has to read it from there.
    // Of nine results three are read, which leaves 6 rows.
    state.setUnreadResultsOnly(true);
    EXPECT_TRUE(page.unseenOnly());
    EXPECT_EQ(page.rows().size(), 6);
    page.clearAll();
    EXPECT_EQ(removals(), (QStringList{u"r1"_s, u"r2"_s, u"r4"_s, u"r5"_s, u"r7"_s, u"r8"_s}));
    // Without this the unread removals from "Clear all" would mix with those of "Clear seen". The
    // recording callback takes nothing out of the list, so all nine results are still there for
    // the second call.
    calls.clear();
    page.clearSeen();
    EXPECT_EQ(removals(), (QStringList{u"r3"_s, u"r6"_s, u"r9"_s})) << "read results off screen";
    // Turning the filter off goes back into the shared state, which is why the state and not the
    // page is checked.
    page.showAll();
    EXPECT_FALSE(state.unreadResultsOnly());
}

TEST_F(LiveResultsTest, EmptyListsAndClearSeenOnlyWithBothKinds) {
    // The filter is on before the page has any result, so emptiness is checked first with no list
    // at all and then with a list the filter hides in full.
    state.setUnreadResultsOnly(true);
    EXPECT_TRUE(page.empty());
    // Both results are read. The list holds two, yet the page counts as empty, because emptiness
    // is judged after the filter; turning the filter off makes the same list show.
    page.setResults({liveResult(u"a"_s, false), liveResult(u"b"_s, false)});
    EXPECT_TRUE(page.empty()) << "no unread result under the filter";
    EXPECT_TRUE(page.unseenOnly());
    state.setUnreadResultsOnly(false);
    EXPECT_FALSE(page.empty());
    EXPECT_FALSE(page.showsClearSeen()) << "every one read";
    page.setResults({liveResult(u"a"_s, true), liveResult(u"b"_s, true)});
    EXPECT_FALSE(page.showsClearSeen()) << "every one unread";
    // The removal callback is present here, so the absence of calls comes from there being no read
    // result to remove.
    page.clearSeen();
    EXPECT_TRUE(removals().isEmpty());
}

TEST_F(LiveResultsTest, WithoutTheHostsRemovalNothingRemoves) {
    ShellActions actions = withRemoval();
    // Only the removal is taken away; the other callbacks stay. The page must treat a callback
    // without a value as "cannot remove" and not try to call it.
    actions.removeResult.reset();
    // The page keeps the host it was given in the constructor, so new actions on that host take
    // effect without another setHost.
    host.setActions(actions);
    page.setResults({liveResult(u"a"_s, true), liveResult(u"b"_s, false)});
    EXPECT_FALSE(page.canRemove());
    page.clearAll();
    page.clearSeen();
    page.remove(u"a"_s);
    page.open(u"a"_s);
    // Removing an opened result also closes it, so without the callback both halves must be
    // skipped. The id still being open afterwards shows that the closing did not run on its own.
    page.removeOpened();
    EXPECT_EQ(state.openResult(), u"a"_s) << "no trash in the header either";
    EXPECT_TRUE(removals().isEmpty());
}

TEST_F(LiveResultsTest, TheOpenedFaceTheAdapterAndTheEvidence) {
    // The three results carry 1, 3 and 0 pieces of evidence, for the singular, the plural and the
    // missing line. The adapters changed below add a name shown as it is and an empty one.
    QList<LiveResult> results{liveResult(u"r1"_s, true, {u"log"_s}),
                              liveResult(u"r2"_s, false, {u"a"_s, u"b"_s, u"c"_s}), liveResult(u"r3"_s, false)};
    results[1].adapter = u"codex"_s;
    results[2].adapter = QString();
    page.setResults(results);
    // r2 is read, so this filter keeps it out of the rows, and opening it would fail if the page
    // searched only the rows.
    state.setUnreadResultsOnly(true);
    page.open(u"r2"_s);
    EXPECT_TRUE(page.showsOpened()) << "the opened result is looked up in the whole list";
    // The adapter "codex" passes through unchanged, while "claude-code" on r1 becomes "Claude".
    // The time is formatted by the page's own function, so this line checks how the parts are
    // joined and leaves the format to its own test.
    EXPECT_EQ(page.opened().value(u"line"_s).toString(),
              u"Atlas · codex · "_s + LiveResultsPage::timeOf(results[1].createdAt));
    EXPECT_EQ(page.opened().value(u"evidence"_s).toString(), u"Evidence: 3 items · unverified until checks pass"_s);
    page.open(u"r1"_s);
    EXPECT_TRUE(page.opened().value(u"line"_s).toString().startsWith(u"Atlas · Claude · "_s));
    EXPECT_EQ(page.opened().value(u"evidence"_s).toString(), u"Evidence: 1 item · unverified until checks pass"_s);
    page.open(u"r3"_s);
    // The separators stay even with nothing between them, so an empty adapter gives two dots with
    // two spaces in the middle.
    EXPECT_TRUE(page.opened().value(u"line"_s).toString().startsWith(u"Atlas ·  · "_s)) << "an empty adapter as given";
    EXPECT_TRUE(page.opened().value(u"evidence"_s).toString().isEmpty());
    // The state keeps the id although no result has it. Whether the opened face shows therefore
    // depends on both the state and the list, and an id alone is not enough.
    page.open(u"gone"_s);
    EXPECT_FALSE(page.showsOpened()) << "an id that matches nothing shows the list";
    EXPECT_EQ(state.openResult(), u"gone"_s);
}

TEST_F(LiveResultsTest, TheHeadersTrashClosesTheResultBeforeRemovingIt) {
    page.setResults({liveResult(u"r1"_s, true), liveResult(u"r2"_s, true)});
    page.open(u"r2"_s);
    page.askAboutOpened();
    page.markOpenedRead();
    page.removeOpened();
    // The comparison covers the whole record. "remove r2" without the open mark shows that the
    // state had already let go of the result when the host was called.
    EXPECT_EQ(calls, (QStringList{u"ask r2"_s, u"read r2"_s, u"remove r2"_s}));
    EXPECT_EQ(state.openResult(), std::nullopt);
    page.open(u"r1"_s);
    page.back();
    EXPECT_FALSE(page.showsOpened());
}

// Each case builds its own window, moves the focus to the first row with Tab, and sends one key. A
// key that opens the menu is followed through to the removal it triggers.
TEST_F(LiveResultsTest, TheRowTheKeyboardIsOnOpensItsMenuFromTheMenuKeyOrShiftF10) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    // Modifiers must match exactly: F10 needs Shift, and the Menu key with Ctrl does nothing.
    for (const Case& c : {Case{Qt::Key_Menu, Qt::NoModifier, true}, Case{Qt::Key_F10, Qt::ShiftModifier, true},
                          Case{Qt::Key_F10, Qt::NoModifier, false}, Case{Qt::Key_Menu, Qt::ControlModifier, false}}) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.modifiers.toInt());
        // The first case leaves "remove r1" behind. If it stayed, the wait at the end of the
        // second case would be met at once, before its menu had done anything.
        calls.clear();
        page.setResults(manyResults(2));
        OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                              "LiveResultsView { objectName: \"list\"; x: 12; y: 12; width: 456; height: 200\n"
                              "  model: resultsPage }",
                              480, 240, {},
                              [&](QQmlContext& context) { context.setContextProperty(u"resultsPage"_s, &page); });
        // An item has active focus only in an active window, so the focus checks below depend on
        // this wait.
        scene.window()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(scene.window()));
        const QList<QQuickItem*> rows = drawnItemsNamed(scene.find("list"), u"resultRow"_s);
        ASSERT_EQ(rows.size(), 2);
        // Other controls may take the focus before the rows do. The limit of 8 turns a broken
        // focus chain into a failed check below instead of an endless loop.
        for (int tab = 0; tab < 8 && !rows.at(0)->hasActiveFocus(); ++tab) {
            QTest::keyClick(scene.window(), Qt::Key_Tab);
        }
        ASSERT_TRUE(rows.at(0)->hasActiveFocus()) << "Tab reaches the first row";
        EXPECT_TRUE(rows.at(0)->findChild<QQuickItem*>(u"focusRing"_s)->isVisible());
        QObject* menu = rows.at(0)->findChild<QObject*>(u"resultRowMenu"_s);
        ASSERT_TRUE(menu);
        QTest::keyClick(scene.window(), c.key, c.modifiers);
        // There is no event to wait for when nothing should open, so pending events are run and
        // the menu must still be hidden. The Return below belongs only to the cases that open it.
        if (!c.opens) {
            testsupport::drainEvents();
            EXPECT_FALSE(menu->property("visible").toBool());
            continue;
        }
        // The menu may need several turns of the event loop to open, and Return must not be sent
        // before it is ready to take it.
        ASSERT_TRUE(testsupport::runUntil([&] { return menu->property("opened").toBool(); }));
        EXPECT_EQ(menu->property("currentIndex").toInt(), 0) << "opened from the keyboard, it starts on its item";
        QTest::keyClick(scene.window(), Qt::Key_Return);
        // The match is exact: one removal, for the row that had the focus, and none for r2.
        ASSERT_TRUE(testsupport::runUntil([&] { return removals() == QStringList{u"r1"_s}; }));
    }
}

TEST_F(LiveResultsTest, FilesPreviewByTheirLowerCasedExtension) {
    page.setResults({liveResult(u"r1"_s, true, {u"log"_s})});
    page.open(u"r1"_s);
    const QVariantList files = page.opened().value(u"files"_s).toList();
    ASSERT_EQ(files.size(), 4);
    // In the order of the paths, .PNG is an image, .PDF a pdf, the name without an extension
    // "other" and .mov a video. Image and "other" share the symbol "doc", so the symbol alone
    // cannot tell them apart and the preview kind is checked as well.
    const QStringList expected{u"image"_s, u"pdf"_s, u"other"_s, u"video"_s};
    const QStringList symbols{u"doc"_s, u"doc.richtext"_s, u"doc"_s, u"play.circle.fill"_s};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(files.at(index).toMap().value(u"preview"_s).toString(), expected.at(index)) << index;
        EXPECT_EQ(files.at(index).toMap().value(u"symbol"_s).toString(), symbols.at(index)) << index;
    }
    // Lower-casing serves only the choice of preview; the name shown keeps its capitals.
    EXPECT_EQ(files.at(0).toMap().value(u"name"_s).toString(), u"Shot.PNG"_s);
    EXPECT_EQ(LiveResultsPage::previewKind(u"/a/b.JPEG"_s), u"image"_s);
    EXPECT_EQ(LiveResultsPage::previewKind(u"/a/Movie.M4V"_s), u"video"_s);
    // r1 has both files and evidence, which together add 124 + 22 = 146, so content of 100 needs
    // 246. With both flags false nothing is added.
    EXPECT_EQ(page.heightFor(100), 100 + 124 + 22);
    EXPECT_EQ(LiveResultsPage::neededHeight(100, false, false), 100);
    page.openFile(u"/tmp/report.PDF"_s);
    EXPECT_EQ(calls.last(), u"file /tmp/report.PDF"_s);

    // The drag carries a URL, not a plain path, so the space in the name has to become %20.
    EXPECT_EQ(LiveResultsPage::dragData(u"/tmp/my report.pdf"_s).value(u"text/uri-list"_s).toString(),
              u"file:///tmp/my%20report.pdf"_s);
    EXPECT_TRUE(LiveResultsPage::dragData(u"relative/report.pdf"_s).isEmpty()) << "no file address, an empty drag";
}

TEST_F(LiveResultsTest, TimesAreTheShortTimeOfDay) {
    // The 30 seconds are dropped and not rounded, so 14:05:30 still reads 14:05.
    EXPECT_EQ(LiveResultsPage::timeOf(QDateTime(QDate(2026, 12, 20), QTime(14, 5, 30), Qt::LocalTime)), u"14:05"_s);
}

TEST_F(LiveResultsTest, TheHoverHandsOverBetweenRows) {
    // Four calls give three signals: a, then b, then empty. Leaving a while b is hovered changes
    // nothing and must not signal.
    QSignalSpy hovered(&page, &LiveResultsPage::hoverChanged);
    page.hoverEnter(u"a"_s);
    page.hoverEnter(u"b"_s);
    // The new row can report its enter before the old row reports its leave. A leave therefore
    // clears the hover only when it names the row that is hovered now.
    page.hoverLeave(u"a"_s);
    EXPECT_EQ(page.hoverResult(), u"b"_s) << "leaving the old row keeps the new row's trash";
    page.hoverLeave(u"b"_s);
    EXPECT_TRUE(page.hoverResult().isEmpty());
    EXPECT_EQ(hovered.count(), 3);
}

namespace {

class LiveResultsLooks : public ::testing::TestWithParam<PageLook> {};

}  // namespace

TEST_P(LiveResultsLooks, ListAndOpenedFaces) {
    // Which result is open is part of the shell state, so the list and the opened face each need
    // their own; with a shared one, opening r1 would turn both pages over. The host can be shared.
    ShellState listState{ShellLayout{}, {}, {}};
    ShellState openState{ShellLayout{}, {}, {}};
    ShellHost host;
    ShellActions actions;
    // It does nothing when called, but its presence is what lets the page offer the clear buttons
    // checked below.
    actions.removeResult = [](const QString&) {};
    actions.resultFiles = [](const LiveResult&) {
        return QStringList{u"/tmp/report.pdf"_s, u"/tmp/clip.mov"_s, u"/tmp/notes.txt"_s};
    };
    host.setActions(actions);
    // Four results give r1, r2 and r4 unread and r3 read. Both kinds have to be there for "Clear
    // seen" to show.
    QList<LiveResult> results = manyResults(4);
    results[0].evidence = {u"one"_s, u"two"_s};
    LiveResultsPage list;
    list.setState(&listState);
    list.setHost(&host);
    list.setResults(results);
    LiveResultsPage opened;
    opened.setState(&openState);
    opened.setHost(&host);
    opened.setResults(results);
    openState.setOpenResult(u"r1"_s);
    // Given no state, host or results, so the view also has to draw for a page nobody has set up.
    LiveResultsPage empty;
    // Declared after the three pages, so it is destroyed before them and its bindings do not
    // outlive the objects they read.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "Column { x: 12; y: 12; spacing: 14\n"
                          "  LiveResultsView { objectName: \"list\"; width: 456; height: 230; model: listPage }\n"
                          "  LiveResultsView { objectName: \"opened\"; width: 456; height: 300; model: openedPage }\n"
                          "  LiveResultsView { objectName: \"empty\"; width: 456; height: 130; model: emptyPage } }",
                          480, 720, {true, GetParam().scheme, GetParam().isStatic, false}, [&](QQmlContext& context) {
                              context.setContextProperty(u"listPage"_s, &list);
                              context.setContextProperty(u"openedPage"_s, &opened);
                              context.setContextProperty(u"emptyPage"_s, &empty);
                          });
    testsupport::drainEvents();
    const QImage drawn = scene.grab();
    // Look and renderer are both in the name, so pictures from different runs do not overwrite
    // each other.
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        u"helvaneui-shell"_s,
        u"live-results-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), OffscreenWindow::rendererName()))));

    QObject* listView = scene.find("list");
    EXPECT_EQ(drawnItemsNamed(listView, u"resultRow"_s).size(), 4);
    EXPECT_TRUE(drawnItemsNamed(listView, u"clearSeen"_s).value(0)->isVisible());
    EXPECT_TRUE(drawnItemsNamed(listView, u"clearAll"_s).value(0)->isVisible());
    // Index 0 is the unread r1 and index 2 the read r3, so weight and dot are each checked in both
    // states.
    const QList<QQuickItem*> titles = drawnItemsNamed(listView, u"resultTitle"_s);
    EXPECT_EQ(titles.at(0)->property("font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_EQ(titles.at(2)->property("font").value<QFont>().weight(), QFont::Normal);
    const QList<QQuickItem*> dots = drawnItemsNamed(listView, u"resultUnreadDot"_s);
    EXPECT_TRUE(dots.at(0)->isVisible());
    EXPECT_FALSE(dots.at(2)->isVisible());

    QObject* openedView = scene.find("opened");
    EXPECT_TRUE(drawnItemsNamed(openedView, u"resultOpened"_s).value(0)->isVisible());
    EXPECT_EQ(drawnItemsNamed(openedView, u"openedTitle"_s).value(0)->property("text").toString(), u"Result r1"_s);
    EXPECT_EQ(drawnItemsNamed(openedView, u"resultFile"_s).size(), 3);
    const QList<QQuickItem*> symbols = drawnItemsNamed(openedView, u"resultFileSymbol"_s);
    EXPECT_EQ(symbols.at(0)->property("name").toString(), u"doc.richtext"_s);
    EXPECT_EQ(symbols.at(1)->property("name").toString(), u"play.circle.fill"_s);
    EXPECT_EQ(drawnItemsNamed(openedView, u"openedEvidence"_s).value(0)->property("text").toString(),
              u"Evidence: 2 items · unverified until checks pass"_s);
    // 146 is what files and evidence add on their own; a height above that shows that the content
    // itself is counted too.
    EXPECT_GT(scene.find("opened")->property("canvasHeight").toDouble(), 124 + 22);

    QObject* emptyView = scene.find("empty");
    EXPECT_TRUE(drawnItemsNamed(emptyView, u"resultsEmpty"_s).value(0)->isVisible());
    EXPECT_FALSE(drawnItemsNamed(emptyView, u"clearRow"_s).value(0)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(LiveResults, LiveResultsLooks, pageLooks(), pageLookName);
