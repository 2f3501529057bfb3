// The timer widget: the countdown's steps on the manual clock, the length
// shared through the user defaults by every timer and kept over a restart,
// the label, and the widget drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/widgets/TimerModel.h"
#include "Platform/defaults/Defaults.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs timer models on a clock that the tests move by hand, so minutes of countdown pass at once
// and labels can be compared exactly. The model tests build this fixture afresh, with a defaults
// store on a file in a temporary folder, so no stored length carries over from one to the next. A
// test that wants another length writes the key before it builds the model over the store. The
// drawing test at the end uses the process-wide defaults instead: it removes the key, brings three
// widgets into different states, waits until the picture agrees with the models and then saves it.
struct Timers {
    testsupport::FakeClock clock;
    QTemporaryDir folder;
    // The order of the members matters: the path needs the folder, and the store needs the path.
    // They are destroyed the other way round, so the store is gone before its folder is deleted.
    QString file = folder.filePath(u"defaults.conf"_s);
    platform::Defaults defaults{file};
};

}  // namespace

TEST(Timer, WithNothingStoredItRunsTwentyFiveMinutes) {
    Timers timers;
    TimerModel timer(timers.defaults);
    EXPECT_EQ(timer.minutes(), 25);
    EXPECT_EQ(timer.label(), u"25:00");
    EXPECT_DOUBLE_EQ(timer.share(), 1);
    EXPECT_EQ(timer.startSymbol(), u"play.fill");
    EXPECT_FALSE(timer.resettable());
    EXPECT_FALSE(timer.finished());
    // 180 minutes are 10800 s and still read 180:00: minutes are not carried over into hours.
    EXPECT_EQ(TimerCountdown::label(180 * 60), u"180:00");
    EXPECT_EQ(TimerCountdown::label(59.9), u"0:59") << "whole seconds, cut toward zero";
}

TEST(Timer, MinuteStepsStayWithinTheirBounds) {
    // Each row is a stored length, a step and the length expected after it. 1 and 180 are the ends
    // of the range, so a step past either changes nothing. A stored 0 lies below the range, and
    // even a step down brings it to 1.
    const struct {
        int stored;
        int by;
        int after;
    } steps[] = {{180, 1, 180}, {1, -1, 1}, {0, -1, 1}, {25, 1, 26}, {25, -1, 24}};
    for (const auto& step : steps) {
        Timers timers;
        timers.defaults.set(TimerModel::minutesKey, step.stored);
        TimerModel timer(timers.defaults);
        // A stored 0 is shown as it stands and is not raised to 1 on reading; the step further
        // down brings it into range. With no length to divide by, the share has to come out as a
        // plain 0.
        if (step.stored == 0) {
            EXPECT_EQ(timer.label(), u"0:00");
            EXPECT_DOUBLE_EQ(timer.share(), 0) << "no length: an empty arc";
        }
        step.by > 0 ? timer.plus() : timer.minus();
        EXPECT_EQ(timer.minutes(), step.after) << step.stored << " " << step.by;
        EXPECT_EQ(timers.defaults.integer(TimerModel::minutesKey), step.after) << "written at once";
    }
}

TEST(Timer, StartPauseAndStartAgain) {
    Timers timers;
    TimerModel timer(timers.defaults);
    timer.startOrPause();
    EXPECT_EQ(timer.startSymbol(), u"pause.fill");
    EXPECT_TRUE(timer.resettable());
    timers.clock.advance(10s);
    EXPECT_EQ(timer.label(), u"24:50");
    timer.plus();
    timer.minus();
    EXPECT_EQ(timer.minutes(), 25) << "the steps do nothing while it runs";
    EXPECT_TRUE(timer.running());

    timer.startOrPause();
    EXPECT_EQ(timer.label(), u"24:50");
    EXPECT_TRUE(timer.resettable());
    EXPECT_EQ(timer.startSymbol(), u"play.fill");
    // A pause keeps the seconds left, not a moment to end at. This minute therefore costs nothing,
    // and the next start goes on from 24:50, which 5 s later is 24:45.
    timers.clock.advance(1min);
    EXPECT_EQ(timer.label(), u"24:50") << "paused, it stands";
    timer.startOrPause();
    timers.clock.advance(5s);
    EXPECT_EQ(timer.label(), u"24:45") << "started again, it goes on from there";

    timer.startOrPause();
    // The pause holds 24:45 here. The step raises the length from 25 to 26 and clears that
    // remainder, so the label shows the full new length and nothing is left to reset.
    timer.plus();
    EXPECT_EQ(timer.label(), u"26:00") << "a step while paused drops the time that was left";
    EXPECT_FALSE(timer.resettable());
    timer.startOrPause();
    // Reset also works on a countdown that is running: it stops it and goes back to the full 26
    // minutes, leaving the length alone.
    timer.reset();
    EXPECT_EQ(timer.label(), u"26:00");
    EXPECT_FALSE(timer.running());
}

