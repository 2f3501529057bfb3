// The Chat page in a real window on the test's own X server under openbox,
// drawn by OpenGL with the animations running, clicked through XTest: it
// opens at its end; a press of the earlier button lists 30 more and keeps
// the message that was first at the list's top on the next turn; the
// user's own message brings the newest turn to the bottom at once and again
// on the next turn, the live steps under it whole in view as they grow; the
// pill of what arrived while scrolled up brings the list down; an answer
// offers Copy only once it is whole, which then takes all of it; and the
// spinner of the live steps turns only while its row is in view, so the
// window draws nothing while nothing on it moves.

#include "ChatScene.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneKit/conversation/VisualShelf.h"
#include "HelvaneUI/shell/ChatRows.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A canvas of a text, a chart and a text.
constexpr const char* weekInThreeBlocks =
    R"({"id":"v1","key":"week","title":"The week","blocks":[{"kind":"text","text":"Sign-ups rose all week."},{"kind":"chart","title":"Sign-ups","points":[{"label":"Mon","value":40},{"label":"Fri","value":97}]},{"kind":"text","text":"Friday was the best day."}]})";

class ChatPageWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!realwindow::runsInARealWindow()) {
            GTEST_SKIP() << "runs on the test's own X server";
        }
    }

    void open() {
        window =
            std::make_unique<realwindow::RealView>(chatscene::page, QSize(560, 412), u"Chat"_s, [&](QQuickItem& root) {
                root.setProperty("shell", QVariant::fromValue(&home.shell()));
            });
        page = qobject_cast<QQuickItem*>(window->find("chat"));
        ASSERT_TRUE(page);
        rows = page->property("rows").value<ChatRows*>();
        ASSERT_TRUE(rows);
        ASSERT_TRUE(testsupport::runUntil([&] { return (list = drawnItemsNamed(page, u"chatList"_s).value(0)); }));
    }
    int rowOf(const QString& id) const { return rows->indexOf(id); }
    QQuickItem* itemOf(const QString& id) const { return chatscene::rowItem(list, rowOf(id)); }
    // Whether the row's bottom stands at the list's foot.
    bool atTheFoot(int row) const { return std::abs(chatscene::bottomInView(list, row) - list->height()) < 1; }
    // Fifteen exchanges with `visual` under the fourth answer, the page open
    // at its end; gives that answer's id.
    QString talkWithAVisualUnderAnAnswer(const char* visual) {
        const QStringList ids = chatscene::talk(home, 15);
        const std::optional<CanvasView> canvas = CanvasView::decode(QByteArray(visual));
        if (!canvas) {
            ADD_FAILURE() << "the visual does not decode";
            return {};
        }
        VisualShelf shelf;
        shelf.add(*canvas, ids.at(2));
        home.change([&](ShellActions& actions) { actions.visualShelf = shelf; });
        open();
        EXPECT_TRUE(testsupport::runUntil([&] { return home.view().chatAtBottom(); }));
        return ids.at(3);
    }
    void bringToTop(const QString& id) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, rowOf(id)),
                                  Q_ARG(int, 0 /* ListView.Beginning */));
    }
    // The list at its end, far from the row of `id`: the row has no item of
    // its own (its item is kept for another row, or gone).
    void sendFarFrom(const QString& id) {
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        EXPECT_TRUE(testsupport::runUntil([&] { return itemOf(id) == nullptr; })) << "the row stayed made";
    }
    static QQuickItem* chipOf(QQuickItem* row) {
        return row ? drawnItemsNamed(row, u"chatVisualChip"_s).value(0) : nullptr;
    }
    static QQuickItem* canvasOf(QQuickItem* row) {
        return row ? drawnItemsNamed(row, u"chatVisualCanvas"_s).value(0) : nullptr;
    }
    // The column model of the canvas open under the row of `id`, or none.
    QObject* columnOf(const QString& id) const {
        QQuickItem* canvas = canvasOf(itemOf(id));
        auto* blocks = canvas ? canvas->property("item").value<QQuickItem*>() : nullptr;
        return blocks ? blocks->property("model").value<QObject*>() : nullptr;
    }
    // The drawn blocks of the canvas under the row of `id`.
    QList<QQuickItem*> blockRowsOf(const QString& id) const {
        QQuickItem* canvas = canvasOf(itemOf(id));
        return canvas ? drawnItemsNamed(canvas, u"rowContent"_s) : QList<QQuickItem*>();
    }
    // The list walked through far from the row of `id` and back, until the
    // row's item was kept for another row and `drawn` let go of.
    void walkUntilLetGo(const QString& id, const QPointer<QObject>& drawn) {
        sendFarFrom(id);
        int walked = 0;
        ASSERT_TRUE(testsupport::runUntil([&] {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, (walked += 7) % rows->rowCount()),
                                      Q_ARG(int, 0 /* ListView.Beginning */));
            return drawn.isNull();
        })) << "it was never let go of";
    }
    // Runs the reveal of the canvas under the row of `id` on the scene's
    // manual clock to its end.
    void revealCanvasOf(const QString& id) {
        ASSERT_TRUE(testsupport::runUntil([&] {
            home.clock().advance(platform::Milliseconds(40));
            QObject* column = columnOf(id);
            return column && column->property("entered").toBool();
        }));
    }
    // Presses the visual's chip under the row of `id` once it is drawn.
    void pressChipOf(const QString& id) {
        QQuickItem* chip = nullptr;
        ASSERT_TRUE(testsupport::runUntil([&] {
            chip = chipOf(itemOf(id));
            return chip && chip->isVisible() && chip->width() > 0;
        }));
        // The list still moving would take the chip from under the pointer.
        ASSERT_TRUE(window->settle());
        click(chip);
    }
    // Twelve exchanges, the page open at its end, and a question asked
    // there: its id, once the live steps of its turn are drawn.
    QString askAtTheEnd(const QString& question) {
        chatscene::talk(home, 12);
        open();
        EXPECT_TRUE(testsupport::runUntil([&] { return home.view().chatAtBottom(); }));
        const QString mine = home.say(question);
        EXPECT_TRUE(testsupport::runUntil([&] { return chatscene::rowItem(list, rows->stepsRow()); }));
        return mine;
    }
    // The window comes to rest and then draws no frame for a second.
    void expectStill(const std::string& what) {
        using namespace std::chrono_literals;
        ASSERT_TRUE(window->settle()) << what << ": the window kept drawing";
        EXPECT_EQ(window->watch(1000ms).size(), 0) << what;
    }
    void click(QQuickItem* item) {
        realwindow::desktop().click(window->onScreen(item, QPointF(item->width() / 2, item->height() / 2)));
    }
    void picture(const QString& name) {
        EXPECT_TRUE(window->drawnAsItStands());
        EXPECT_TRUE(window->screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"chat-window-"_s + name)));
    }
    // From now on, `read` looks at every frame the window draws as it is
    // synchronised (the GUI thread waits meanwhile), until the next reader.
    void readEveryFrame(std::function<void()> read) {
        frameReader = std::make_unique<QObject>();
        QObject::connect(window->view(), &QQuickWindow::beforeSynchronizing, frameReader.get(), std::move(read),
                         Qt::DirectConnection);
    }
    // How far the bottom of the row `row()` gives stands from the list's
    // foot, in every frame from now on.
    void watchTheFootOf(std::function<int()> row) {
        readEveryFrame([this, row = std::move(row)] {
            const int at = row();
            QQuickItem* item = nullptr;
            if (at >= 0) {
                QMetaObject::invokeMethod(list, "itemAtIndex", Qt::DirectConnection, Q_RETURN_ARG(QQuickItem*, item),
                                          Q_ARG(int, at));
            }
            if (item) {
                const std::lock_guard lock(footMutex);
                footGaps.append(item->y() + item->height() - list->property("contentY").toDouble() - list->height());
            }
        });
    }
    // Every frame read since the last call showed the row's bottom at the
    // list's foot.
    void expectEveryFrameAtTheFoot() {
        const std::lock_guard lock(footMutex);
        EXPECT_FALSE(footGaps.isEmpty());
        EXPECT_TRUE(std::ranges::all_of(footGaps, [](double gap) { return std::abs(gap) < 1; })) << [&] {
            QStringList gaps;
            for (double gap : footGaps) {
                gaps << QString::number(gap);
            }
            return gaps.join(u' ').toStdString();
        }();
        footGaps.clear();
    }

    HomeScene home;
    std::unique_ptr<realwindow::RealView> window;
    QQuickItem* page = nullptr;
    QQuickItem* list = nullptr;
    ChatRows* rows = nullptr;
    std::mutex footMutex;
    QList<double> footGaps;
    std::unique_ptr<QObject> frameReader;
};

}  // namespace

