// The history page as the app shows it: a real window on the test's own X
// server under the walk's window manager (openbox), drawn by Qt Quick's
// OpenGL renderer (Mesa) in the threaded render loop with the animations
// running, clicked and typed into through XTest. Items open on a click, the
// search field takes the keyboard, folds open and close, a long transcript
// scrolls by the wheel without blank stops, a dragged selection is copied
// to the X clipboard, only a web link opens, and at rest the window draws
// only what its small orbs ask. Pictures of the screen are kept.

#include "ViewWindow.h"

#include "HelvaneUI/conversation/HistoryPageModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/XClipboard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace historywindow {

using namespace std::chrono_literals;
using Role = HistoryEntry::Role;

using conversationdesktop::desktop;

HistoryItem item(const QString& id, const QString& title, const QString& detail, qint64 depth = 1) {
    return HistoryItem{id, HistoryItem::Kind::conversation, title, detail, std::nullopt, std::nullopt, {}, depth};
}

HistoryEntry entry(qint64 id, Role role, const QString& text) {
    return HistoryEntry{id, role, text, std::nullopt};
}

// Nothing is awaited here and a QCoro task starts running when called, so the answer is ready as
// soon as the call returns. The list is taken by value and thus belongs to the coroutine.
QCoro::Task<QList<HistoryGroup>> answerGroups(QList<HistoryGroup> groups) {
    co_return groups;
}

QCoro::Task<HistoryTranscript> answerTranscript(HistoryTranscript transcript) {
    co_return transcript;
}

// The page in a real window, on a source that answers at once.
class HistoryWindow : public ViewWindow {
protected:
    void SetUp() override {
        QString question;
        // Eight lines make the question long enough to be folded, which the test of "Show all"
        // relies on.
        for (int line = 0; line < 8; ++line) {
            question += QStringLiteral("Line %1 of a long question about the launch date and the budget?\n").arg(line);
        }
        groups = {
            {QStringLiteral("web"),
             QStringLiteral("Website"),
             std::nullopt,
             {item("a", "Launch plan", "3 questions"), item("b", "Budget review", "done", 2)}},
            {QStringLiteral("tax"), QStringLiteral("Taxes"), std::nullopt, {item("c", "Receipts of March", "")}},
        };
        // The numbers matter to the tests: the folded question is entry 3, which isOpen(3) asks
        // about. The three steps stand next to each other so that they form a single run.
        transcripts[QStringLiteral("a")] =
            HistoryTranscript{{entry(1, Role::you, "Plan the launch"),
                               entry(2, Role::ai,
                                     "Copy me: the launch is on Tuesday. See [the board](https://example.org/board) or "
                                     "[the file](file:///etc/passwd) for more."),
                               entry(3, Role::asked, question.trimmed()), entry(4, Role::step, "Read plan.md"),
                               entry(5, Role::step, "Ran npm test"), entry(6, Role::step, "Wrote launch.md")},
                              false};
        transcripts[QStringLiteral("b")] = HistoryTranscript{{entry(1, Role::ai, "The budget is fine.")}, false};
        QList<HistoryEntry> many;
        for (int i = 0; i < 5000; ++i) {
            // Each five entries go you, ai, ai, ai, step: entry 0 is a question, 1 to 3 are
            // answers and 4 is a step. No two steps are neighbours, so no longer run of them
            // arises.
            const Role role = i % 5 == 0 ? Role::you : i % 5 == 4 ? Role::step : Role::ai;
            many.append(entry(i, role, QStringLiteral("Entry %1: the receipts of the month, read and sorted.").arg(i)));
        }
        transcripts[QStringLiteral("c")] = HistoryTranscript{many, false};
    }
    void TearDown() override {
        // The window goes first because its QML still reads the model through pageModel; the page
        // may only go once nothing shows it.
        ViewWindow::TearDown();
        page.reset();
    }

    HistorySource source() {
        // An id without a transcript gets an empty one, as QHash::value gives a default value for
        // a missing key.
        return HistorySource{[this] { return answerGroups(groups); },
                             [this](HistoryItem asked) { return answerTranscript(transcripts.value(asked.id)); }};
    }

