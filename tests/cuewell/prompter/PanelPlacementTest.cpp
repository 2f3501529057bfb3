/*
 * Checks where the panel stands and how big it is, by comparing exact rectangles for a given
 * desktop, placement choice and session state. Most tests set the desktop and the hooks, show the
 * panel, change the session, call positionPanel and read the frame the FakePanel was given. A
 * frame that grows is taken at once, while one that shrinks is due only after
 * PanelMover::shrinkDelay, so the fake clock has to move before a smaller frame can be expected.
 * The hooks and the desktop must be set before the show, which makes the panel from them.
 */
#include "Cuewell/prompter/PanelMover.h"
#include "PanelFixture.h"
#include "Platform/log/AppLog.h"

#include <QFile>

#include <chrono>

namespace {

using std::chrono::milliseconds;

// The frames alone: the pointer tick, which would bring a docked panel of an
// inactive session back up, does not run.
class PanelPlacement : public PanelFixture {
protected:
    // Hides the fixture's function rather than overriding it: a call through PanelFixture would
    // leave the pointer tick running.
    void showPanel() {
        PanelFixture::showPanel();
        prompter->stopWatchingPointer();
    }
};

// With auto, a housing counts from 150 points on: 150 gives the notch and 149 the island. An
// explicit choice wins over the screen in both directions. The words are matched by case, so
// "Notch" is not taken for notch and ends as an island.
TEST_F(PanelPlacement, TheChoiceAndTheHousingPickThePlacement) {
    struct Row {
        const char* name;
        QString choice;
        PanelScreen screen;
        PrompterPlacement expected;
    };
    const QRectF frame(0, 0, 1512, 982);
    const QList<Row> rows = {
        {"auto on a 190-point housing", QStringLiteral("auto"), housingScreen(190), PrompterPlacement::notch},
        {"auto on a 150-point housing", QStringLiteral("auto"), housingScreen(150), PrompterPlacement::notch},
        {"auto on a 149-point housing", QStringLiteral("auto"), housingScreen(149), PrompterPlacement::island},
        {"auto without a housing", QStringLiteral("auto"), plainScreen(frame), PrompterPlacement::island},
        {"notch without a housing", QStringLiteral("notch"), plainScreen(frame), PrompterPlacement::notch},
        {"island on a housing", QStringLiteral("island"), housingScreen(190), PrompterPlacement::island},
        {"an unknown word", QStringLiteral("Notch"), plainScreen(frame), PrompterPlacement::island},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PrompterPlacement::choose(row.choice, row.screen), row.expected);
    }
    // The width is cut to whole points, not rounded: 190.7 is written as 190.
    EXPECT_EQ(PrompterPlacement::describe(housingScreen(190.7)), QStringLiteral("camera housing 190 pt"));
    EXPECT_EQ(PrompterPlacement::describe(plainScreen(frame)), QStringLiteral("no camera housing"));
    PanelScreen wider = plainScreen(frame);
    // A simulated width stands in on a screen that has no housing areas of its own.
    wider.simulatedNotchWidth = 230;
    EXPECT_EQ(PrompterPlacement::housingWidth(wider), 230);
    EXPECT_EQ(PrompterPlacement::housingWidth(housingScreen(188)), 188);
}

// The body is 240 for the setup card, 272 for the tidy one and 142 in a call. An explanation adds
// 40 beside the lines (182) and 96 under them (238). A deck hook alone changes nothing in a
// meeting.
TEST_F(PanelPlacement, TheSizesFollowTheSessionState) {
    struct Row {
        const char* name;
        std::function<void()> setUp;
        double body;
    };
    const QList<Row> rows = {
        {"meeting setup", [] {}, 240},
        {"tidy setup", [] { PrompterHost::tidy = true; }, 272},
        {"a deck hook in a meeting", [] { PrompterHost::deck = [](Prompter&) { return PrompterHost::View{}; }; }, 240},
        {"a call", [&] { prompter->setActive(true); }, 142},
        {"an explanation beside",
         [&] {
             prompter->setActive(true);
             prompter->setExplanation(QStringLiteral("WANT: a date"));
         },
         182},
        {"an explanation under",
         [&] {
             prompter->setActive(true);
             prompter->setExplanation(QStringLiteral("WANT: a date"));
             prompter->setExplainsUnder(true);
         },
         238},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        prompter = std::make_unique<Prompter>(defaults);
        // The hooks are global and would carry over from the row before, so they are cleared
        // before the row sets its own. The row's function reads the prompter member when it runs
        // and so reaches the new one.
        PrompterHost::tidy = false;
        PrompterHost::deck = nullptr;
        row.setUp();
        EXPECT_EQ(prompter->body(), row.body);
    }
}