TEST_F(ChatPageWindow, ShowingEarlierKeepsTheFirstMessageAtTheTop) {
    const QStringList ids = chatscene::talk(home, 38);
    open();
    // It opens at its end.
    ASSERT_TRUE(testsupport::runUntil([&] { return atTheFoot(rowOf(ids.constLast())); }));
    picture(u"end"_s);

    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QQuickItem* earlier = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        earlier = drawnItemsNamed(page, u"chatEarlier"_s).value(0);
        return earlier && earlier->isVisible() && chatscene::topInView(list, 0) >= -1;
    }));
    EXPECT_EQ(earlier->property("title").toString(), u"Show earlier messages (46)"_s);
    ASSERT_TRUE(window->settle());
    const QString first = ids.at(ids.size() - 30);
    click(earlier);
    ASSERT_TRUE(testsupport::runUntil([&] { return rowOf(first) == 31; })) << "30 more and the button above them";
    ASSERT_TRUE(testsupport::runUntil([&] { return std::abs(chatscene::topInView(list, rowOf(first))) < 1; }));
    ASSERT_TRUE(window->settle());
    EXPECT_LT(std::abs(chatscene::topInView(list, rowOf(first))), 1) << "it stays there";
    EXPECT_EQ(drawnItemsNamed(page, u"chatEarlier"_s).value(0)->property("title").toString(),
              u"Show earlier messages (16)"_s);
    picture(u"earlier"_s);
}

