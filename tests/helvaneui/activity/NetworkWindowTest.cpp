// The network diagram as the app shows it, in a real window under openbox
// drawn by OpenGL in the threaded render loop: a helper wire's curve drawn
// smooth (partly covered pixels, no stair steps), at most 31 frames a
// second while a recent talk's dot runs, and no frame at all once the last
// talk is 600 s old on the manual clock and no helper is shown.

#include "RealWindow.h"

#include "HelvaneUI/activity/AgentNetworkModel.h"
#include "HelvaneUI/activity/NetworkDiagram.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <iostream>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

AgentNetwork talking(const QDateTime& now, qint64 secondsAgo, int helpers, bool withMe) {
    AgentNetwork network;
    network.people = {{u"ada"_s, u"Ada"_s, withMe, ProviderKind::claude, std::nullopt},
                      {u"ben"_s, u"Ben"_s, false, ProviderKind::codex, u"Reviewing"_s}};
    for (int index = 0; index < helpers; ++index) {
        network.helpers.append({u"helper-%1"_s.arg(index), std::nullopt, u"Codex"_s, u"Helper %1"_s.arg(index), now});
    }
    network.links = {
        {u"l1"_s, u"ben"_s, u"ada"_s, u"ask"_s, u"Can you take the migration?"_s, now.addSecs(-secondsAgo)}};
    return network;
}

const QByteArray card = R"(AgentNetworkView { objectName: "network"; x: 12; y: 12; width: 420 })";

void hand(QQuickItem& root, AgentNetworkModel& model) {
    root.findChild<QObject*>(u"network"_s)->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&model)));
}

}  // namespace

TEST(NetworkWindow, SmoothWiresAndAtMostThirtyOneFramesASecondWhileATalkIsRecent) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    AgentNetworkModel model;
    model.setNetwork(talking(QDateTime::currentDateTimeUtc(), 20, 2, true));
    realwindow::RealView scene(card, QSize(444, 340), u"Network diagram"_s,
                               [&](QQuickItem& root) { hand(root, model); });
    ASSERT_EQ(scene.view()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    ASSERT_TRUE(testsupport::runUntil([&] { return model.animates() && model.dots().size() == 3; }));
    EXPECT_TRUE(scene.keepsDrawing(10)) << "the dots run";
    const QList<qint64> frames = scene.watch(2s);
    std::cout << "[ figure ] network diagram, a recent talk and two helpers: " << frames.size() << " frames in 2 s\n";
    EXPECT_LE(frames.size(), 2 * 31) << "at most 31 frames a second";

    // The first helper's wire, a curve from the user's AI down and left:
    // its middle crosses rows at partly covered pixels.
    const QImage picture = scene.screen();
    EXPECT_TRUE(picture.save(testsupport::artefactPath(u"helvaneui-activity"_s, u"network-window"_s)));
    auto* area = qobject_cast<QQuickItem*>(scene.find("networkArea"));
    ASSERT_TRUE(area);
    const double meX = networkdiagram::columnX(0, 2, model.width());
    const networkdiagram::Cubic wire =
        networkdiagram::helperWire(meX, networkdiagram::helperX(0, 2, meX, model.width()));
    const QPoint middle = scene.onScreen(area, wire.at(0.5));
    const int background = scene.view()->color().red();
    EXPECT_GE(realwindow::partlyCovered(picture, QRect(middle - QPoint(6, 4), QSize(13, 9)), background), 4)
        << "stair steps on the helper wire";
}

TEST(NetworkWindow, NoFrameOnceTheLastTalkIsSixHundredSecondsOldWithoutHelpers) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    AgentNetworkModel model;
    // Helpers in the record but no user: none is shown and none moves.
    model.setNetwork(talking(clock.now(), 590, 3, false));
    realwindow::RealView scene(card, QSize(444, 340), u"Network diagram at rest"_s,
                               [&](QQuickItem& root) { hand(root, model); });
    QObject* ticker = scene.find("networkTicker");
    ASSERT_TRUE(ticker);
    ASSERT_TRUE(testsupport::runUntil([&] { return ticker->property("live").toBool(); }))
        << "a talk 590 s old still runs its dot";
    EXPECT_EQ(model.dots().size(), 1);
    clock.advance(11s);
    ASSERT_TRUE(testsupport::runUntil([&] { return !ticker->property("live").toBool(); }))
        << "the ticks end once the talk is 600 s old";
    EXPECT_TRUE(model.dots().isEmpty());
    ASSERT_TRUE(scene.settle());
    const QList<qint64> still = scene.watch(2s);
    std::cout << "[ figure ] network diagram at rest: " << still.size() << " frames in 2 s\n";
    EXPECT_EQ(still.size(), 0);
    EXPECT_TRUE(scene.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"network-window-rest"_s)));
}
