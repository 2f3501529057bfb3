// The home's one orb in a real window on the test's own X server under
// openbox, drawn by OpenGL in the threaded render loop with the animations
// running: a question asked on the resting home glides the orb from its
// place at rest onto its place beside the answer, frame by frame, never
// cut from one to the other; putting the answer away glides it back, and
// talk takes it onto the stage and gives it back. It is one and the same
// orb all the way, and no other orb is drawn.

#include "HomeFixture.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "HelvaneUI/foundation/UpdateInfo.h"
#include "HelvaneUI/shell/OrbGlide.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameStepTiming.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QPointF centreOf(QQuickItem* item) {
    return homefixture::sceneRect(item).center();
}

// How far along the way from `from` to `to` a point lies.
double along(QPointF from, QPointF to, QPointF at) {
    const QPointF way = to - from;
    return QPointF::dotProduct(at - from, way) / QPointF::dotProduct(way, way);
}

}  // namespace

TEST(HomeOrbWindow, TheOneOrbGlidesIntoTheAnswerAndBack) {
    HomeScene scene;
    homefixture::converse(scene);
    scene.change([&](ShellActions& a) { a.canvasSince = scene.clock().now(); });
    realwindow::RealView window(
        R"(
HomePage { objectName: "page"; x: 16; y: 16; width: parent.width - 32; height: parent.height - 32 })",
        QSize(int(homefixture::width), int(homefixture::height)), u"Home orb"_s, [&](QQuickItem& root) {
            root.findChild<QObject*>(u"page"_s)->setProperty("model", QVariant::fromValue(&scene.shell()));
        });
    QQuickItem* root = window.view()->contentItem();
    QObject* page = window.find("page");
    auto* glide = page->findChild<OrbGlide*>();
    ASSERT_TRUE(glide);
    const auto state = [&] { return page->property("content").value<QObject*>()->property("state").toString(); };
    const auto orbs = [&] {
        QList<QQuickItem*> all = drawnItemsNamed(root, u"homeOrb"_s);
        for (const char* other : {"assistantHomeOrb", "talkOrb"}) {
            all << drawnItemsNamed(root, QString::fromLatin1(other));
        }
        return all;
    };
    QQuickItem* button = drawnItemsNamed(root, u"homeOrbButton"_s).value(0);
    ASSERT_TRUE(button);
    const QPointer<QQuickItem> orb = orbs().value(0);
    const auto standsOnItsSlot = [&] {
        return !glide->gliding() && glide->slotItem() &&
               (centreOf(button) - centreOf(glide->slotItem())).manhattanLength() < 0.5;
    };
    ASSERT_EQ(state(), u"idle"_s);
    ASSERT_TRUE(testsupport::runUntil(standsOnItsSlot));
    const QPointF resting = centreOf(button);

    // Where the orb stands at each frame the window draws. The glide moves
    // on by one frame's time at each frame, so how many frames show it on
    // its way is the glide's doing, not the machine's speed.
    std::optional<testsupport::FrameStepTiming> frameSteps(std::in_place);
    std::mutex mutex;
    QList<QPointF> drawn;
    QImage midway;
    const QMetaObject::Connection recorder =
        QObject::connect(window.view(), &QQuickWindow::afterAnimating, button, [&] {
            const std::lock_guard lock(mutex);
            drawn << centreOf(button);
        });

    scene.pass(1);
    scene.say(u"Can the crew come in at nine?"_s);
    ASSERT_EQ(state(), u"answer"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return glide->gliding(); }));
    ASSERT_TRUE(testsupport::runUntil([&] {
        if (midway.isNull() && glide->progress() > 0.3) {
            midway = window.screen();
        }
        return standsOnItsSlot();
    }));
    QObject::disconnect(recorder);
    frameSteps.reset();
    const QPointF answered = centreOf(button);
    EXPECT_GT(QLineF(resting, answered).length(), 40) << "the answer's place is elsewhere";
    EXPECT_EQ(glide->slotItem()->objectName(), u"assistantOrbSlot"_s);
    EXPECT_EQ(orbs(), QList<QQuickItem*>{orb.data()}) << "one and the same orb, and no other";
    EXPECT_TRUE(midway.save(testsupport::artefactPath(u"helvaneui-shell"_s, u"home-orb-glide-midway"_s)));
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"home-orb-glide-answered"_s)));

    int between = 0;
    for (const QPointF at : std::as_const(drawn)) {
        const double t = along(resting, answered, at);
        between += t > 0.1 && t < 0.9 ? 1 : 0;
    }
    EXPECT_GE(between, 2) << "drawn on its way, not cut from one place to the other (" << drawn.size() << " frames)";

    // Put away, the answer gives the orb back to the resting home.
    scene.change([&](ShellActions& a) { a.canvasSince = scene.clock().now(); });
    ASSERT_EQ(state(), u"idle"_s);
    ASSERT_TRUE(testsupport::runUntil([&] { return glide->gliding(); }));
    ASSERT_TRUE(testsupport::runUntil(standsOnItsSlot));
    EXPECT_LT((centreOf(button) - resting).manhattanLength(), 0.5);

    // Talk takes it onto the stage and gives it back.
    scene.store().setTalking(true);
    ASSERT_EQ(state(), u"talk"_s);
    ASSERT_TRUE(testsupport::runUntil(standsOnItsSlot));
    EXPECT_EQ(glide->slotItem()->objectName(), u"talkOrbSlot"_s);
    EXPECT_DOUBLE_EQ(glide->scale(), 1.25);
    ASSERT_TRUE(window.settle());
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"home-orb-talk"_s)));
    scene.store().setTalking(false);
    ASSERT_TRUE(testsupport::runUntil(standsOnItsSlot));
    EXPECT_LT((centreOf(button) - resting).manhattanLength(), 0.5);
    EXPECT_EQ(orbs(), QList<QQuickItem*>{orb.data()});
}