// The earlier button's count changes with every message; while the list
// stands at its end the button's row is put by for reuse like any row out of
// view, so a message arriving does not lay its count out anew, and it
// reads the count that holds once the list is back at its top.
TEST_F(ChatPageWindow, TheEarlierButtonOutOfViewIsPutByAndReadsTheCountOnItsReturn) {
    const QStringList ids = chatscene::talk(home, 38);
    open();
    const auto atTheEnd = [&](const QString& id) {
        return testsupport::runUntil([&] { return atTheFoot(rows->turnEndOf(id)); });
    };
    ASSERT_TRUE(atTheEnd(ids.constLast()));
    const QString answer = home.answer(u"Answer 39: the printer has the files."_s, ids.at(ids.size() - 2));
    ASSERT_TRUE(atTheEnd(answer));
    ASSERT_TRUE(window->settle());
    for (QQuickItem* row : drawnItemsNamed(list, u"chatRow:earlier"_s)) {
        EXPECT_TRUE(row->property("pooled").toBool()) << "the earlier button's row is kept made out of view";
    }

    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QQuickItem* earlier = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        earlier = chatscene::rowItem(list, 0);
        return earlier && earlier->isVisible() && chatscene::topInView(list, 0) >= -1;
    }));
    EXPECT_EQ(drawnItemsNamed(earlier, u"chatEarlier"_s).value(0)->property("title").toString(),
              u"Show earlier messages (47)"_s);
}

TEST_F(ChatPageWindow, TheNewestComesToTheBottomAndThePillBringsTheListDown) {
    chatscene::talk(home, 12);
    open();
    ASSERT_TRUE(testsupport::runUntil([&] { return home.view().chatAtBottom(); }));
    ASSERT_TRUE(window->settle());

    // The user's own message with the live steps of its turn under it: at
    // the bottom at once, and still on the next turn.
    const QString mine = home.say(u"And the budget?"_s);
    ASSERT_EQ(rows->turnEndOf(mine), rowOf(mine) + 1);
    EXPECT_LT(std::abs(chatscene::bottomInView(list, rows->turnEndOf(mine)) - list->height()), 1);
    testsupport::drainEvents();
    EXPECT_LT(std::abs(chatscene::bottomInView(list, rows->turnEndOf(mine)) - list->height()), 1);

    // Scrolled up, two answers wait behind the pill.
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    ASSERT_TRUE(testsupport::runUntil([&] { return !home.view().chatAtBottom(); }));
    home.deliver(mine, MessageDelivery::completed);
    home.answer(u"Within budget by a tenth."_s, mine);
    const QString last = home.answer(u"The printer's invoice is still open."_s, mine);
    QQuickItem* pill = qobject_cast<QQuickItem*>(window->find("chatUnseenPill"));
    ASSERT_TRUE(pill);
    ASSERT_TRUE(testsupport::runUntil([&] { return pill->opacity() == 1; }));
    EXPECT_EQ(pill->property("title").toString(), u"2 new messages"_s);
    picture(u"pill"_s);
    click(pill);
    ASSERT_TRUE(testsupport::runUntil([&] { return atTheFoot(rowOf(last)) && pill->opacity() == 0; }));
    EXPECT_EQ(home.view().chatUnseen(), 0);
    EXPECT_TRUE(home.view().chatAtBottom());
    picture(u"down"_s);
}

