// The live deck as the app shows it, in a real window under openbox drawn
// by OpenGL in the threaded render loop: a click on the pill through XTest
// unfolds it, the pointer on a row offers its Stop or Hide, a click on
// Stop asks the host once and leaves the row; a deck with one pulsing dot
// draws at most 16 frames a second, and one without a dot, or under
// reduce motion, draws none; the list folding in draws a frame for each
// step of its spring that shows, and none once the rest is not drawn; and
// the row that unfolds under the click's still pointer is not hovered until
// the pointer moves.

#include "RealWindow.h"

#include "HelvaneUI/activity/DeckLooks.h"
#include "HelvaneUI/activity/LiveDeckModel.h"
#include "HelvaneUI/activity/MiniOrbTicker.h"
#include "Platform/defaults/Defaults.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/SceneStill.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

#include "CalendarTestSupport.h"
#include "LiveWorkTestSupport.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Kind = LiveDeck::Row::Kind;

namespace {

LiveDeck::Row windowRow(const QString& id, Kind kind) {
    return liveworktest::deckRow(id, kind, QDateTime::currentDateTimeUtc().addSecs(-300));
}

const QByteArray deckScene = R"(LiveDeck { objectName: "deck"; x: 12; y: 40; width: 380 })";

void handDeck(QQuickItem& root, LiveDeckModel& model) {
    root.findChild<QObject*>(u"deck"_s)->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
}

QPoint deckMiddle(const realwindow::RealView& scene, QQuickItem* item) {
    return scene.onScreen(item, QPointF(item->width() / 2, item->height() / 2));
}

// The time on the pulsing dot's own clock that each frame a window swaps
// shows: its ticker's time as the frame's scene is synchronised, read on
// the render thread while the GUI thread waits. A busy machine draws the
// dot's steps late, and a step held back from before a span of the wall
// clock is swapped within it; on the dot's clock each frame counts where
// its step falls, and a frame that draws no new step counts all the same.
class DotTimes {
public:
    DotTimes(QQuickWindow& window, const MiniOrbTicker& ticker) : stamps_(std::make_shared<Stamps>()) {
        synced_ = QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [stamps = stamps_, &ticker] {
                const std::lock_guard lock(stamps->mutex);
                stamps->synced = ticker.seconds();
            },
            Qt::DirectConnection);
        swapped_ = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [stamps = stamps_] {
                const std::lock_guard lock(stamps->mutex);
                stamps->shown.append(stamps->synced);
            },
            Qt::DirectConnection);
    }
    // The ticker is read no more once this goes, before the window does.
    ~DotTimes() {
        QObject::disconnect(synced_);
        QObject::disconnect(swapped_);
    }
    DotTimes(const DotTimes&) = delete;
    DotTimes& operator=(const DotTimes&) = delete;

    // The frames swapped so far.
    qsizetype size() const {
        const std::lock_guard lock(stamps_->mutex);
        return stamps_->shown.size();
    }
    // How many of the frames swapped since the `from`-th show a time within
    // `span` of the first of them, once a frame shows a time past the span;
    // nothing until then.
    std::optional<qsizetype> within(qsizetype from, double span) const {
        const std::lock_guard lock(stamps_->mutex);
        const QList<double> frames = stamps_->shown.mid(from);
        if (frames.isEmpty() || frames.constLast() < frames.constFirst() + span) {
            return std::nullopt;
        }
        return std::count_if(frames.begin(), frames.end(),
                             [&](double shown) { return shown < frames.constFirst() + span; });
    }

private:
    struct Stamps {
        std::mutex mutex;
        double synced = 0;
        QList<double> shown;
    };
    std::shared_ptr<Stamps> stamps_;
    QMetaObject::Connection synced_;
    QMetaObject::Connection swapped_;
};

// Clicks the folded deck's pill through X and waits until the list stands
// whole; `clicked` is where the pointer was left.
void unfoldByClick(const realwindow::RealView& scene, const LiveDeckModel& model, QPoint& clicked) {
    QQuickItem* root = scene.view()->contentItem();
    QQuickItem* pill = calendartest::findItem(root, u"deckPill"_s);
    ASSERT_TRUE(pill && pill->isVisible());
    clicked = deckMiddle(scene, pill);
    realwindow::desktop().click(clicked);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.showsList(); })) << "the click unfolds the deck";
    QQuickItem* list = calendartest::findItem(root, u"deckList"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return list->opacity() == 1; }));
}

