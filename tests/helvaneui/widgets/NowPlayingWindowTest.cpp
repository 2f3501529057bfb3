// The now-playing widget in a real window on the test's own X server under
// openbox, drawn by OpenGL, polling a scripted player on the real clock: a
// drag on the seek bar sends one seek with the dropped position, and a click
// on play/pause sends "playpause".

#include "OffscreenWindow.h"
#include "RealWindow.h"
#include "ScriptedPlayer.h"

#include "HelvaneUI/widgets/NowPlayingModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// In seconds. Long enough that the track, playing on the real clock from 20 s, doesn't reach its
// end during a test.
constexpr double trackLength = 200;

// Each test gets its own player, window and widget, and SetUp() returns once the widget shows the
// track and stands still. Nothing here can be stepped by hand, so the tests wait for a condition
// with runUntil instead of advancing a clock.
class NowPlayingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Scripted before the window exists, so the widget's first call already finds the track.
        player.playAtOnce(NowPlaying{u"Rhythmbox"_s, u"River Lights"_s, u"The Evening Trains"_s, true, 20.0,
                                     trackLength, std::nullopt, QDateTime::currentDateTimeUtc(), 1});
        window = std::make_unique<realwindow::RealView>(
            "NowPlayingWidget { objectName: \"widget\"; x: 20; y: 20; width: 300 }", QSize(340, 220), u"Now playing"_s,
            [this](QQuickItem& root) {
                // The context is set on the widget through the root item, which is how the
                // player's services reach the model.
                root.findChild<QObject*>(u"widget"_s)
                    ->setProperty("context", QVariant::fromValue(CanvasContext(player.provider(false), {}, {})));
            });
        view = window->view();
        widget = qobject_cast<QQuickItem*>(window->find("widget"));
        model = widget->property("model").value<NowPlayingModel*>();
        ASSERT_TRUE(testsupport::runUntil([&] { return model->present(); })) << "the player's track is shown";
        waitDrawn();
    }
    // The window goes while the player still exists, so no refresh is left calling a player that
    // is gone. The plain pointers view and widget must not be used after this.
    void TearDown() override { window.reset(); }

    // Gives null when the widget has no item of that name, so a test checks the result before
    // clicking on it.
    QQuickItem* item(const char* name) const { return widget->findChild<QQuickItem*>(QString::fromLatin1(name)); }
    QPoint onScreen(QQuickItem* of, QPointF at) const { return window->onScreen(of, at); }
    // Waits until the widget stands still where it will be touched (the
    // times of a playing track change once a second, the layout does not)
    // and the new title has faded in.
    void waitDrawn() {
        QQuickItem* title = item("trackTitle");
        ASSERT_TRUE(testsupport::runUntil([&] { return title->opacity() == 1; }));
        // Starts as an empty rectangle, so the first look can't match and the bar has to be found
        // twice in a row at the same place. The window must be exposed too, as presses sent
        // earlier could miss it.
        QRect before;
        ASSERT_TRUE(testsupport::runUntil([&] {
            const QRect now = QRect(onScreen(item("seekTrack"), {0, 0}), item("seekTrack")->size().toSize());
            const bool same = now == before && view->isExposed();
            before = now;
            return same;
        }));
    }
    // The player keeps its commands in one list; this picks out the seeks, so a test can count
    // them whatever else was sent.
    QStringList seeks() const { return player.commands().filter(u"seek:"_s); }

    walk::Desktop& desktop = realwindow::desktop();
    ScriptedPlayer player;
    std::unique_ptr<realwindow::RealView> window;
    QQuickView* view = nullptr;
    QQuickItem* widget = nullptr;
    NowPlayingModel* model = nullptr;
};

}  // namespace

// Presses at 0.3 of the bar, passes 0.6 and drops at 0.8, which is about 60, 120 and 160 s of the
// 200 s.
TEST_F(NowPlayingWindow, ADragOnTheSeekBarSendsOneSeekWhereItWasDropped) {
    QQuickItem* track = item("seekTrack");
    ASSERT_TRUE(track && track->isVisible());
    const double middle = track->height() / 2;
    desktop.press(onScreen(track, {track->width() * 0.3, middle}));
    // Input travels through the X server and arrives some time later, so each step waits until the
    // model has seen it before the next is sent.
    ASSERT_TRUE(testsupport::runUntil([&] { return model->dragging(); }));
    desktop.moveTo(onScreen(track, {track->width() * 0.6, middle}));
    // The limit of 100 s lies between the press at 60 s and this stop at 120 s, so it is passed
    // only once the move has arrived. The next limit, 150 s, lies between 120 and 160 in the same
    // way.
    ASSERT_TRUE(testsupport::runUntil([&] { return *model->dragPosition() > trackLength * 0.5; }));
    // Kept as whole screen pixels, because the pointer really lands there and not at exactly 0.8
    // of the bar.
    const QPoint dropped = onScreen(track, {track->width() * 0.8, middle});
    desktop.moveTo(dropped);
    ASSERT_TRUE(testsupport::runUntil([&] { return *model->dragPosition() > trackLength * 0.75; }));
    EXPECT_TRUE(seeks().isEmpty()) << "nothing is sent while the drag moves";
    // Taken while the button is still down, as the picture is meant to show the bar in mid-drag;
    // it is saved at the end.
    const QImage dragging = desktop.picture();
    desktop.release();
    ASSERT_TRUE(testsupport::runUntil([&] { return !seeks().isEmpty(); }));
    // Lets a second seek come through if one was queued, so that the count of 1 means something.
    testsupport::drainEvents();
    ASSERT_EQ(seeks().size(), 1);
    // Maps the pixel back from the screen to the window and on to the bar. The expected position
    // then has the same rounding as the real one, which is why a tolerance of 1e-6 is enough.
    const double x = track->mapFromScene(view->mapFromGlobal(dropped).toPointF()).x();
    const double sent = seeks().first().mid(5).toDouble();
    EXPECT_NEAR(sent, trackLength * x / track->width(), 1e-6) << seeks().first().toStdString();
    EXPECT_FALSE(model->dragging());
    // The player still answers with its old position, but this is read within the grace after the
    // seek, so the dropped position stands.
    EXPECT_NEAR(*model->track()->position, sent, 1e-6) << "the bar stays where it was dropped";
    EXPECT_TRUE(dragging.save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"now-playing-window-drag"_s)));
}

TEST_F(NowPlayingWindow, AClickOnPlayPauseSendsPlayPause) {
    QQuickItem* button = item("playPauseButton");
    ASSERT_TRUE(button && button->isVisible());
    EXPECT_EQ(button->property("symbol").toString(), u"pause.fill");
    // The middle of the button, away from its edges, so a rounded pixel still lands inside.
    desktop.click(onScreen(button, {button->width() / 2, button->height() / 2}));
    ASSERT_TRUE(testsupport::runUntil([&] { return player.commands().contains(u"playpause"_s); }));
    // The whole list is compared: one click gives one command and no seek along with it.
    EXPECT_EQ(player.commands(), QStringList{u"playpause"_s});
    EXPECT_TRUE(desktop.picture().save(testsupport::artefactPath(u"helvaneui-widgets"_s, u"now-playing-window"_s)));
}