TEST_F(ChatPageWindow, WhatTheAIDoesForTheNewestQuestionIsReadAtTheListsFoot) {
    chatscene::talk(home, 12);
    open();
    ASSERT_TRUE(testsupport::runUntil([&] { return home.view().chatAtBottom(); }));
    ASSERT_TRUE(window->settle());

    // Every frame drawn from the question on: how far the steps row's bottom
    // stands from the list's foot. Its height settles only as its lines are
    // laid out, in the frame's polish; the list follows it in that same
    // frame.
    watchTheFootOf([&] { return rows->stepsRow(); });
    const QString mine = home.say(u"What did the printer quote?"_s);
    const int steps = rowOf(mine) + 1;
    ASSERT_EQ(rows->turnEndOf(mine), steps);
    const auto wholeInView = [&](int row) {
        return chatscene::topInView(list, row) >= -1 && chatscene::bottomInView(list, row) <= list->height() + 1;
    };
    const auto thinkingRead = [&] {
        QQuickItem* item = chatscene::rowItem(list, steps);
        return item && item->isVisible() && item->height() > 0 && wholeInView(steps) && wholeInView(rowOf(mine));
    };
    ASSERT_TRUE(testsupport::runUntil(thinkingRead)) << "the steps row is cut at the list's foot";
    QQuickItem* fallback = drawnItemsNamed(chatscene::rowItem(list, steps), u"stepsFallbackText"_s).value(0);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->property("text").toString(), u"Thinking…"_s);
    picture(u"thinking"_s);
    expectEveryFrameAtTheFoot();

    // The steps the AI reports lengthen the row; it stays in view.
    const double thinking = chatscene::rowItem(list, steps)->height();
    for (const QString& step : {u"Reading the quotes"_s, u"Comparing the printers"_s, u"Adding the shipping"_s}) {
        home.store().addStep(step, mine);
        home.store().setLiveStatus(step);
        ASSERT_TRUE(testsupport::runUntil(thinkingRead)) << step.toStdString();
    }
    ASSERT_TRUE(testsupport::runUntil([&] {
        return chatscene::rowItem(list, steps)->height() > thinking && thinkingRead();
    })) << "the row did not grow, or it grew out of view";
    EXPECT_TRUE(home.view().chatAtBottom());
    picture(u"steps"_s);
    expectEveryFrameAtTheFoot();
}

TEST_F(ChatPageWindow, AnAnswerBeingWrittenKeepsItsLastLineInViewInEveryFrame) {
    chatscene::talk(home, 12);
    open();
    ASSERT_TRUE(testsupport::runUntil([&] { return home.view().chatAtBottom(); }));
    const QString mine = home.say(u"Walk me through the launch week."_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return atTheFoot(rows->turnEndOf(mine)); }));
    ASSERT_TRUE(window->drawnAsItStands());

    // The answer grows as it is written, a sentence onto its last paragraph
    // or a paragraph of its own at a time, until it is taller than the list;
    // each piece is drawn before the next. The list follows the end of the
    // turn: the answer's last line and the steps under it.
    QString written = u"Monday: the printer delivers the posters."_s;
    home.stream(written, mine);
    const QString answer = home.store().messages().constLast().clientRequestId;
    ASSERT_NE(answer, mine);
    watchTheFootOf([&] { return rows->turnEndOf(answer); });
    for (int piece = 1; piece <= 14; ++piece) {
        written += piece % 2 == 0 ? u"\n\nDay %1: the venue confirms the hall and the caterer the menu."_s.arg(piece)
                                  : u" Then the team checks the list once more, item by item."_s;
        const qsizetype drawn = window->frames().size();
        home.stream(written, mine);
        ASSERT_TRUE(testsupport::runUntil([&] { return window->frames().size() > drawn; })) << piece;
    }
    ASSERT_TRUE(window->drawnAsItStands());
    ASSERT_GT(chatscene::rowItem(list, rowOf(answer))->height(), list->height()) << "the answer stayed short";
    EXPECT_TRUE(home.view().chatAtBottom());
    expectEveryFrameAtTheFoot();
    picture(u"writing"_s);
}