// Each deck keeps the rows it hides in user defaults of its own.
class DeckWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!realwindow::runsInARealWindow()) {
            GTEST_SKIP() << "runs on the test's own X server";
        }
    }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(u"Tavro.conf"_s)};
};

}  // namespace

TEST_F(DeckWindow, ThePillUnfoldsAndStopAsksOnceLeavingTheRow) {
    LiveDeckModel model(defaults);
    LiveDeck::Row working = windowRow(u"agent-1"_s, Kind::work());
    working.provider = ProviderKind::claude;
    working.canStop = true;
    model.setFolded(true);
    model.setRows({working, windowRow(u"watch-2"_s, Kind::ended(true)), windowRow(u"result-3"_s, Kind::back())});
    QStringList stopped;
    int activityOpened = 0;
    model.setStop([&](const QString& id) { stopped.append(id); });
    model.setOpenActivity([&] { ++activityOpened; });
    realwindow::RealView scene(deckScene, QSize(404, 160), u"Live deck"_s,
                               [&](QQuickItem& root) { handDeck(root, model); });
    ASSERT_EQ(scene.view()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    QQuickItem* root = scene.view()->contentItem();
    // A button shown in place of the worker's name takes its place in the
    // row at the next polish: a frame drawn after it appeared has it there.
    auto laidOut = [&](QQuickItem* button) {
        const qsizetype before = scene.frames().size();
        ASSERT_TRUE(testsupport::runUntil([&] { return scene.frames().size() > before; }));
        ASSERT_GT(button->x(), button->parentItem()->width() / 2) << "at the row's trailing end";
    };

    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"deck-window-pill"_s)));
    QPoint clicked;
    ASSERT_NO_FATAL_FAILURE(unfoldByClick(scene, model, clicked));

    const QString firstKey = model.rows()[0].toMap()[u"key"_s].toString();
    QQuickItem* first = calendartest::findItem(root, u"deckRow-"_s + firstKey);
    ASSERT_TRUE(first);
    realwindow::desktop().moveTo(scene.onScreen(first, QPointF(first->width() * 0.4, first->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.hover() == firstKey; })) << "the pointer on the row";
    QQuickItem* stop = calendartest::findItem(first, u"deckAction"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return stop->isVisible(); }));
    EXPECT_FALSE(calendartest::findItem(first, u"deckWho"_s)->isVisible());
    laidOut(stop);
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"deck-window-stop"_s)));
    realwindow::desktop().click(deckMiddle(scene, stop));
    ASSERT_TRUE(testsupport::runUntil([&] { return !stopped.isEmpty(); }));
    scene.watch(300ms);
    EXPECT_EQ(stopped, QStringList{u"agent-1"_s}) << "once";
    EXPECT_EQ(activityOpened, 0) << "the button's click is not the row's";
    EXPECT_EQ(model.visible().size(), 3) << "Stop leaves the row";

    // The pointer leaves the deck before it comes to the next row.
    realwindow::desktop().moveTo(scene.onScreen(root, QPointF(-20, -20)));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.hover().isEmpty(); }));
    const QString secondKey = model.rows()[1].toMap()[u"key"_s].toString();
    QQuickItem* second = calendartest::findItem(root, u"deckRow-"_s + secondKey);
    realwindow::desktop().moveTo(scene.onScreen(second, QPointF(second->width() * 0.4, second->height() / 2)));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.hover() == secondKey; }));
    QQuickItem* hide = calendartest::findItem(second, u"deckAction"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return hide->isVisible(); }));
    laidOut(hide);
    EXPECT_EQ(model.rows()[1].toMap()[u"action"_s], u"Hide"_s);
    realwindow::desktop().click(deckMiddle(scene, hide));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.visible().size() == 2; })) << "Hide puts the row away";
    EXPECT_EQ(DeckHiddenList(defaults).hiddenAt(QDateTime::currentDateTimeUtc()), QSet<QString>{u"watch-2"_s});
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"deck-window-list"_s)));
}