// A frame is centred across its screen: 1920 + (2560 - 820) / 2 = 2790. A notch starts at the
// screen's top edge and adds the bar or housing height to its body; an island keeps the bare body
// and floats 5 points down, or 4 below a 32-point housing. Docked, a notch is 6 points taller than
// its body and flush with the bottom edge, while an island keeps 14 points clear of it.
TEST_F(PanelPlacement, FramesSitAtTheTopCentreTheBottomOrUnderTheEdge) {
    struct Row {
        const char* name;
        QString choice;
        PanelScreen screen;
        bool docked;
        QRectF expected;
    };
    // An inactive meeting setup: 820 wide, body 240.
    const PanelScreen right = plainScreen(QRectF(1920, 0, 2560, 1440), 27, true);
    // This screen starts at y 1080, so its bottom edge is 1880 and not 800: rows on it catch a
    // frame computed without the screen's origin.
    const PanelScreen below = plainScreen(QRectF(0, 1080, 1280, 800), 0, true);
    const QList<Row> rows = {
        {"notch at the top", QStringLiteral("notch"), right, false, QRectF(2790, 0, 820, 27 + 240)},
        {"notch docked", QStringLiteral("notch"), right, true, QRectF(2790, 1440 - 246, 820, 246)},
        {"island under the edge", QStringLiteral("auto"), right, false, QRectF(2790, 5, 820, 240)},
        {"island docked", QStringLiteral("island"), below, true, QRectF(230, 1880 - 14 - 240, 820, 240)},
        {"island under a housing", QStringLiteral("island"), housingScreen(190), false, QRectF(346, 36, 820, 240)},
        {"notch of a housing", QStringLiteral("auto"), housingScreen(190), false, QRectF(346, 0, 820, 272)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        desktop = {row.screen};
        // A prompter makes its panel once, and the panel copies the desktop then, so each row
        // needs a new prompter after its screen is set.
        prompter = std::make_unique<Prompter>(defaults);
        PrompterHost::placement = [choice = row.choice] { return choice; };
        showPanel();
        if (row.docked) {
            // Docking has to follow the show, because showing undocks. The move without animation
            // reaches its final frame only after the shrink delay.
            prompter->setDocked(true);
            prompter->positionPanel(false);
            clock.advance(PanelMover::shrinkDelay);
        }
        EXPECT_EQ(panel->frame(), row.expected);
        // The setup card rests at its frame; a docked panel reserves nothing.
        EXPECT_EQ(panel->resting, row.docked ? QRectF() : row.expected);
    }
}

// During a call the panel rests at the live strip: the focus rows and an
// explanation grow it below that, and the strip the desktop keeps other
// windows out of stays the same.
TEST_F(PanelPlacement, ACallRestsAtTheLiveStripHoweverTallItGrows) {
    const PanelScreen screen = plainScreen(QRectF(0, 0, 1920, 1080), 27, true);
    desktop = {screen};
    PrompterHost::placement = [] { return QStringLiteral("notch"); };
    showPanel();
    prompter->setActive(true);
    prompter->positionPanel(false);
    // The panel shrinks from the setup card once its content has.
    clock.advance(PanelMover::shrinkDelay);
    const QRectF live(550, 0, 820, 27 + 142);
    EXPECT_EQ(panel->frame(), live);
    EXPECT_EQ(panel->resting, live);

    prompter->setExplanation(QStringLiteral("WANT: a date"));
    prompter->setExplainsUnder(true);
    prompter->positionPanel(false);
    // 265 points tall, 96 more than the live strip, and without moving the clock, since growing
    // does not wait. Only the frame grows; the resting rectangle below must still be the 169-point
    // strip.
    EXPECT_EQ(panel->frame().height(), 27 + 142 + 96);
    EXPECT_EQ(panel->resting, live);
}

// Without a housing, the notch takes its height from the top bar (30) and its width from the
// simulated one (190). Closed, it is 28 points wider than that: 218 by 30.
TEST_F(PanelPlacement, ANotchOnAScreenWithoutAHousingUsesTheTopBarAndTheSimulatedWidth) {
    desktop = {plainScreen(QRectF(0, 0, 1920, 1080), 30)};
    desktop.front().simulatedNotchWidth = 190;
    showPanel();
    EXPECT_EQ(prompter->placement(), PrompterPlacement::notch);
    EXPECT_EQ(prompter->top(), 30);
    EXPECT_EQ(prompter->notchWidth(), 190);
    EXPECT_EQ(prompter->closedSize(), QSizeF(218, 30));
    // The choice is not fixed at the show: replacing the hook and placing the panel again turns
    // the same panel into an island.
    PrompterHost::placement = [] { return QStringLiteral("island"); };
    prompter->positionPanel(false);
    // A closed island has its own size, whatever the bar and the simulated width are.
    EXPECT_EQ(prompter->closedSize(), QSizeF(180, 36));
    EXPECT_EQ(prompter->inset(), 14);
    // An island adds no bar height, so its strip is the body alone; a notch's strip includes the
    // bar.
    EXPECT_EQ(prompter->strip(), prompter->body());
}

// The order of the list does not matter: first the primary screen is picked although it comes
// second, then a screen with a housing although it is appended last and the other is primary too.
TEST_F(PanelPlacement, TheScreenWithAHousingComesFirstThenThePrimaryOne) {
    desktop = {plainScreen(QRectF(0, 0, 1920, 1080), 24, false), plainScreen(QRectF(1920, 0, 1280, 1024), 24, true)};
    showPanel();
    ASSERT_TRUE(prompter->screen());
    EXPECT_EQ(prompter->screen()->frame, QRectF(1920, 0, 1280, 1024));
    // Written to the panel's own list, since the fixture's desktop was only copied when the panel
    // was made.
    panel->desktop.append(housingScreen(190, QRectF(-1512, 0, 1512, 982)));
    EXPECT_EQ(prompter->screen()->frame, QRectF(-1512, 0, 1512, 982));
    // One screen is left, but it has no housing and is not primary, so there is no screen to use.
    // Placing the panel and making room must then leave the frame as it was.
    panel->desktop = {plainScreen(QRectF(0, 0, 800, 600), 24, false)};
    EXPECT_FALSE(prompter->screen());
    const QRectF before = panel->frame();
    prompter->positionPanel(false);
    prompter->makeRoom();
    EXPECT_EQ(panel->frame(), before);
}

TEST_F(PanelPlacement, OnlyAChangeOfPlacementIsLogged) {
    QTemporaryDir logs;
    const QString file = logs.filePath(QStringLiteral("app.log"));
    AppLog::useFile(file);
    desktop = {housingScreen(190)};
    PrompterHost::placement = [] { return QStringLiteral("auto"); };
    showPanel();
    // The placement is still notch here, so this call must add no line; the next one, after the
    // choice has changed, adds the second.
    prompter->positionPanel(false);
    PrompterHost::placement = [] { return QStringLiteral("island"); };
    prompter->positionPanel(false);
    // Lines may still be waiting to be written, so the log is flushed before the file is read.
    AppLog::flush();
    AppLog::useFile(QString());
    QFile log(file);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("prompter: notch on Built-in Retina Display (camera housing 190 pt)")))
        << lines[0].toStdString();
    EXPECT_TRUE(
        lines[1].endsWith(QStringLiteral("prompter: island on Built-in Retina Display (camera housing 190 pt)")))
        << lines[1].toStdString();
    // An island on this screen still reports the housing's height as its top.
    EXPECT_EQ(prompter->top(), 32);
}