TEST_F(ChatPageWindow, CopyComesUnderAnAnswerOnlyOnceItIsWholeAndTakesAllOfIt) {
    chatscene::talk(home, 2);
    open();
    ASSERT_TRUE(testsupport::runUntil([&] { return home.view().chatAtBottom(); }));
    const auto copyOf = [&](const QString& id) {
        QQuickItem* row = itemOf(id);
        return row ? drawnItemsNamed(row, u"copyReply"_s).value(0) : nullptr;
    };
    const QString earlier = home.store().messages().constLast().clientRequestId;
    ASSERT_TRUE(testsupport::runUntil([&] { return copyOf(earlier) != nullptr; })) << "a finished answer offers Copy";

    // Half an answer, still being written: its row is drawn without Copy.
    const QString mine = home.say(u"Draft the note to the team."_s);
    const QString half = u"Dear team, the launch moves to"_s;
    home.stream(half, mine);
    const QString writing = home.store().messages().constLast().clientRequestId;
    ASSERT_NE(writing, mine);
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* row = itemOf(writing);
        return row && drawnItemsNamed(row, u"bubbleAssistant"_s).value(0) && atTheFoot(rows->turnEndOf(writing));
    }));
    ASSERT_TRUE(window->drawnAsItStands());
    EXPECT_EQ(copyOf(writing), nullptr) << "Copy under an answer still being written";
    picture(u"copy-writing"_s);

    // The whole answer lands and the streamed one goes: Copy under it takes
    // the whole text.
    const QString whole = half + u" Thursday.\n\nThe posters come on Wednesday; nothing else changes."_s;
    const QString finished = home.answer(whole, mine);
    home.endStream(mine);
    home.deliver(mine, MessageDelivery::completed);
    QQuickItem* copy = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        copy = copyOf(finished);
        return copy && copy->width() > 0 && atTheFoot(rows->turnEndOf(finished));
    })) << "no Copy under the finished answer";
    ASSERT_TRUE(window->drawnAsItStands());
    QGuiApplication::clipboard()->setText(u"something from before"_s);
    click(copy);
    ASSERT_TRUE(
        testsupport::runUntil([&] { return copy->property("copy").value<QObject*>()->property("copied").toBool(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
    picture(u"copy-done"_s);
}

TEST_F(ChatPageWindow, AnOpenVisualIsStillOpenWhenItsRowIsMadeAgain) {
    const QString answer = talkWithAVisualUnderAnAnswer(
        R"({"id":"v1","key":"week","title":"The week","blocks":[{"kind":"chart","title":"Sign-ups","points":[{"label":"Mon","value":40},{"label":"Fri","value":97}]}]})");
    // The canvas reveals its blocks on the scene's manual clock.
    const auto canvasShown = [&] {
        home.clock().advance(platform::Milliseconds(100));
        QQuickItem* canvas = canvasOf(itemOf(answer));
        return canvas && canvas->isVisible() && canvas->height() > 0;
    };
    bringToTop(answer);
    pressChipOf(answer);
    ASSERT_TRUE(testsupport::runUntil(canvasShown));
    EXPECT_EQ(chipOf(itemOf(answer))->property("trailingSymbol"), u"chevron.up"_s);
    picture(u"visual-opened"_s);

    // Made again after it was far away, it shows the visual as it was left.
    sendFarFrom(answer);
    bringToTop(answer);
    ASSERT_TRUE(testsupport::runUntil(canvasShown));
    EXPECT_EQ(chipOf(itemOf(answer))->property("trailingSymbol"), u"chevron.up"_s);
    picture(u"visual-kept"_s);

    // Closed, it stays closed through the next round trip.
    click(chipOf(itemOf(answer)));
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* canvas = canvasOf(itemOf(answer));
        return canvas && !canvas->isVisible();
    }));
    sendFarFrom(answer);
    bringToTop(answer);
    ASSERT_TRUE(testsupport::runUntil([&] { return canvasOf(itemOf(answer)) != nullptr; }));
    EXPECT_EQ(chipOf(itemOf(answer))->property("trailingSymbol"), u"chevron.down"_s);
    EXPECT_FALSE(canvasOf(itemOf(answer))->isVisible());
}

TEST_F(ChatPageWindow, ACanvasMadeAgainShowsWholeAtOnceWithoutItsRevealAgain) {
    const QString answer = talkWithAVisualUnderAnAnswer(weekInThreeBlocks);
    const auto columnOf = [&] { return ChatPageWindow::columnOf(answer); };
    const auto blockRows = [&] { return blockRowsOf(answer); };

    // Its first showing reveals the blocks one after another on the manual
    // clock.
    bringToTop(answer);
    pressChipOf(answer);
    ASSERT_TRUE(testsupport::runUntil([&] { return columnOf() != nullptr; }));
    EXPECT_EQ(columnOf()->property("shown").toInt(), 0) << "the reveal waits for the clock";
    revealCanvasOf(answer);
    EXPECT_EQ(columnOf()->property("shown").toInt(), 3);
    const int answerRow = rowOf(answer);
    ASSERT_TRUE(testsupport::runUntil([&] {
        return rows->data(rows->index(answerRow), ChatRows::SeenRole).toMap().contains(u"week"_s);
    })) << "the rows heard the canvas was drawn whole";

    const auto whole = [](const QQuickItem* block) {
        return block->isVisible() && block->opacity() == 1 && block->scale() == 1;
    };
    const auto everyBlockWhole = [&] {
        const QList<QQuickItem*> blocks = blockRows();
        return blocks.size() == 3 && std::ranges::all_of(blocks, whole);
    };
    const auto howBlocksStand = [&] {
        QStringList blocks;
        for (QQuickItem* block : blockRows()) {
            blocks << u"opacity %1 scale %2"_s.arg(block->opacity()).arg(block->scale());
        }
        return blocks.join(u", "_s).toStdString();
    };
    ASSERT_TRUE(testsupport::runUntil(everyBlockWhole)) << "the blocks' entry ends";

    // The list walked far away and back, until the canvas drawn first was
    // let go of.
    walkUntilLetGo(answer, columnOf());

    // Made again, it shows every block whole at once, the clock standing
    // still: no reveal and no block's entry replays.
    bringToTop(answer);
    ASSERT_TRUE(testsupport::runUntil([&] { return columnOf() != nullptr && blockRows().size() == 3; }));
    EXPECT_TRUE(columnOf()->property("entered").toBool());
    EXPECT_EQ(columnOf()->property("shown").toInt(), 3);
    EXPECT_TRUE(everyBlockWhole()) << "a block entered anew: " << howBlocksStand();
    // Every frame drawn until the page is at rest shows them whole: an
    // entry played again would start from a faded or smaller block.
    const QList<QQuickItem*> made = blockRows();
    std::atomic<int> partlyShown = 0;
    readEveryFrame([&] { partlyShown += std::ranges::all_of(made, whole) ? 0 : 1; });
    ASSERT_TRUE(window->settle());
    frameReader.reset();
    EXPECT_EQ(partlyShown, 0) << "frames drawn with a block entering anew";
    EXPECT_TRUE(everyBlockWhole()) << howBlocksStand();
    picture(u"visual-made-again"_s);
}