    void show(const QString& title) {
        // The window opens where the one before it stood: the pointer an
        // earlier test left over it would hover a row of the new one.
        desktop().moveTo(QGuiApplication::primaryScreen()->geometry().bottomRight());
        // The model is made before the window, whose QML is given a plain pointer to it. On return
        // the first item is open and its transcript is there, so tests need not wait for that
        // themselves.
        page = std::make_unique<HistoryPageModel>(source());
        open(title, QSize(900, 560), "HistoryPage { anchors.fill: parent; model: pageModel }",
             {{QStringLiteral("pageModel"), page.get()}});
        ASSERT_TRUE(testsupport::runUntil([&] { return page->transcript().has_value(); }));
    }

    // The shown row of an item, once the list's rows have come in.
    QQuickItem* itemTitled(const QString& title) const {
        QQuickItem* found = nullptr;
        // The result of the wait is not checked: if no row has the title by the end of it, found
        // is still null, and the caller has to test for that.
        testsupport::runUntil([&] {
            for (QQuickItem* row : every(QStringLiteral("historyItem"))) {
                // The item's data hangs on the parent of the named item, as a map in its "row"
                // property.
                if (row->parentItem()->property("row").toMap().value(QStringLiteral("title")) == title) {
                    found = row;
                }
            }
            return found != nullptr;
        });
        settle();
        return found;
    }
    // Two more frames drawn: what was laid out is on the screen.
    void settle() const {
        // A window at rest draws nothing by itself, so each poll asks for a frame. Counting starts
        // from the present number: from 40, the wait ends at 42. A single frame could have been
        // begun before the latest change.
        const int from = frames;
        EXPECT_TRUE(testsupport::runUntil([&] {
            view->update();
            return frames >= from + 2;
        }));
    }
    QPoint centreOf(QQuickItem* item) const { return onScreen(item).center(); }
    // Both panes lie on the screen with some size.
    void expectBothPanesShown() const {
        for (const char* pane : {"historyList", "historyReader", "historyBlocks"}) {
            QQuickItem* shown = one(pane);
            ASSERT_TRUE(shown) << pane;
            // Only the part inside the window counts, so a pane laid out beyond its edge fails
            // even when its own size is fine.
            const QRect place = onScreen(shown).intersected(windowRect());
            EXPECT_GT(place.width(), 50) << pane;
            EXPECT_GT(place.height(), 50) << pane;
        }
    }
    // A picture of the window once the list's rows have come in.
    QImage keep(const QString& name) {
        // Rows fade in, and the fade may sit on an ancestor while the row's own opacity is 1, so
        // the whole chain of parents is looked at. With no rows at all the wait ends at once.
        EXPECT_TRUE(testsupport::runUntil([&] {
            for (QQuickItem* row : every(QStringLiteral("historyItem"))) {
                for (QQuickItem* at = row; at; at = at->parentItem()) {
                    if (at->opacity() < 1) {
                        return false;
                    }
                }
            }
            return true;
        }));
        settle();
        // The picture is cut from the screen rather than grabbed from the scene, so it holds what
        // the X server really shows at that place.
        const QImage picture = desktop().picture().copy(windowRect());
        picture.save(testsupport::artefactPath(QStringLiteral("history-window"), name));
        return picture;
    }

    // The source copies these at each call, so a test that changes them must do so before show()
    // makes the page.
    QList<HistoryGroup> groups;
    QHash<QString, HistoryTranscript> transcripts;
    std::unique_ptr<HistoryPageModel> page;
    // Read by the render thread's frames until the window goes; the clock is
    // only read once started.
    QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    // Both are in milliseconds, with -1 for "not yet". The GUI thread writes arrival and the
    // render thread reads it, while firstFrame goes the other way, hence the atomics.
    std::atomic<qint64> arrival = -1;
    std::atomic<qint64> firstFrame = -1;
};