// The panel is ordered in fully transparent and fades to 1 over 120 ms, while shown() turns true
// only on the next turn of the event loop. Advancing the clock by zero runs that turn without
// letting time pass.
TEST_F(PanelPlacement, ShowingMakesThePanelOnceAndOpensTheViewOnTheNextTurn) {
    PrompterHost::placement = [] { return QStringLiteral("island"); };
    prompter->show();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(prompter->panel(), panel);
    EXPECT_TRUE(panel->visible);
    EXPECT_FALSE(prompter->shown());
    EXPECT_EQ(panel->opacities,
              (QList<std::pair<double, milliseconds>>{{0.0, milliseconds(0)}, {1.0, milliseconds(120)}}));
    clock.advance(milliseconds(0));
    EXPECT_TRUE(prompter->shown());
    // State left from the last use: a second show must clear the docking, the open side and the
    // passing of clicks, and must reuse the panel already made.
    prompter->setDocked(true);
    prompter->setOpen(Prompter::Side::left);
    prompter->show();
    EXPECT_EQ(panelsMade, 1);
    EXPECT_FALSE(prompter->docked());
    EXPECT_FALSE(prompter->open());
    EXPECT_FALSE(panel->ignores);
}

// The panel asked back while its hide's fade or ordering out is due but not
// yet run, as a busy event loop runs its timers late: the open comes first
// (work of the same moment scheduled earlier), and the panel stays up and
// drawn.
TEST_F(PanelPlacement, ShowingAgainWhileAHideIsStillDueKeepsThePanelUp) {
    const struct {
        const char* name;
        const char* placement;
        milliseconds openAt;
    } cases[] = {
        {"island, when the fade is due", "island", milliseconds(300)},
        {"island, when the ordering out is due", "island", milliseconds(420)},
        {"notch, when the ordering out is due", "notch", milliseconds(420)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrompterHost::placement = [&c] { return QString::fromLatin1(c.placement); };
        showPanel();
        ASSERT_TRUE(prompter->shown());
        QObject menu;
        // Scheduled before hide() so that at the same fake moment the show runs ahead of the
        // hide's own work. The order of these two calls is what the test is about.
        clock.after(c.openAt, &menu, [this] { prompter->show(); });
        prompter->hide();
        clock.advance(milliseconds(1000));
        EXPECT_TRUE(prompter->shown());
        EXPECT_TRUE(panel->visible) << "the panel was ordered out after it was shown";
        EXPECT_EQ(panel->opacities.constLast().first, 1.0) << "the panel was faded out after it was shown";
        // A plain hide must still work after the interrupted one: keeping the panel up must not
        // leave it unable to go away. It also leaves the panel hidden for the next case.
        prompter->hide();
        clock.advance(milliseconds(1000));
        EXPECT_FALSE(panel->visible);
    }
}

TEST_F(PanelPlacement, WithoutAWindowLayerShowingDoesNothing) {
    // An empty hook stands for a program without a window layer; show() has to accept that and
    // leave the session unshown.
    PrompterHost::makePanel = nullptr;
    prompter->show();
    clock.advance(milliseconds(100));
    EXPECT_EQ(prompter->panel(), nullptr);
    EXPECT_FALSE(prompter->shown());
}

// Two shrinks overlap here. At 0 ms the 206-point frame is asked for, and at 300 ms the 166-point
// one replaces it and starts the wait again. At 600 ms the panel still has its 264 points, because
// the newer frame has waited only 300 ms; by 900 ms it goes straight to 166.
TEST_F(PanelPlacement, ShrinkingWaitsForTheContentAndTheNewestFrameWins) {
    showPanel();
    const QRectF setup = panel->frame();
    ASSERT_EQ(setup, QRectF(310, 0, 820, 24 + 240));
    prompter->setActive(true);
    prompter->setExplanation(QStringLiteral("WANT: a price"));
    prompter->positionPanel(false);
    const QRectF explained(310, 0, 820, 24 + 182);
    EXPECT_EQ(panel->frame(), setup);
    clock.advance(milliseconds(300));
    prompter->setExplanation(std::nullopt);
    prompter->positionPanel(false);
    const QRectF strip(310, 0, 820, 24 + 142);
    EXPECT_EQ(panel->frame(), setup);
    clock.advance(milliseconds(300));
    // The first shrink's time has come, but a newer frame is waiting.
    EXPECT_EQ(panel->frame(), setup);
    clock.advance(milliseconds(300));
    EXPECT_EQ(panel->frame(), strip);
    // The frame in between must never have reached the panel, not even for a moment, or the user
    // would see two jumps.
    EXPECT_FALSE(panel->moves.contains(FakePanel::Move{explained, milliseconds(0)}));
}

TEST_F(PanelPlacement, GrowingHappensAtOnce) {
    prompter->setActive(true);
    showPanel();
    prompter->setExplanation(QStringLiteral("WANT: a price"));
    prompter->setExplainsUnder(true);
    prompter->positionPanel(false);
    EXPECT_EQ(panel->frame(), QRectF(310, 0, 820, 24 + 238));
    // The count shows that growing leaves nothing scheduled: a second of clock time must bring no
    // further move.
    const int moves = static_cast<int>(panel->moves.size());
    clock.advance(milliseconds(1000));
    EXPECT_EQ(panel->moves.size(), moves);
}

// The top frame is 24 + 142 = 166 tall. The docked one is 142 + 6 = 148 and starts at 900 - 148 =
// 752. With animation the move starts at once and takes 260 ms, even though the new frame is
// smaller.
TEST_F(PanelPlacement, ADockingChangeAnimatesOnlyWhenAskedTo) {
    prompter->setActive(true);
    showPanel();
    const QRectF top(310, 0, 820, 166);
    const QRectF bottom(310, 900 - 148, 820, 148);
    prompter->setDocked(true);
    prompter->positionPanel(true);
    EXPECT_EQ(panel->moves.back(), (FakePanel::Move{bottom, milliseconds(260)}));
    clock.advance(milliseconds(1000));
    EXPECT_EQ(panel->frame(), bottom);
    prompter->setDocked(false);
    prompter->positionPanel(true);
    EXPECT_EQ(panel->moves.back(), (FakePanel::Move{top, milliseconds(260)}));
    // Without the animation the lower docked frame waits like any shrink.
    prompter->setDocked(true);
    prompter->positionPanel(false);
    // Until the shrink is due, the panel covers both places: the union runs from y 0 to 900, so
    // the content is not cut off in either.
    EXPECT_EQ(panel->frame(), bottom.united(top));
    clock.advance(milliseconds(600));
    EXPECT_EQ(panel->frame(), bottom);
}

TEST_F(PanelPlacement, MakingRoomGrowsTheOpenPanelAndDropsAWaitingShrink) {
    prompter->setActive(true);
    // Before the first show there is no panel, and making room must not make one.
    prompter->makeRoom();
    EXPECT_EQ(prompter->panel(), nullptr);
    showPanel();
    prompter->positionPanel(false);
    prompter->makeRoom();
    // Tall enough for the focus view with an explanation under it.
    const QRectF room(310, 0, 820, 24 + 196 + 96);
    // 24 + 196 + 96 = 316 points, more than the current state needs. The frame must hold through
    // the next second, so no earlier shrink may take it back.
    EXPECT_EQ(panel->frame(), room);
    clock.advance(milliseconds(1000));
    EXPECT_EQ(panel->frame(), room);
    // The extra room lasts until the panel is placed again, which returns it to 166 points after
    // the usual wait.
    prompter->positionPanel(false);
    clock.advance(milliseconds(600));
    EXPECT_EQ(panel->frame(), QRectF(310, 0, 820, 24 + 142));

    // A hidden panel is left alone: the frame stays at 166 points instead of growing to 316.
    panel->visible = false;
    prompter->makeRoom();
    EXPECT_EQ(panel->frame(), QRectF(310, 0, 820, 24 + 142));
}

// The desktop's screens change under the shown panel: it is placed again at
// once on the screen it lives on now, a shrink still waiting on the screen
// before dropped, and reserves its strip there; a hidden panel waits for
// its next show.
TEST_F(PanelPlacement, ChangedScreensPlaceTheShownPanelAgainAtOnce) {
    struct Row {
        const char* name;
        QList<PanelScreen> screens;
        bool docked;
        QRectF expected;
    };
    // An inactive meeting setup: 820 wide, 24 + 240 tall.
    const PanelScreen laptop = plainScreen(QRectF(0, 0, 1920, 1080), 24, true);
    const PanelScreen external = plainScreen(QRectF(1920, 0, 2560, 1440), 27, false);
    PanelScreen externalPrimary = external;
    externalPrimary.main = true;
    // The second row also changes the bar: on the other screen the notch is 27 + 240 = 267 tall
    // instead of 264. In the last row the panel's own screen is unchanged, and it is still placed
    // again, on the same frame.
    const QList<Row> rows = {
        {"its screen made smaller",
         {plainScreen(QRectF(0, 0, 1280, 800), 24, true), external},
         false,
         QRectF(230, 0, 820, 24 + 240)},
        {"its screen gone, the other made primary", {externalPrimary}, false, QRectF(2790, 0, 820, 27 + 240)},
        {"docked, its screen made smaller",
         {plainScreen(QRectF(0, 0, 1280, 800), 24, true), external},
         true,
         QRectF(230, 800 - 246, 820, 246)},
        {"another screen moved",
         {laptop, plainScreen(QRectF(-2560, 0, 2560, 1440), 27, false)},
         false,
         QRectF(550, 0, 820, 24 + 240)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        desktop = {laptop, external};
        prompter = std::make_unique<Prompter>(defaults);
        showPanel();
        if (row.docked) {
            prompter->setDocked(true);
            prompter->positionPanel(false);
            clock.advance(PanelMover::shrinkDelay);
        }
        panel->desktop = row.screens;
        // Changing the fake's list tells nobody, so the test makes the call that reports new
        // screens.
        panel->onScreensChanged();
        EXPECT_EQ(panel->frame(), row.expected);
        // A duration of zero is part of the rule: the move to the new screen is not animated.
        EXPECT_EQ(panel->moves.constLast(), (FakePanel::Move{row.expected, milliseconds(0)}));
        EXPECT_EQ(panel->resting, row.docked ? QRectF() : row.expected);
        // Lets a shrink left over from the old screen come due, if there were one; it must not
        // move the panel again.
        clock.advance(PanelMover::shrinkDelay);
        EXPECT_EQ(panel->frame(), row.expected);
    }

    // A shrink waits for the content when the screen changes: the panel
    // takes the smaller frame on the new screen at once, never the old
    // screen's.
    desktop = {laptop};
    prompter = std::make_unique<Prompter>(defaults);
    showPanel();
    prompter->setActive(true);
    prompter->positionPanel(false);
    panel->desktop = {plainScreen(QRectF(0, 0, 1280, 800), 24, true)};
    panel->onScreensChanged();
    // The new frame is 98 points shorter than the setup card and is still taken without the shrink
    // delay, since the old frame belongs to a screen size that is gone.
    const QRectF live(230, 0, 820, 24 + 142);
    EXPECT_EQ(panel->frame(), live);
    clock.advance(PanelMover::shrinkDelay);
    EXPECT_EQ(panel->frame(), live);

    // Hidden, the panel stays until it is shown again on the screens there
    // are then.
    prompter->hide();
    clock.advance(milliseconds(1000));
    ASSERT_FALSE(panel->visible);
    // Counting moves also catches a placement that happens to end on the same frame.
    const qsizetype moves = panel->moves.size();
    panel->desktop = {laptop};
    panel->onScreensChanged();
    EXPECT_EQ(panel->moves.size(), moves);
    showPanel();
    // The call is still active, so the strip is 24 + 142 = 166 points, centred on the laptop's
    // 1920 again.
    EXPECT_EQ(panel->frame(), QRectF(550, 0, 820, prompter->strip()));
}

}  // namespace