TEST_F(ChatPageWindow, BlocksDraggedIntoAnotherOrderStaySoWhenTheRowIsMadeAgain) {
    const QString answer = talkWithAVisualUnderAnAnswer(weekInThreeBlocks);
    const auto displayed = [&] {
        QObject* column = columnOf(answer);
        return column ? column->property("displayed").value<QList<int>>() : QList<int>();
    };
    // The row of the block at `position` in the canvas, and its top.
    const auto blockAt = [&](int position) -> QQuickItem* {
        QQuickItem* canvas = canvasOf(itemOf(answer));
        const QList<QQuickItem*> rowsOfBlocks = canvas ? drawnItemsNamed(canvas, u"columnRow"_s) : QList<QQuickItem*>();
        const auto row = std::ranges::find_if(
            rowsOfBlocks, [&](QQuickItem* candidate) { return candidate->property("position").toInt() == position; });
        return row == rowsOfBlocks.end() ? nullptr : *row;
    };
    const auto standsAbove = [&](int upper, int lower) {
        QQuickItem* top = blockAt(upper);
        QQuickItem* bottom = blockAt(lower);
        return top && bottom && top->isVisible() && top->y() + top->height() < bottom->y();
    };
    bringToTop(answer);
    pressChipOf(answer);
    revealCanvasOf(answer);
    ASSERT_TRUE(testsupport::runUntil([&] { return standsAbove(0, 1) && standsAbove(1, 2); }));

    // The last block dragged by its handle above the first, as a hand does,
    // each move seen before the next.
    walk::Desktop& desktop = realwindow::desktop();
    QQuickItem* last = blockAt(2);
    desktop.moveTo(window->onScreen(last, QPointF(last->width() / 2, last->height() / 2)));
    QQuickItem* handle = drawnItemsNamed(last, u"dragHandle"_s).value(0);
    ASSERT_TRUE(handle);
    ASSERT_TRUE(testsupport::runUntil([&] { return handle->opacity() == 1; })) << "the handle shows on hover";
    const QPoint from = window->onScreen(handle, QPointF(handle->width() / 2, handle->height() / 2));
    const int up = int(last->y()) + 20;
    desktop.press(from);
    for (int offset : {5, up / 2, up}) {
        desktop.moveTo(from - QPoint(0, offset));
        ASSERT_TRUE(testsupport::runUntil([&] { return columnOf(answer)->property("dragging").toInt() == 2; }))
            << offset;
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return displayed() == QList<int>{2, 0, 1}; }));
    desktop.release();
    ASSERT_TRUE(testsupport::runUntil([&] { return columnOf(answer)->property("dragging").toInt() == -1; }));
    EXPECT_EQ(displayed(), (QList<int>{2, 0, 1}));
    ASSERT_TRUE(testsupport::runUntil([&] { return standsAbove(2, 0) && standsAbove(0, 1); }));
    EXPECT_EQ(rows->data(rows->index(rowOf(answer)), ChatRows::ArrangedRole).toMap().value(u"week"_s),
              (QVariantList{2, 0, 1}))
        << "the rows heard the order";
    picture(u"visual-arranged"_s);

    // Made again after the list went far away, the canvas shows its blocks
    // in the order the user left.
    walkUntilLetGo(answer, columnOf(answer));
    bringToTop(answer);
    ASSERT_TRUE(testsupport::runUntil([&] { return blockRowsOf(answer).size() == 3; }));
    EXPECT_EQ(displayed(), (QList<int>{2, 0, 1}));
    ASSERT_TRUE(testsupport::runUntil([&] { return standsAbove(2, 0) && standsAbove(0, 1); }))
        << "drawn in the canvas's own order";
    ASSERT_TRUE(window->settle());
    EXPECT_TRUE(standsAbove(2, 0) && standsAbove(0, 1));
    picture(u"visual-arranged-kept"_s);
}