TEST_F(HistoryWindow, ClicksOpenItemsAndTheSearchFieldTakesTyping) {
    show(QStringLiteral("History clicks"));
    EXPECT_EQ(page->selected()->id, QStringLiteral("a"));
    expectBothPanesShown();
    keep(QStringLiteral("01-first-opened"));
    for (const char* title : {"Budget review", "Receipts of March"}) {
        QQuickItem* row = itemTitled(QString::fromLatin1(title));
        ASSERT_TRUE(row) << title;
        desktop().click(centreOf(row));
        ASSERT_TRUE(testsupport::runUntil([&] {
            // The selection can change before the transcript has come, so both are awaited;
            // otherwise the picture could show an empty reader.
            return page->selected() && page->selected()->title == QString::fromLatin1(title) &&
                   page->transcript().has_value();
        })) << title;
        expectBothPanesShown();
        // The first word of the title names the picture: "Budget review" gives 02-opened-Budget.
        keep(QStringLiteral("02-opened-%1").arg(QString::fromLatin1(title).section(u' ', 0, 0)));
    }
    QQuickItem* field = one("historySearchField");
    ASSERT_TRUE(field);
    // The keys typed next go to whatever has the keyboard, so the click has to give it to the
    // field first.
    desktop().click(centreOf(field));
    desktop().type(QStringLiteral("budget"));
    ASSERT_TRUE(testsupport::runUntil([&] { return page->query() == QStringLiteral("budget"); }));
    // The typed "budget" has to match "Budget review" whatever the case. The long question in item
    // a's transcript also contains the word, so a single row shows that transcripts are not
    // searched.
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("historyItem")).size() == 1; }));
    keep(QStringLiteral("03-searched"));
}

TEST_F(HistoryWindow, ShowAllAndAStepRunsDisclosureOpenAndClose) {
    show(QStringLiteral("History folds"));
    QQuickItem* toggle = one("askedToggle");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->property("text").toString(), QStringLiteral("Show all"));
    QQuickItem* question = one("askedQuestion");
    ASSERT_TRUE(question);
    // Kept as a number, since the item itself grows and could not be compared with its earlier
    // state later.
    const double closedHeight = question->height();
    desktop().click(centreOf(toggle));
    ASSERT_TRUE(testsupport::runUntil([&] { return page->reader()->isOpen(3); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return one("askedQuestion")->height() > closedHeight; }));
    // The toggle is looked up again after the change, so the test does not depend on the same item
    // having survived it.
    EXPECT_EQ(one("askedToggle")->property("text").toString(), QStringLiteral("Show less"));
    keep(QStringLiteral("04-asked-open"));
    settle();
    desktop().click(centreOf(one("askedToggle")));
    ASSERT_TRUE(testsupport::runUntil([&] { return !page->reader()->isOpen(3); }));

    // The next click goes to a place worked out from the layout, and closing the question moves
    // what lies below it. Without new frames the click could land where the summary used to be.
    settle();
    QQuickItem* summary = one("stepRunSummary");
    ASSERT_TRUE(summary);
    // A closed run has no item for its lines at all, rather than a hidden one, so opening and
    // closing can be read from the count.
    EXPECT_TRUE(every(QStringLiteral("stepRunLines")).isEmpty());
    desktop().click(centreOf(summary));
    // The three steps come as one run, so there is one item of lines and not three.
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("stepRunLines")).size() == 1; }));
    keep(QStringLiteral("05-steps-open"));
    settle();
    desktop().click(centreOf(one("stepRunSummary")));
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("stepRunLines")).isEmpty(); }));
}

