/*
 * Checks how the panel reacts to the pointer during a call: turning see-through, opening a side,
 * docking at the bottom, being dragged and being scrolled. The prompter looks at the pointer on a
 * repeating tick of the fake clock, so a test sets a position, lets a tick pass and reads the
 * state. Drags and scrolls go in through the panel's callbacks, whose result tells whether the
 * prompter took the event. Which reaction applies is read from the stored giveWay choice, while
 * the delays before closing or coming back are counted in clock time.
 */
#include "PanelFixture.h"
#include "Platform/log/AppLog.h"

#include <QFile>
#include <QSignalSpy>

#include <chrono>

namespace {

using std::chrono::milliseconds;

// The period of the pointer check: three of these bring exactly three heartbeats.
constexpr milliseconds tick{80};

// An active call in a meeting on a 1440 x 900 screen with a 24-point top
// bar: the panel is 820 x 166 at (310, 0); its words end 62 points above
// its bottom and 66 points before its right edge.
class GivingWay : public PanelFixture {
protected:
    // The call is active before the panel is shown, so it opens at 166 points instead of waiting
    // to shrink from the setup card.
    void SetUp() override {
        PanelFixture::SetUp();
        prompter->setActive(true);
        showPanel();
        ASSERT_EQ(panel->frame(), QRectF(310, 0, 820, 166));
    }
    void setGiveWay(const char* word) { defaults.set(QStringLiteral("prompter.giveWay"), QString::fromUtf8(word)); }
    void pointTo(QPointF at) {
        prompter->pointerForTest = at;
        clock.advance(tick);
    }
};

// The choice follows the stored word without a new prompter; a missing word and one it does not
// know both mean see.
TEST_F(GivingWay, AMissingOrUnknownChoiceSeesThrough) {
    EXPECT_EQ(prompter->giveWay(), Prompter::GiveWay::see);
    setGiveWay("sideways");
    EXPECT_EQ(prompter->giveWay(), Prompter::GiveWay::see);
    setGiveWay("down");
    EXPECT_EQ(prompter->giveWay(), Prompter::GiveWay::down);
    setGiveWay("stay");
    EXPECT_EQ(prompter->giveWay(), Prompter::GiveWay::stay);
}

// The heartbeat hangs on the pointer watch: once the watch stops, no more beats come.
TEST_F(GivingWay, EveryTickBeatsTheSessionsHeart) {
    QSignalSpy beats(prompter.get(), &Prompter::heartbeat);
    clock.advance(tick * 3);
    EXPECT_EQ(beats.count(), 3);
    prompter->stopWatchingPointer();
    clock.advance(tick * 3);
    EXPECT_EQ(beats.count(), 3);
}

TEST_F(GivingWay, OverTheWordsThePanelTurnsSeeThroughAndLetsClicksPass) {
    pointTo({400, 50});
    ASSERT_TRUE(prompter->water());
    // The spot is in the panel's own coordinates: 400 - 310 = 90 across, and 50 down as the panel
    // starts at y 0.
    EXPECT_EQ(*prompter->water(), QPointF(90, 50));
    EXPECT_TRUE(panel->ignores);
    // The spot follows the pointer between ticks.
    prompter->pointerForTest = QPointF(420, 60);
    // Well short of a tick, yet the spot has already moved to 420 - 310 = 110.
    clock.advance(milliseconds(16));
    EXPECT_EQ(*prompter->water(), QPointF(110, 60));
    // The controls at the bottom and the buttons at the right stay clickable.
    for (const QPointF away : {QPointF(400, 166 - 62), QPointF(1130 - 66, 50), QPointF(200, 50)}) {
        // The limits themselves are already outside the words: y 166 - 62 = 104 and x 1130 - 66 =
        // 1064. The third point, x 200, is left of the panel. Going back to the words each time
        // shows that the spot can start anew.
        pointTo(away);
        EXPECT_FALSE(prompter->water()) << away.x() << "," << away.y();
        EXPECT_FALSE(panel->ignores);
        pointTo({400, 50});
        EXPECT_TRUE(prompter->water());
    }
}

// Drawn by a renderer that runs no shaders (Qt Quick's software renderer),
// the panel cannot show what lies beneath it: it keeps the clicks on its
// words instead of passing them to a window the user cannot see.
TEST_F(GivingWay, APanelThatCannotShowWhatIsBeneathKeepsItsClicks) {
    panel->beneathShows = false;
    pointTo({400, 50});
    EXPECT_FALSE(prompter->water());
    EXPECT_FALSE(panel->ignores);
    pointTo({420, 60});
    EXPECT_FALSE(panel->ignores);
}

TEST_F(GivingWay, AHeldButtonKeepsTheSpotAwayUntilItIsReleased) {
    // A button held as the pointer arrives keeps the spot from starting, but does not end one that
    // already runs.
    panel->buttonDown = true;
    pointTo({400, 50});
    EXPECT_FALSE(prompter->water());
    panel->buttonDown = false;
    pointTo({400, 50});
    EXPECT_TRUE(prompter->water());
    // A running spot goes on while a button is held.
    panel->buttonDown = true;
    pointTo({410, 50});
    EXPECT_EQ(*prompter->water(), QPointF(100, 50));
}

TEST_F(GivingWay, StayNeverGivesWayAndBringsAnUnpinnedPanelUp) {
    setGiveWay("stay");
    pointTo({400, 50});
    EXPECT_FALSE(prompter->water());
    pointTo({260, 5});
    EXPECT_FALSE(prompter->open());
    EXPECT_FALSE(prompter->docked());
    // Docked but not pinned: with stay nothing holds the panel down, and it must be up again
    // within 400 ms.
    prompter->dock(true);
    clock.advance(milliseconds(320));
    pointTo({260, 5});
    EXPECT_FALSE(prompter->docked());
}

// The zone reaches past the panel's edge: 70 points to the left is too far, 50 opens the left
// side. The open side changes as the pointer moves over to the other half.
TEST_F(GivingWay, SideOpensTheSideThePointerComesFrom) {
    setGiveWay("side");
    pointTo({310 - 70, 10});
    EXPECT_FALSE(prompter->open());
    pointTo({310 - 50, 10});
    EXPECT_EQ(prompter->open(), Prompter::Side::left);
    EXPECT_TRUE(panel->ignores);
    EXPECT_EQ(prompter->cut(), 293);
    pointTo({1000, 10});
    EXPECT_EQ(prompter->open(), Prompter::Side::right);
    // Within the middle housing's width the open side stays.
    pointTo({720 - 80, 10});
    EXPECT_EQ(prompter->open(), Prompter::Side::right);
}

TEST_F(GivingWay, AnOpenSideClosesAfterThePointerLeftItsZoneUnlessAMenuIsOver) {
    setGiveWay("side");
    pointTo({260, 10});
    ASSERT_EQ(prompter->open(), Prompter::Side::left);
    // Inside the cut-away part (and 24 points around it) clicks pass.
    pointTo({300, 180});
    EXPECT_TRUE(panel->ignores);
    clock.advance(milliseconds(2000));
    EXPECT_EQ(prompter->open(), Prompter::Side::left);
    // The wait starts with the first tick that finds the pointer away. Seven more ticks (560 ms)
    // leave the side open and the eighth, at 640 ms, closes it.
    pointTo({900, 500});
    EXPECT_FALSE(panel->ignores);
    clock.advance(milliseconds(560));
    EXPECT_EQ(prompter->open(), Prompter::Side::left);
    clock.advance(tick);
    EXPECT_FALSE(prompter->open());

    pointTo({1180, 10});
    ASSERT_EQ(prompter->open(), Prompter::Side::right);
    // An open menu holds the side although the pointer is far away; once it is gone, the side
    // closes within 800 ms.
    panel->menu = QRectF(1000, 24, 200, 300);
    pointTo({900, 500});
    clock.advance(milliseconds(2000));
    EXPECT_EQ(prompter->open(), Prompter::Side::right);
    panel->menu = QRectF();
    clock.advance(milliseconds(800));
    EXPECT_FALSE(prompter->open());
}

TEST_F(GivingWay, DownDocksAtTheBottomAndComesBackWhenThePointerLeftTheTop) {
    setGiveWay("down");
    pointTo({700, 10});
    EXPECT_TRUE(prompter->docked());
    const QRectF bottom(310, 900 - 148, 820, 148);
    EXPECT_EQ(panel->moves.back(), (FakePanel::Move{bottom, milliseconds(260)}));
    // Within the top zone (24 + 142 + 24 points), over the panel or while
    // typing, it stays down.
    for (const QPointF keep : {QPointF(50, 190), QPointF(305, 900 - 150)}) {
        // The first point has y 190 = 24 + 142 + 24, the zone's last row, and x 50 shows that the
        // zone is wider than the panel. The second is 5 points left of the docked panel and 2
        // above it, so a margin counts as over the panel.
        pointTo(keep);
        clock.advance(milliseconds(2000));
        EXPECT_TRUE(prompter->docked());
    }
    panel->typingNow = true;
    pointTo({700, 500});
    clock.advance(milliseconds(2000));
    EXPECT_TRUE(prompter->docked());
    panel->typingNow = false;
    // Typing held the wait back, so it starts on this tick and not when the pointer left: still
    // docked 560 ms later, up again one tick after that.
    clock.advance(tick);
    clock.advance(milliseconds(560));
    EXPECT_TRUE(prompter->docked());
    clock.advance(tick);
    EXPECT_FALSE(prompter->docked());
    EXPECT_EQ(panel->moves.back(), (FakePanel::Move{QRectF(310, 0, 820, 166), milliseconds(260)}));
}

// A press is not taken. A movement of 5 points is still a click, 7 points is a drag and is taken,
// and 25 points pins. Pinning docks the panel and is stored at once, while the button is still
// down.
TEST_F(GivingWay, DraggingDownPinsAndUpReleases) {
    QTemporaryDir logs;
    const QString file = logs.filePath(QStringLiteral("app.log"));
    AppLog::useFile(file);
    setGiveWay("down");
    const QPointF from(600, 60);
    EXPECT_FALSE(panel->onButton(PrompterPanel::Button::down, from, false));
    EXPECT_FALSE(panel->onButton(PrompterPanel::Button::dragged, from + QPointF(0, 5), false));
    EXPECT_TRUE(panel->onButton(PrompterPanel::Button::dragged, from + QPointF(0, 7), false));
    EXPECT_FALSE(prompter->pinned());
    EXPECT_TRUE(panel->onButton(PrompterPanel::Button::dragged, from + QPointF(0, 25), false));
    EXPECT_TRUE(prompter->pinned());
    EXPECT_TRUE(prompter->docked());
    EXPECT_TRUE(defaults.flag(QStringLiteral("prompter.pinnedBottom")));
    // Dragging on after the pin is still taken but must not pin again: the log at the end holds
    // one line for each direction.
    EXPECT_TRUE(panel->onButton(PrompterPanel::Button::dragged, from + QPointF(0, 80), false));
    EXPECT_FALSE(panel->onButton(PrompterPanel::Button::up, from + QPointF(0, 80), false));
    clock.advance(milliseconds(400));

    // Inside the docked panel, which spans y 752 to 900.
    const QPointF low(600, 800);
    panel->onButton(PrompterPanel::Button::down, low, false);
    EXPECT_TRUE(panel->onButton(PrompterPanel::Button::dragged, low - QPointF(0, 25), false));
    EXPECT_FALSE(prompter->pinned());
    EXPECT_FALSE(prompter->docked());
    EXPECT_FALSE(defaults.flag(QStringLiteral("prompter.pinnedBottom")));
    panel->onButton(PrompterPanel::Button::up, low, false);
    // Right after the release the top band does not dock it again.
    clock.advance(milliseconds(320));
    // 400 ms after the release the pointer in the top band does not dock the panel, though the
    // choice is down; 900 ms later it does.
    pointTo({700, 10});
    EXPECT_FALSE(prompter->docked());
    clock.advance(milliseconds(900));
    EXPECT_TRUE(prompter->docked());

    AppLog::flush();
    AppLog::useFile(QString());
    QFile log(file);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("prompter: pinned to the bottom")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("prompter: back at the top")));
}