TEST_F(ChatPageWindow, ARowKeptForAnotherMessageForgetsWhatWasDoneToTheFirst) {
    // Answers alone, each with its done steps, so every row is one form;
    // the page lists the newest 30, taller together than the list keeps
    // made.
    QStringList answers;
    for (int n = 0; n < 30; ++n) {
        PresentationStore::Reply reply;
        reply.text = u"Answer %1: the launch is on track.\n\nThe printer has the files.\n\nThe venue is booked.\n\n"
                     u"Nothing waits on you."_s.arg(n + 1);
        reply.messageId = u"r%1"_s.arg(n + 1);
        reply.steps = {u"Read the plan"_s, u"Checked the dates"_s};
        home.store().appendAssistant(reply);
        answers << home.store().messages().constLast().clientRequestId;
        home.pass(60);
    }
    open();
    // The list's first row too: no row is current, so none is kept made
    // out of view.
    const QString first = answers.constFirst();
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, rowOf(first)),
                              Q_ARG(int, 0 /* ListView.Beginning */));
    const auto stepsOf = [](QQuickItem* row) { return drawnItemsNamed(row, u"doneSteps"_s).value(0); };
    const auto copiedIn = [](QQuickItem* row) {
        QQuickItem* button = drawnItemsNamed(row, u"copyReply"_s).value(0);
        auto* copy = button ? button->property("copy").value<QObject*>() : nullptr;
        return copy && copy->property("copied").toBool();
    };
    QQuickItem* row = nullptr;
    QQuickItem* summary = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        row = chatscene::rowItem(list, rowOf(first));
        summary = row ? drawnItemsNamed(row, u"doneStepsSummary"_s).value(0) : nullptr;
        return summary && summary->isVisible() && summary->width() > 0 &&
               std::abs(chatscene::topInView(list, rowOf(first))) < 1;
    }));
    ASSERT_TRUE(window->settle());
    click(drawnItemsNamed(row, u"copyReply"_s).value(0));
    ASSERT_TRUE(testsupport::runUntil([&] { return copiedIn(row); }));
    click(summary);
    ASSERT_TRUE(testsupport::runUntil([&] { return stepsOf(row)->property("open").toBool(); }));
    picture(u"steps-opened"_s);

    // Down the list a little at a time, the first answer's row is taken
    // for a message coming into view.
    const QPointer<QQuickItem> kept = row;
    for (int step = 0; step < 200 && kept && kept->property("key").toString() == first; ++step) {
        const qsizetype drawn = window->frames().size();
        list->setProperty("contentY", list->property("contentY").toDouble() + 24);
        ASSERT_TRUE(testsupport::runUntil([&] { return window->frames().size() > drawn; }));
    }
    ASSERT_TRUE(kept) << "the row's item was not kept for another";
    const QString now = kept->property("key").toString();
    ASSERT_NE(now, first) << "the row's item was not taken for another";
    ASSERT_TRUE(testsupport::runUntil([&] { return kept->isVisible() && stepsOf(kept) != nullptr; }));
    EXPECT_NE(answers.indexOf(now), -1) << qPrintable(now);
    EXPECT_FALSE(stepsOf(kept)->property("open").toBool()) << "another message's steps opened";
    EXPECT_FALSE(copiedIn(kept)) << "another message reads Copied";
    picture(u"row-kept"_s);
}

TEST_F(ChatPageWindow, ARowKeptForAnotherMessageReadsThatMessagesParagraphs) {
    // Answers of one to four paragraphs (headings, each a paragraph of its
    // own) in turn, so a row kept for the message coming into view mostly
    // meets one of another length.
    QHash<QString, QStringList> paragraphsOf;
    for (int n = 0; n < 30; ++n) {
        QStringList paragraphs;
        QStringList written;
        for (int p = 0; p <= n % 4; ++p) {
            paragraphs << u"Answer %1, part %2"_s.arg(n + 1).arg(p + 1);
            written << u"## "_s + paragraphs.constLast();
        }
        PresentationStore::Reply reply;
        reply.text = written.join(u"\n\n"_s);
        reply.messageId = u"r%1"_s.arg(n + 1);
        home.store().appendAssistant(reply);
        paragraphsOf.insert(home.store().messages().constLast().clientRequestId, paragraphs);
        home.pass(60);
    }
    open();
    ASSERT_TRUE(testsupport::runUntil([&] { return home.view().chatAtBottom(); }));
    // The texts each drawn row reads, top to bottom, by its message.
    const auto readInRows = [&] {
        QHash<QString, QStringList> read;
        for (QQuickItem* row : drawnItemsNamed(list, u"bubbleReply"_s)) {
            QStringList texts;
            for (QQuickItem* paragraph : row->childItems()) {
                if (paragraph->inherits("QQuickTextEdit")) {
                    texts << paragraph->property("text").toString();
                }
            }
            QQuickItem* item = row;
            while (item && !item->objectName().startsWith(u"chatRow:"_s)) {
                item = item->parentItem();
            }
            if (item) {
                read.insert(item->property("key").toString(), texts);
            }
        }
        return read;
    };
    // Up the list a little at a time: rows leaving at the bottom are kept
    // for the messages coming in at the top.
    QSet<QString> met;
    for (int step = 0; step < 200 && list->property("contentY").toDouble() > list->property("originY").toDouble();
         ++step) {
        const qsizetype drawn = window->frames().size();
        list->setProperty("contentY", list->property("contentY").toDouble() - 24);
        ASSERT_TRUE(testsupport::runUntil([&] { return window->frames().size() > drawn; }));
        const QHash<QString, QStringList> read = readInRows();
        for (auto it = read.begin(); it != read.end(); ++it) {
            ASSERT_EQ(it.value().join(u" | "_s).toStdString(),
                      paragraphsOf.value(it.key()).join(u" | "_s).toStdString())
                << qPrintable(it.key()) << " on step " << step;
            met.insert(it.key());
        }
    }
    EXPECT_EQ(met.size(), paragraphsOf.size()) << "every message was read on the way up";
    picture(u"rows-kept-paragraphs"_s);
}