TEST_F(DeckWindow, OnePulsingDotDrawsAtMostSixteenFramesASecondAndNoDotNone) {
    LiveDeckModel pulsing(defaults);
    pulsing.setRows({windowRow(u"agent-1"_s, Kind::work()), windowRow(u"result-2"_s, Kind::back())});
    realwindow::RealView scene(deckScene, QSize(404, 120), u"Live deck pulsing"_s,
                               [&](QQuickItem& root) { handDeck(root, pulsing); });
    // The deck's list comes in as it opens, a frame later on a busy machine.
    QQuickItem* row = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        row = calendartest::findItem(scene.view()->contentItem(), u"deckRowPulse"_s);
        return row && row->isVisible();
    })) << "the working row shows its dot";
    const auto* ticker = qobject_cast<MiniOrbTicker*>(calendartest::findItem(row, u"pulseTicker"_s));
    ASSERT_TRUE(ticker);
    const DotTimes dotTimes(*scene.view(), *ticker);
    realwindow::desktop().moveTo(scene.onScreen(scene.view()->contentItem(), QPointF(-20, -20)));
    EXPECT_TRUE(scene.keepsDrawing(10)) << "the dot pulses";
    // The deck opens with its list folding in and its stages fading in, a
    // frame for every step, which a busy machine draws out past the ten
    // frames above; the frames counted are the dot's once they have ended.
    ASSERT_TRUE(testsupport::runUntil([] { return !testsupport::animationsRun(); })) << "the deck has opened";
    const qsizetype from = dotTimes.size();
    std::optional<qsizetype> frames;
    ASSERT_TRUE(testsupport::runUntil([&] { return (frames = dotTimes.within(from, 2)).has_value(); }))
        << "the dot's clock went on for 2 s";
    std::cout << "[ figure ] live deck, one pulsing dot: " << *frames << " frames in 2 s of its clock\n";
    EXPECT_LE(*frames, 2 * 16) << "at most 16 frames a second";

    // The same deck under reduce motion, and a deck without a dot.
    WindowEnvironment::of(scene.view())->setReduceMotion(true);
    ASSERT_TRUE(scene.settle());
    const QList<qint64> reduced = scene.watch(2s);
    std::cout << "[ figure ] live deck under reduce motion: " << reduced.size() << " frames in 2 s\n";
    EXPECT_EQ(reduced.size(), 0);
    WindowEnvironment::of(scene.view())->setReduceMotion(false);
    pulsing.setRows({windowRow(u"watch-1"_s, Kind::ended(true)), windowRow(u"result-2"_s, Kind::back())});
    ASSERT_TRUE(scene.settle());
    const QList<qint64> still = scene.watch(2s);
    std::cout << "[ figure ] live deck without a dot: " << still.size() << " frames in 2 s\n";
    EXPECT_EQ(still.size(), 0);
}