// 40 points would be enough to pin. The last argument marks a press in a text field, where a drag
// has to stay with the text.
TEST_F(GivingWay, ADragFromATextFieldNeverPins) {
    const QPointF from(600, 60);
    EXPECT_FALSE(panel->onButton(PrompterPanel::Button::down, from, true));
    EXPECT_FALSE(panel->onButton(PrompterPanel::Button::dragged, from + QPointF(0, 40), true));
    EXPECT_FALSE(prompter->pinned());
}

TEST_F(GivingWay, APinnedPanelDocksOnlyOnceACallRuns) {
    prompter->pin(true);
    clock.advance(milliseconds(400));
    ASSERT_TRUE(prompter->docked());
    // Ending the call brings the panel up but keeps the pin, so the first tick of the next call
    // docks it again.
    prompter->setActive(false);
    clock.advance(tick);
    EXPECT_FALSE(prompter->docked());
    clock.advance(milliseconds(400));
    EXPECT_FALSE(prompter->docked());
    prompter->setActive(true);
    clock.advance(tick);
    EXPECT_TRUE(prompter->docked());
}

TEST_F(GivingWay, WithoutACallThePanelStaysUpWithNoSideOpen) {
    setGiveWay("side");
    pointTo({260, 10});
    ASSERT_EQ(prompter->open(), Prompter::Side::left);
    prompter->setActive(false);
    pointTo({260, 10});
    EXPECT_FALSE(prompter->open());
    EXPECT_FALSE(prompter->docked());
    // Without a call, neither a 40-point drag nor a scroll is taken, so both are left to the
    // panel's content.
    EXPECT_FALSE(panel->onButton(PrompterPanel::Button::down, {600, 60}, false));
    EXPECT_FALSE(panel->onButton(PrompterPanel::Button::dragged, {600, 100}, false));
    EXPECT_FALSE(panel->onScroll(120));
}