// The spinner of a turn in flight turns only while its row is in view: the
// list scrolled up from it draws nothing more once still, and it turns
// again as soon as the list is back at its end.
TEST_F(ChatPageWindow, TheLiveStepsDrawNoFramesWhileScrolledOutOfView) {
    const QString mine = askAtTheEnd(u"What did the printer quote?"_s);
    home.store().addStep(u"Reading the quotes"_s, mine);
    home.store().setLiveStatus(u"Reading the quotes"_s);
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* row = chatscene::rowItem(list, rows->stepsRow());
        return row && !drawnItemsNamed(row, u"stepSpinner"_s).isEmpty();
    }));
    EXPECT_TRUE(window->keepsDrawing(10)) << "the spinner in view turns";

    // Just under the list's foot (its row still made, kept beside the view)
    // and far above it (its row let go of, or kept for another).
    const auto justUnder = [&] {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, rowOf(mine) - 1),
                                  Q_ARG(int, 2 /* ListView.End */));
    };
    const auto farAbove = [&] { QMetaObject::invokeMethod(list, "positionViewAtBeginning"); };
    for (const auto& [where, scroll] : {std::pair{"just under", std::function<void()>(justUnder)},
                                        std::pair{"far above", std::function<void()>(farAbove)}}) {
        scroll();
        ASSERT_TRUE(testsupport::runUntil([&] {
            return chatscene::topInView(list, rows->stepsRow()) > list->height() ||
                   !chatscene::rowItem(list, rows->stepsRow());
        })) << where;
        expectStill(where);

        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        ASSERT_TRUE(testsupport::runUntil([&] { return home.view().chatAtBottom(); })) << where;
        EXPECT_TRUE(window->keepsDrawing(10)) << where << ": the spinner back in view did not turn again";
    }
}

// An answer that arrives while the list is scrolled up ends the live steps
// (their row, out of view, is kept for reuse) and brings the pill in: once
// the pill is in, the window draws nothing more.
TEST_F(ChatPageWindow, ThePillOfAnAnswerArrivedWhileScrolledUpDrawsNoFramesOnceIn) {
    const QString mine = askAtTheEnd(u"And the budget?"_s);
    // The list follows the question down on the next turn first.
    testsupport::drainEvents();
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    ASSERT_TRUE(testsupport::runUntil([&] { return !home.view().chatAtBottom(); }));
    home.deliver(mine, MessageDelivery::completed);
    home.answer(u"Within budget by a tenth."_s, mine);
    home.answer(u"The printer's invoice is still open."_s, mine);
    QQuickItem* pill = qobject_cast<QQuickItem*>(window->find("chatUnseenPill"));
    ASSERT_TRUE(pill);
    ASSERT_TRUE(testsupport::runUntil([&] { return pill->opacity() == 1; }));
    expectStill("the pill in");
    EXPECT_EQ(pill->opacity(), 1);
}

// An answer read at the list's end takes the place of the live steps: their
// row is kept for reuse where it stood, not drawn, and its spinner stands
// still.
TEST_F(ChatPageWindow, AnAnswerReadAtTheEndLeavesTheWindowStill) {
    const QString mine = askAtTheEnd(u"And the budget?"_s);
    EXPECT_TRUE(window->keepsDrawing(10)) << "the spinner in view turns";
    home.deliver(mine, MessageDelivery::completed);
    const QString answer = home.answer(u"Within budget by a tenth."_s, mine);
    ASSERT_TRUE(testsupport::runUntil([&] { return rows->stepsRow() < 0 && atTheFoot(rowOf(answer)); }));
    expectStill("the answer in");
}