TEST(Timer, AtZeroItWaitsForTheUser) {
    Timers timers;
    timers.defaults.set(TimerModel::minutesKey, 1);
    TimerModel timer(timers.defaults);
    QSignalSpy ticks(&timer, &TimerModel::leftChanged);
    timer.startOrPause();
    // Empties the spy so that the signals of the start itself are not counted with the ticks.
    ticks.clear();
    // One second more than the length. 61 s at two ticks a second make 122, so the ticking goes on
    // past the end while the label and the share are held at 0.
    timers.clock.advance(61s);
    EXPECT_EQ(ticks.size(), 122) << "worked out again every 0.5 s";
    EXPECT_EQ(timer.label(), u"0:00");
    EXPECT_DOUBLE_EQ(timer.share(), 0);
    EXPECT_TRUE(timer.finished());
    // Reaching zero does not stop the timer. It still counts as started, so its button offers a
    // pause and the reset stays available.
    EXPECT_EQ(timer.startSymbol(), u"pause.fill");
    EXPECT_TRUE(timer.resettable());
    timer.startOrPause();
    // The pause comes 1 s after the end, yet the remainder kept is 0 and not -1.
    EXPECT_EQ(timer.countdown().pausedLeft, 0.0);
    ticks.clear();
    timers.clock.advance(5s);
    EXPECT_EQ(ticks.size(), 0) << "no ticks while paused";
    // The start takes up the kept 0 and not the full minute; it needs the reset below to get back
    // to 1:00.
    timer.startOrPause();
    EXPECT_EQ(timer.label(), u"0:00") << "a countdown of nothing";
    timer.reset();
    EXPECT_EQ(timer.label(), u"1:00");
}

TEST(Timer, TimersShareTheLengthAndCountApart) {
    Timers timers;
    TimerModel first(timers.defaults);
    TimerModel second(timers.defaults);
    QSignalSpy followed(&second, &TimerModel::minutesChanged);
    first.plus();
    EXPECT_EQ(second.minutes(), 26);
    EXPECT_EQ(second.label(), u"26:00");
    EXPECT_EQ(followed.size(), 1);
    first.startOrPause();
    timers.clock.advance(30s);
    EXPECT_EQ(first.label(), u"25:30");
    EXPECT_EQ(second.label(), u"26:00") << "each counts down on its own";

    // A second store on the same file plays the next start of the program. The first store still
    // exists, so the length has to be readable without waiting for its destructor.
    platform::Defaults reopened(timers.file);
    EXPECT_EQ(TimerModel(reopened).minutes(), 26) << "the length survives a restart";
}

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One way to draw the widgets. The name ends up both in the test's name and in the file name of
// the saved picture.
struct TimerLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryTimer : public ::testing::TestWithParam<TimerLook> {};

}  // namespace

TEST_P(EveryTimer, DrawsIdleRunningAndAtZero) {
    testsupport::FakeClock clock;
    // The widgets in the scene read the process-wide store, so a length left there by another test
    // would change every label below. Without the key they start from 25 minutes.
    platform::Defaults::standard().remove(TimerModel::minutesKey);
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.surface }\n"
                          "Column { x: 12; y: 12; spacing: 20\n"
                          "  TimerWidget { objectName: \"idle\" }\n"
                          "  TimerWidget { objectName: \"running\" }\n"
                          "  TimerWidget { objectName: \"zero\" } }",
                          260, 300, {true, GetParam().scheme, GetParam().isStatic, false});
    const auto modelOf = [&](const char* name) { return scene.find(name)->property("model").value<TimerModel*>(); };
    modelOf("running")->startOrPause();
    modelOf("zero")->startOrPause();
    // Both started widgets have run 90 s when "running" is paused, which leaves it 25:00 less
    // 1:30, so 23:30. The 25 minutes after that take "zero" to 26:30 of its 25:00, past its end,
    // and leave the paused one untouched.
    clock.advance(90s);
    modelOf("running")->startOrPause();
    clock.advance(25min);
    testsupport::drainEvents();
    scene.grab();
    // Live, the arcs follow the time left and new symbols fade in first.
    const auto settled = [&] {
        for (const char* name : {"idle", "running", "zero"}) {
            QObject* widget = scene.find(name);
            QObject* arc = widget->findChild<QObject*>(u"timerArc"_s);
            // (A still picture does not follow the clock.)
            if (!GetParam().isStatic && arc->property("sweepAngle").toDouble() != 360 * modelOf(name)->share()) {
                return false;
            }
            for (QQuickItem* glyph : widget->findChildren<QQuickItem*>(u"mediaGlyph"_s)) {
                if (glyph->opacity() != 1) {
                    return false;
                }
            }
        }
        return true;
    };
    // A still picture has no animation to wait for and must be right straight away. A live one
    // gets time to finish, and the assertion ends the test before labels are read from a picture
    // that has not settled.
    if (GetParam().isStatic) {
        EXPECT_TRUE(settled());
    } else {
        ASSERT_TRUE(testsupport::runUntil(settled));
    }
    const auto labelOf = [&](const char* name) {
        return scene.find(name)->findChild<QQuickItem*>(u"timerLabel"_s)->property("text").toString();
    };
    EXPECT_EQ(labelOf("idle"), u"25:00");
    EXPECT_EQ(labelOf("running"), u"23:30");
    // A still picture stands still: it shows a countdown as it last changed.
    EXPECT_EQ(labelOf("zero"), GetParam().isStatic ? u"25:00" : u"0:00");
    EXPECT_FALSE(scene.find("idle")->findChild<QQuickItem*>(u"timerReset"_s)->isVisible());
    // The reset shows on the still picture too, because starting is a change of the model's state
    // and not a tick of the clock.
    EXPECT_TRUE(scene.find("zero")->findChild<QQuickItem*>(u"timerReset"_s)->isVisible());
    // The renderer is part of the file name, so runs with OpenGL and with software drawing do not
    // overwrite each other's pictures.
    const QString renderer = OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s;
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-widgets"_s, u"timer-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), renderer))));
}

// The look's name becomes the suffix of the test's name, so it has to be unique and made of
// letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Looks, EveryTimer,
                         ::testing::Values(TimerLook{"darkLive", Scheme::dark, false},
                                           TimerLook{"darkStatic", Scheme::dark, true},
                                           TimerLook{"lightLive", Scheme::light, false},
                                           TimerLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