// Scrolling adds up, 40 points a step: 39 moves nothing and one more makes the first step. 400
// points would be ten steps, but five lines allow only four back. Scrolling the other way stops at
// 0.
TEST_F(GivingWay, ScrollingStepsBackUpToTheLineOnStage) {
    QList<PrompterLine> lines;
    for (int i = 0; i < 5; ++i) {
        lines.append(PrompterLine::make(QStringLiteral("line %1").arg(i), PrompterKind::note));
    }
    prompter->setLines(lines);
    EXPECT_TRUE(panel->onScroll(39));
    EXPECT_EQ(prompter->back(), 0);
    EXPECT_TRUE(panel->onScroll(1));
    EXPECT_EQ(prompter->back(), 1);
    EXPECT_TRUE(panel->onScroll(400));
    EXPECT_EQ(prompter->back(), 4);
    EXPECT_TRUE(panel->onScroll(-1000));
    EXPECT_EQ(prompter->back(), 0);
    // The line on stage limits how far back the strip goes.
    prompter->setStage(lines[2].id);
    EXPECT_TRUE(panel->onScroll(400));
    EXPECT_EQ(prompter->back(), 2);
    // An id that belongs to none of the lines leaves nothing to go back to: one step down from 2
    // would give 1, yet the result is 0.
    prompter->setStage(QUuid::createUuid());
    EXPECT_TRUE(panel->onScroll(-40));
    EXPECT_EQ(prompter->back(), 0);
}

}  // namespace