// The list folds in on the canvas spring: its opacity (which its shift
// follows) cannot pass 1, so the spring's overshoot and its tail are never
// drawn. Every frame swapped while it folds in moves the list by at least
// half a step of its opacity, and the window draws none once it stands
// whole.
TEST_F(DeckWindow, TheListFoldingInDrawsNoFrameThatChangesNothing) {
    LiveDeckModel model(defaults);
    model.setFolded(true);
    // No running work: no dot pulses, and the fold is all that moves.
    model.setRows({windowRow(u"watch-1"_s, Kind::ended(true)), windowRow(u"result-2"_s, Kind::back())});
    realwindow::RealView scene(deckScene, QSize(404, 120), u"Live deck folding"_s,
                               [&](QQuickItem& root) { handDeck(root, model); });
    ASSERT_EQ(scene.view()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    realwindow::desktop().moveTo(scene.onScreen(scene.view()->contentItem(), QPointF(-20, -20)));
    ASSERT_TRUE(scene.settle());
    QQuickItem* list = calendartest::findItem(scene.view()->contentItem(), u"deckList"_s);
    ASSERT_TRUE(list);

    // The list's opacity as each frame carries it, read once the frame's
    // animations have stepped.
    QList<double> carried;
    QObject::connect(scene.view(), &QQuickWindow::afterAnimating, list,
                     [&] { carried.append(std::clamp(list->opacity(), 0.0, 1.0)); });
    const qsizetype before = scene.frames().size();
    model.unfold();
    ASSERT_TRUE(testsupport::runUntil([&] { return list->opacity() == 1 && !testsupport::animationsRun(); }));
    ASSERT_TRUE(scene.settle());
    const QList<qint64> frames = scene.frames().mid(before);
    const QList<qint64> after = scene.watch(500ms);
    EXPECT_TRUE(after.isEmpty()) << after.size() << " frames drawn once the list stood whole";

    // From the first step the list shows (the pill goes at once, before
    // the spring has moved) to the one that draws it whole; Qt's render
    // loop draws one more frame once the last animation has ended.
    const qsizetype shown =
        std::find_if(carried.cbegin(), carried.cend(), [](double opacity) { return opacity > 0; }) - carried.cbegin();
    const qsizetype whole = carried.indexOf(1.0);
    ASSERT_GE(whole, shown);
    int unchanged = 0;
    for (qsizetype index = std::max<qsizetype>(shown, 1); index <= whole; ++index) {
        unchanged += std::abs(carried[index] - carried[index - 1]) < 0.5 / 255;
    }
    const int springFrames = int(std::ceil(DeckLooks::fold().durationMs / (1000.0 / 60)));
    std::cout << "[ figure ] live deck folding in: " << frames.size() << " frames swapped, " << whole - shown + 1
              << " of them while the spring moved, " << unchanged << " changing nothing, " << carried.size() - 1 - whole
              << " after it stood whole; the spring runs " << DeckLooks::fold().durationMs << " ms (" << springFrames
              << " frames at 60 a second)\n";
    EXPECT_EQ(unchanged, 0) << "frames drawn that change nothing";
    EXPECT_LE(carried.size() - 1 - whole, 1) << "frames drawn after the list stood whole";
    // The pill's going, the spring's steps and the loop's last frame.
    EXPECT_LE(frames.size(), springFrames + 2);
    EXPECT_EQ(carried.last(), 1) << "the list ends whole";
}

// A click on the pill leaves the pointer where the list's first row comes:
// the row does not offer its Stop in place of the worker's name until the
// pointer moves, as the pointer has not come to it.
TEST_F(DeckWindow, TheRowThatUnfoldsUnderTheClickWaitsForThePointerToMove) {
    LiveDeckModel model(defaults);
    LiveDeck::Row working = windowRow(u"agent-1"_s, Kind::work());
    working.canStop = true;
    model.setFolded(true);
    model.setRows({working, windowRow(u"result-2"_s, Kind::back())});
    realwindow::RealView scene(deckScene, QSize(404, 160), u"Live deck under the pointer"_s,
                               [&](QQuickItem& root) { handDeck(root, model); });
    QQuickItem* root = scene.view()->contentItem();
    QPoint clicked;
    ASSERT_NO_FATAL_FAILURE(unfoldByClick(scene, model, clicked));
    const QString firstKey = model.rows()[0].toMap()[u"key"_s].toString();
    QQuickItem* first = calendartest::findItem(root, u"deckRow-"_s + firstKey);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->contains(first->mapFromScene(scene.view()->mapFromGlobal(clicked).toPointF())))
        << "the first row comes under the pointer";
    // The time labels tick on: the deck at rest but for its dot.
    ASSERT_TRUE(testsupport::runUntil([] { return !testsupport::animationsRun(); }));
    EXPECT_TRUE(scene.keepsDrawing(2)) << "the dot pulses";
    EXPECT_TRUE(model.hover().isEmpty()) << "hovered before the pointer moved";
    EXPECT_FALSE(calendartest::findItem(first, u"deckAction"_s)->isVisible());
    EXPECT_TRUE(calendartest::findItem(first, u"deckWho"_s)->isVisible());
    EXPECT_TRUE(scene.screen().save(
        testsupport::artefactPath(u"helvaneui-activity"_s, u"deck-window-unfolded-under-pointer"_s)));

    realwindow::desktop().moveTo(clicked + QPoint(4, 0));
    ASSERT_TRUE(testsupport::runUntil([&] { return model.hover() == firstKey; })) << "the pointer moved on the row";
    ASSERT_TRUE(testsupport::runUntil([&] { return calendartest::findItem(first, u"deckAction"_s)->isVisible(); }));
}