TEST_F(HistoryWindow, TheWheelScrollsALongTranscriptWithoutBlankStops) {
    show(QStringLiteral("History scroll"));
    // The time from the long transcript's arrival to the first frame shown
    // after it.
    QObject::connect(page.get(), &HistoryPageModel::readerChanged, page.get(), [&] {
        // The signal can come more than once for the same item; the test for a negative arrival
        // keeps the first time only.
        if (page->transcript() && page->selected()->id == QStringLiteral("c") && arrival.load() < 0) {
            arrival = clock.elapsed();
        }
    });
    // In the threaded render loop frameSwapped is emitted on the render thread. The direct
    // connection takes the time there, at the swap; a queued one would add however long the GUI
    // thread was busy.
    QObject::connect(
        view.get(), &QQuickWindow::frameSwapped, view.get(),
        [&] {
            if (arrival.load() >= 0 && firstFrame.load() < 0) {
                // With an arrival at 1200 ms and a swap at 1240 ms this stores 40. Later frames
                // find it set and leave it alone.
                firstFrame = clock.elapsed() - arrival.load();
            }
        },
        Qt::DirectConnection);
    desktop().click(centreOf(itemTitled(QStringLiteral("Receipts of March"))));
    ASSERT_TRUE(
        testsupport::runUntil([&] { return page->selected()->id == QStringLiteral("c") && page->transcript(); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return firstFrame.load() >= 0; }));
    std::printf("first frame of 5000 entries in the window: %lld ms\n", static_cast<long long>(firstFrame.load()));
#ifdef NDEBUG
    // The limit holds for release builds only, as unoptimised code is too slow to be measured
    // against it.
    EXPECT_LT(firstFrame.load(), 100);
#endif
    auto* blocks = one("historyBlocks");
    ASSERT_TRUE(blocks);
    const QRect column = onScreen(blocks).intersected(windowRect());
    double lastY = -1;
    for (int stop = 0; stop < 12; ++stop) {
        // Five turns of the wheel a stop, so the twelve stops make sixty turns down the column.
        for (int step = 0; step < 5; ++step) {
            desktop().scroll(column.center(), true);
        }
        // The wheel's turns arrive, and the column comes to rest further down.
        ASSERT_TRUE(testsupport::runUntil([&] { return blocks->property("contentY").toDouble() > lastY; }))
            << "stop " << stop;
        // The view glides on after the wheel, and places read while it moves would not match the
        // picture taken afterwards.
        ASSERT_TRUE(testsupport::runUntil([&] { return !blocks->property("moving").toBool(); }));
        settle();
        lastY = blocks->property("contentY").toDouble();
        // Blocks are laid out across the whole visible column.
        int covering = 0;
        // Step entries are left out of the count; with four entries in five being a question or an
        // answer, three visible texts are still to be expected.
        for (QQuickItem* text : every(QStringLiteral("historyAi")) + every(QStringLiteral("historyYou"))) {
            if (onScreen(text).intersects(column)) {
                ++covering;
            }
        }
        EXPECT_GE(covering, 3) << "stop " << stop;
        const QImage picture = desktop().picture().copy(column);
        int lit = 0;
        // Every fourth pixel of every fourth row is read, one in sixteen. More than 50 of them
        // brighter than grey 120 shows that text was really painted, which the items' places alone
        // cannot tell.
        for (int row = 0; row < picture.height(); row += 4) {
            for (int x = 0; x < picture.width(); x += 4) {
                lit += qGray(picture.pixel(x, row)) > 120 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 50) << "stop " << stop;
    }
    keep(QStringLiteral("06-scrolled"));
}

TEST_F(HistoryWindow, ADraggedSelectionGoesToTheXClipboard) {
    show(QStringLiteral("History copy"));
    QQuickItem* ai = one("historyAi");
    ASSERT_TRUE(ai);
    const QRect place = onScreen(ai);
    QRectF first;
    // The text item's C++ class is not part of Qt Quick's public headers, so its method is called
    // by name. Position 0 lies before the "C" and 7 just after "Copy me", which has seven
    // characters.
    QMetaObject::invokeMethod(ai, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    QRectF last;
    QMetaObject::invokeMethod(ai, "positionToRectangle", Q_RETURN_ARG(QRectF, last), Q_ARG(int, 7));
    // One pixel to the right of the cursor's place, so that the press falls inside the text and
    // not on its edge.
    const QPoint from = view->mapToGlobal(ai->mapToScene(first.center() + QPointF(1, 0)).toPoint());
    const QPoint to = view->mapToGlobal(ai->mapToScene(last.center()).toPoint());
    ASSERT_TRUE(place.contains(from));
    desktop().press(from);
    // The pointer travels in quarters, as a hand would drag it, instead of jumping. Multiplying
    // before dividing makes the fourth step end exactly at the target.
    for (int step = 1; step <= 4; ++step) {
        desktop().moveTo(from + (to - from) * step / 4);
    }
    desktop().release();
    // The drag arrives as events, so a copy sent before there is a selection would have nothing to
    // copy.
    ASSERT_TRUE(testsupport::runUntil([&] { return !ai->property("selectedText").toString().isEmpty(); }));
    desktop().key(QStringLiteral("ctrl+c"));
    const QString selected = ai->property("selectedText").toString();
    EXPECT_EQ(testsupport::clipboardOfAnotherClientOnceItHolds(selected), selected);
    // Only the beginning is checked, because the end of the drag may fall a character to either
    // side.
    EXPECT_TRUE(selected.startsWith(QStringLiteral("Copy"))) << selected.toStdString();
}

TEST_F(HistoryWindow, AClickOnAWebLinkOpensItOnceAndAFileTextNothing) {
    QTemporaryDir tools;
    // An xdg-open of the test's own, in a directory put first in PATH, is found before the
    // system's and writes down what it was asked to open.
    QFile script(tools.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    const QString calls = tools.filePath(QStringLiteral("calls"));
    // Each call appends a line, so a link opened twice would leave two lines and fail the
    // comparison below.
    script.write("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(calls) + "'\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // PATH belongs to the whole process, so the old value is kept and put back at the end for the
    // tests that follow.
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + savedPath);
    // The file does not exist until the first call; until then this gives an empty string.
    const auto written = [&] {
        QFile file(calls);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    show(QStringLiteral("History links"));
    QQuickItem* ai = one("historyAi");
    ASSERT_TRUE(ai);
    const QString shown = ai->property("text").toString();
    const auto clickWord = [&](const QString& word) {
        QRectF rect;
        // Two characters in, so the click lands within the words and not at their border.
        QMetaObject::invokeMethod(ai, "positionToRectangle", Q_RETURN_ARG(QRectF, rect),
                                  Q_ARG(int, int(shown.indexOf(word)) + 2));
        desktop().click(view->mapToGlobal(ai->mapToScene(rect.center()).toPoint()));
        runFor(300ms);
    };
    // The file comes first: had it been opened, its line would stand before the web link's in the
    // final comparison.
    clickWord(QStringLiteral("the file"));
    clickWord(QStringLiteral("the board"));
    // The newline comes last, so waiting for it avoids reading a half-written line. The wait after
    // it leaves time for a second opening to show up.
    EXPECT_TRUE(testsupport::runUntil([&] { return written().endsWith(u'\n'); }));
    runFor(300ms);
    EXPECT_EQ(written(), QStringLiteral("https://example.org/board\n"));
    qputenv("PATH", savedPath);
}

TEST_F(HistoryWindow, AtRestTheWindowDrawsOnlyForItsOrbs) {
    // Groups without a folder show the small orb.
    show(QStringLiteral("History rest"));
    // The page's opening animations have to end first, or their frames would be counted as frames
    // at rest.
    runFor(1500ms);
    const int withOrbs = framesDuring(2000ms);
    // 62 frames in two seconds allow the orbs about 31 a second, well below drawing at the full
    // rate of a usual screen.
    EXPECT_LE(withOrbs, 62) << withOrbs << " frames in 2 s";
    // The same order as in TearDown: the window before the model it shows.
    view.reset();
    page.reset();
    // With a folder on every group no orb is drawn, and nothing moves.
    for (HistoryGroup& group : groups) {
        group.folder = QStringLiteral("/home/u/") + group.id;
    }
    frames = 0;
    show(QStringLiteral("History still"));
    // A busy machine may still be drawing the page's opening after 1.5 s.
    settled();
    const int without = framesDuring(2000ms);
    // Exactly zero is asked for, since a single frame would mean that something still moves or
    // keeps asking to be drawn.
    EXPECT_EQ(without, 0);
    std::printf("frames in 2 s at rest: %d with orbs, %d without\n", withOrbs, without);
}

}  // namespace historywindow
