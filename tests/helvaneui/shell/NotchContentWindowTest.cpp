// The notch's mode surface in the real notch panel window, as a host
// shows it: the test's own X server under openbox, drawn by OpenGL with
// the animations running. The demo cycles all ten modes over the sample
// catalogue, the sample workspace and a scripted store, keeping a picture
// of each, and real pointer clicks on "Approve plan", "Open secure action"
// and a transport button reach the host's callbacks once each.

#include "NotchScene.h"
#include "OffscreenWindow.h"
#include "RealWindow.h"

#include "Platform/app/NotchPanelWindow.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FrameCount.h"
#include "support/QmlLoading.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize notchPanelSize(480, 360);

class NotchContentWindow : public ::testing::Test {
protected:
    void SetUp() override {
        realwindow::desktop();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        frame = QRectF(screen.center().x() - notchPanelSize.width() / 2, screen.top(), notchPanelSize.width(),
                       notchPanelSize.height());
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport HelvaneUI\nNotchContent {}\n", QUrl(u"qrc:/test/NotchDemo.qml"_s));
        content.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"model"_s, QVariant::fromValue(&model())}})));
        ASSERT_TRUE(content) << component.errorString().toStdString();
        content->setParentItem(panel.panelItem());
        panel.setPanelFrame(frame);
        panel.present();
        ASSERT_TRUE(testsupport::runUntil([&] { return panel.isExposed(); }));
    }

    void TearDown() override { content.reset(); }

    // The one model the demo moves from mode to mode.
    NotchContentModel& model() { return notches.model(NotchMode::idle); }

    // Shows a mode and waits until its panel rests at its height.
    void show(NotchMode mode) {
        model().setMode(mode);
        QQuickItem* body = drawnItemsNamed(content.get(), u"notchPanel"_s).value(0);
        ASSERT_TRUE(body);
        ASSERT_TRUE(testsupport::runUntil([&] {
            // The old mode's content has faded out and the new one in.
            int shown = 0;
            for (QQuickItem* loader : drawnItemsNamed(content.get(), u"modeContent"_s)) {
                if (loader->property("active").toBool()) {
                    shown += loader->opacity() == 1 ? 1 : 2;
                }
            }
            return shown == 1 && body->width() == notchmode::size(mode).width() &&
                   body->height() == content->property("panelHeight").toDouble() && body->height() > 20;
        }));
        // Two frames drawn after it settled.
        ASSERT_TRUE(testsupport::drawFrames(panel, 2));
    }

    QQuickItem* item(const QString& name) const { return drawnItemsNamed(content.get(), name).value(0); }
    QPoint centreOf(QQuickItem* of) const {
        return of->mapToGlobal(QPointF(of->width() / 2, of->height() / 2)).toPoint();
    }
    qsizetype callsOf(const QString& call) const { return notches.calls().count(call); }

    NotchScene notches;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    platform::NotchPanelWindow panel{notchPanelSize};
    std::unique_ptr<QQuickItem> content;
    QRectF frame;
};

}  // namespace

TEST_F(NotchContentWindow, TheDemoCyclesEveryModeOverTheSamples) {
    for (NotchMode mode : notchmode::allCases()) {
        SCOPED_TRACE(notchmode::rawValue(mode).toStdString());
        show(mode);
        const QImage screen = realwindow::desktop().picture();
        EXPECT_TRUE(
            screen.copy(frame.toRect().adjusted(-20, 0, 20, 0))
                .save(testsupport::artefactPath(u"helvaneui-shell"_s, u"window-%1"_s.arg(notchmode::rawValue(mode)))));
        // The panel is drawn black at its top, under the notch.
        EXPECT_LT(qGray(screen.pixel(content->mapToGlobal(QPointF(4, 2)).toPoint())), 16);
    }
}

TEST_F(NotchContentWindow, ClicksReachTheHostOnceEach) {
    show(NotchMode::approval);
    realwindow::desktop().click(centreOf(item(u"approvePlan"_s)));
    ASSERT_TRUE(testsupport::runUntil([&] { return !notches.calls().isEmpty(); }));
    const PlanPreview plan = *notches.store().plan();
    testsupport::drainEvents();
    EXPECT_EQ(callsOf(u"approve %1 %2"_s.arg(plan.planId).arg(plan.revision)), 1);

    show(NotchMode::urgent);
    realwindow::desktop().click(centreOf(item(u"openSecureAction"_s)));
    ASSERT_TRUE(testsupport::runUntil([&] { return callsOf(u"secure"_s) > 0; }));

    show(NotchMode::media);
    realwindow::desktop().click(centreOf(item(u"transport-next"_s)));
    ASSERT_TRUE(testsupport::runUntil([&] { return callsOf(u"next"_s) > 0; }));
    testsupport::drainEvents();
    EXPECT_EQ(callsOf(u"secure"_s), 1);
    EXPECT_EQ(callsOf(u"next"_s), 1);
    EXPECT_EQ(notches.calls().size(), 3) << notches.calls().join(u", "_s).toStdString();
}