namespace {

// Until the window has swapped two more frames, so what the test reads of
// the items is on screen.
void awaitOrbFrames(realwindow::RealView& view) {
    const qsizetype drawnFrames = view.frames().size();
    ASSERT_TRUE(testsupport::runUntil([&] {
        view.view()->update();
        return view.frames().size() >= drawnFrames + 2;
    }));
}

// The screen once a part of it has stopped changing from one frame to the
// next (the update line's title rolls in when it comes).
QImage settledScreen(realwindow::RealView& view, QRect area);

// The pixels of a part of the screen that differ between two pictures.
int changedPixels(const QImage& one, const QImage& other, QRect area) {
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            changed += nearColour(one.pixelColor(x, y), other.pixelColor(x, y), 6) ? 0 : 1;
        }
    }
    return changed;
}

QImage settledScreen(realwindow::RealView& view, QRect area) {
    QImage last = view.screen();
    QImage now;
    EXPECT_TRUE(testsupport::runUntil([&] {
        awaitOrbFrames(view);
        now = view.screen();
        const bool still = changedPixels(last, now, area) == 0;
        last = now;
        return still;
    }));
    return now;
}

}  // namespace

// The answer placed below the orb scrolls the orb with it: scrolled up, the
// orb goes out of sight at the scroll's top edge with the rest of the
// answer, and never covers the update line above; put away, it glides back
// whole onto the resting home.
TEST(HomeOrbWindow, TheOrbIsCutWhereItsScrolledAnswerIs) {
    HomeScene scene;
    homefixture::converse(scene);
    const QString plan = scene.say(u"What is the plan for Thursday?"_s);
    QStringList steps;
    for (int hour = 9; hour <= 17; ++hour) {
        steps << u"At %1:00 the crew moves on to the next room and sets it up for the guests."_s.arg(hour);
    }
    scene.answer(steps.join(u"\n\n"_s), plan);
    scene.pass(1);
    UpdateInfo update;
    update.version = u"2.4.0"_s;
    scene.change([&](ShellActions& a) {
        a.canvasView = homefixture::canvas(scene.clock().now(), u"below"_s);
        a.update = update;
    });
    realwindow::RealView window(
        R"(
HomePage { objectName: "page"; x: 16; y: 16; width: parent.width - 32; height: parent.height - 32 })",
        QSize(int(homefixture::width), 380), u"Home orb scrolled"_s, [&](QQuickItem& root) {
            root.findChild<QObject*>(u"page"_s)->setProperty("model", QVariant::fromValue(&scene.shell()));
        });
    QQuickItem* root = window.view()->contentItem();
    QObject* page = window.find("page");
    auto* glide = page->findChild<OrbGlide*>();
    ASSERT_TRUE(glide);
    ASSERT_EQ(page->property("content").value<QObject*>()->property("state").toString(), u"answer"_s);
    QQuickItem* button = drawnItemsNamed(root, u"homeOrbButton"_s).value(0);
    QQuickItem* cut = drawnItemsNamed(root, u"homeOrbClip"_s).value(0);
    ASSERT_TRUE(button && cut);
    QQuickItem* scroll = nullptr;
    QQuickItem* updateLine = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        for (QQuickItem* item : drawnItemsNamed(root, u"answerScroll"_s)) {
            scroll = item->isVisible() ? item : scroll;
        }
        updateLine = drawnItemsNamed(root, u"homeUpdateLine"_s).value(0);
        // Laid out under the update line, and the orb on its slot.
        return scroll && updateLine && updateLine->isVisible() &&
               homefixture::sceneRect(scroll).top() >= homefixture::sceneRect(updateLine).bottom() &&
               !glide->gliding() && glide->slotItem() && glide->slotItem()->objectName() == u"assistantOrbSlot"_s &&
               (centreOf(button) - centreOf(glide->slotItem())).manhattanLength() < 0.5;
    }));
    ASSERT_GT(scroll->property("contentHeight").toDouble(), scroll->height() + 120) << "the answer scrolls";
    const QRectF scrollArea = homefixture::sceneRect(scroll);
    ASSERT_GT(scrollArea.top(), homefixture::sceneRect(updateLine).bottom() - 1) << "the update line stands above";

    // Scrolled until the orb's centre is 12 points above the scroll's top.
    const double slotCentre = centreOf(glide->slotItem()).y();
    scroll->setProperty("contentY", slotCentre - scrollArea.top() + 12);
    ASSERT_TRUE(testsupport::runUntil([&] { return std::abs(centreOf(button).y() - (scrollArea.top() - 12)) < 0.5; }));
    awaitOrbFrames(window);
    const QRectF orbArea = homefixture::sceneRect(button);
    ASSERT_LT(orbArea.top(), scrollArea.top() - 20) << "the orb's frame reaches over the scroll's top";
    const QRectF shown = homefixture::sceneRect(cut).intersected(orbArea);
    EXPECT_GE(shown.top(), scrollArea.top() - 0.5) << "nothing of the orb shows above the scroll";
    EXPECT_GT(shown.height(), 0) << "its lower part still shows in the scroll";

    // On screen: above the scroll's top, the orb's frame shows what the
    // page shows without the orb.
    const QPoint topLeft = window.onScreen(root, orbArea.topLeft());
    const QRect above(topLeft, window.onScreen(root, QPointF(orbArea.right(), scrollArea.top() - 1)));
    const QImage scrolled = settledScreen(window, above);
    EXPECT_TRUE(scrolled.save(testsupport::artefactPath(u"helvaneui-shell"_s, u"home-orb-scrolled"_s)));
    button->setOpacity(0);
    const QImage without = settledScreen(window, above);
    EXPECT_EQ(changedPixels(scrolled, without, above), 0) << "the orb is drawn over the update line";
    EXPECT_GT(changedPixels(scrolled, without, QRect(above.left(), above.bottom() + 2, above.width(), 10)), 0)
        << "the orb shows under the scroll's top";
    button->setOpacity(1);

    // Put away, it glides back to the resting home, whole again.
    scene.change([&](ShellActions& a) { a.canvasSince = scene.clock().now(); });
    ASSERT_TRUE(testsupport::runUntil([&] { return glide->gliding(); }));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return !glide->gliding() && glide->slotItem() &&
               (centreOf(button) - centreOf(glide->slotItem())).manhattanLength() < 0.5;
    }));
    const QRectF rested = homefixture::sceneRect(button);
    EXPECT_TRUE(homefixture::sceneRect(cut).contains(rested)) << "the resting orb is cut nowhere";
    awaitOrbFrames(window);
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"home-orb-scrolled-put-away"_s)));
}
