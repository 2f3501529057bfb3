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

#include "HelvaneUI/shell/OrbGlide.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <mutex>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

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

    // Where the orb stands at each frame the window draws.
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
    window.watch(200ms);
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"home-orb-talk"_s)));
    scene.store().setTalking(false);
    ASSERT_TRUE(testsupport::runUntil(standsOnItsSlot));
    EXPECT_LT((centreOf(button) - resting).manhattanLength(), 0.5);
    EXPECT_EQ(orbs(), QList<QQuickItem*>{orb.data()});
}
