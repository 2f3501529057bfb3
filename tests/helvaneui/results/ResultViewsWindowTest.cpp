// The charts, the comparison, the graph and the technical details as a user
// sees them: a real window on the test's own X server under a window
// manager (openbox), drawn by Qt Quick's OpenGL renderer on its render
// thread with animations on the real clock, pressed and dragged at through
// the X server's test extension. A picture of the screen is kept.

#include "Desktop.h"
#include "ResultGallery.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"
#include "HelvaneUI/results/ResultPayloadValue.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/QmlLoading.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace {

using resultgallery::named;
using resultgallery::spokenValue;

// Pixels of an area whose grey lies strictly between two colours' greys: a
// curve or corner drawn smoothly leaves partly covered pixels along it; one
// drawn without smoothing leaves none.
int partlyCovered(const QImage& picture, QRect area, const QColor& a, const QColor& b) {
    const int low = std::min(a.green(), b.green()) + 4;
    const int high = std::max(a.green(), b.green()) - 4;
    int partly = 0;
    const QRect inside = area.normalized().intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int grey = picture.pixelColor(x, y).green();
            partly += grey > low && grey < high;
        }
    }
    return partly;
}

class ResultViewsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), u"xcb"_s);
        ASSERT_EQ(desktop.startWindowManager(), QString());
        ASSERT_TRUE(Fonts::loadBundledFamily().ok());
    }

    QPoint onScreen(QQuickItem* item, QPointF at) const { return view->mapToGlobal(item->mapToScene(at).toPoint()); }
    QRect placeOf(QQuickItem* item) const { return QRect(onScreen(item, QPointF(0, 0)), item->size().toSize()); }
    // Waits until the window is at rest and has drawn its last change.
    bool settle() { return resultgallery::settle(*view); }

    walk::Desktop desktop;
    std::unique_ptr<QQmlEngine> engine = testsupport::makeQmlEngine();
    std::unique_ptr<QQuickView> view;
    // The scene, gone before the window.
    std::unique_ptr<QObject> root;
    int frames = 0;
};

TEST_F(ResultViewsWindow, DrawSmoothlyFollowTheHandAndStayStill) {
    view = std::make_unique<QQuickView>(engine.get(), nullptr);
    view->setTitle(u"Result views"_s);
    view->resize(resultgallery::width, resultgallery::height);
    view->setColor(Qt::black);
    WindowEnvironment::of(view.get())->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport HelvaneUI\nItem {\n" + resultgallery::viewItems() + "\n}\n", QUrl());
    root.reset(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* scene = qobject_cast<QQuickItem*>(root.get());
    scene->setParentItem(view->contentItem());
    scene->setSize(QSizeF(resultgallery::width, resultgallery::height));
    resultgallery::fillViews(scene);
    QObject::connect(view.get(), &QQuickWindow::frameSwapped, view.get(), [this] { ++frames; });
    view->show();
    ASSERT_TRUE(testsupport::runUntil([&] { return !desktop.windowPlace(view->title()).isEmpty() && frames > 0; }));
    ASSERT_TRUE(view->rendererInterface());
    EXPECT_EQ(view->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    ASSERT_TRUE(settle());

    const QImage screen = desktop.picture();
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen.save(testsupport::artefactPath(u"helvaneui-results-window"_s, u"views"_s)));
    const Palette palette = WindowEnvironment::of(view.get())->palette();
    const QColor grey(169, 169, 177);
    // A bar's rounded top corner, the line falling from Friday to Saturday
    // and a curve of the graph are drawn smoothly.
    QQuickItem* bar = named(named(scene, u"chartBars"_s), u"chartBar0"_s);
    ASSERT_TRUE(bar);
    EXPECT_GE(partlyCovered(screen, QRect(placeOf(bar).topLeft(), QSize(4, 4)), palette.background, grey), 2)
        << "the bar's corner";
    QQuickItem* lines = named(scene, u"chartLines"_s);
    QList<QQuickItem*> dots;
    for (QQuickItem* item : resultgallery::itemsUnder(lines)) {
        if (item->objectName() == u"chartDot"_s) {
            dots << item;
        }
    }
    ASSERT_EQ(dots.size(), 6);
    const QPoint friday = placeOf(dots[3]).center();
    const QPoint saturday = placeOf(dots[4]).center();
    EXPECT_GE(partlyCovered(screen, QRect(friday + QPoint(6, 6), saturday - QPoint(6, 6)), palette.background, grey),
              10)
        << "the line";
    QQuickItem* graph = named(scene, u"graph"_s);
    QQuickItem* claude = named(graph, u"graphCard0"_s);
    QQuickItem* qa = named(graph, u"graphCard2"_s);
    ASSERT_TRUE(claude && qa);
    const QRect between(placeOf(claude).topRight() + QPoint(2, 0), placeOf(qa).bottomLeft() - QPoint(2, 0));
    EXPECT_GE(partlyCovered(screen, between, palette.surface, QColor(74, 74, 80)), 4) << "the graph's edge";

    // A press and a drag across the comparison move the split; past either
    // edge it stops at 0 or 1.
    QQuickItem* comparison = named(scene, u"beforeAfter"_s);
    QQuickItem* area = named(comparison, u"beforeAfterArea"_s);
    QQuickItem* clip = named(comparison, u"beforeClip"_s);
    const double width = area->width();
    const auto along = [&](double x) { return onScreen(area, QPointF(x, area->height() / 2)); };
    desktop.press(along(width / 4));
    EXPECT_TRUE(
        testsupport::runUntil([&] { return std::abs(comparison->property("split").toDouble() - 0.25) < 0.01; }));
    desktop.moveTo(along(width * 3 / 4));
    EXPECT_TRUE(
        testsupport::runUntil([&] { return std::abs(comparison->property("split").toDouble() - 0.75) < 0.01; }));
    EXPECT_NEAR(clip->width(), width * 0.75, 2);
    EXPECT_EQ(spokenValue(area), u"%1 percent before"_s.arg(qint64(comparison->property("split").toDouble() * 100)));
    desktop.moveTo(along(width + 60));
    EXPECT_TRUE(testsupport::runUntil([&] { return comparison->property("split").toDouble() == 1; }));
    EXPECT_EQ(spokenValue(area), u"100 percent before"_s);
    desktop.moveTo(along(-60));
    EXPECT_TRUE(testsupport::runUntil([&] { return comparison->property("split").toDouble() == 0; }));
    EXPECT_EQ(spokenValue(area), u"0 percent before"_s);
    desktop.release();
    EXPECT_EQ(clip->width(), 0);

    // "Show as table" and "Technical details" open on a click and close on
    // the next; the chevron turns down on its spring and back.
    QQuickItem* chart = named(scene, u"chartBars"_s);
    QQuickItem* toggle = named(chart, u"chartTableToggle"_s);
    desktop.click(placeOf(toggle).center());
    EXPECT_TRUE(testsupport::runUntil([&] { return chart->property("showTable").toBool(); }));
    EXPECT_EQ(toggle->property("text").toString(), u"Hide table"_s);
    ASSERT_TRUE(settle());
    desktop.click(placeOf(toggle).center());
    EXPECT_TRUE(testsupport::runUntil([&] { return !chart->property("showTable").toBool(); }));
    // The column below lays out again before the next frame.
    ASSERT_TRUE(settle());
    QQuickItem* details = named(scene, u"diagnosticsClosed"_s);
    QQuickItem* chevron = named(details, u"diagnosticsChevron"_s);
    QQuickItem* panel = named(details, u"diagnosticsPanel"_s);
    desktop.click(placeOf(named(details, u"diagnosticsToggle"_s)).center());
    EXPECT_TRUE(testsupport::runUntil([&] { return panel->isVisible(); }));
    EXPECT_TRUE(testsupport::runUntil([&] { return chevron->rotation() == 90; })) << chevron->rotation();
    ASSERT_TRUE(settle());
    desktop.click(placeOf(named(details, u"diagnosticsToggle"_s)).center());
    EXPECT_TRUE(testsupport::runUntil([&] { return !panel->isVisible() && chevron->rotation() == 0; }));

    // Nothing redraws while nothing changes.
    ASSERT_TRUE(settle());
    const int still = frames;
    testsupport::runUntil([&] { return frames != still; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(frames - still, 0) << "frames drawn while nothing changed";

    // A log of 10,000 lines opens and is on screen within a tenth of a second.
    QStringList log;
    for (int i = 0; i < 10000; ++i) {
        log << u"tool.completed name=step-%1 exit=0 duration=%2s"_s.arg(i).arg(i % 60);
    }
    details->setProperty("payload", QVariant::fromValue(ResultPayloadValue({DiagnosticsData(log, true)})));
    ASSERT_TRUE(settle());
    const int before = frames;
    QElapsedTimer opening;
    opening.start();
    details->setProperty("open", true);
    ASSERT_TRUE(testsupport::runUntil([&] { return frames > before; })) << "no frame since opening";
    const qint64 elapsed = opening.elapsed();
    std::cout << "the 10,000-line log was on screen after " << elapsed << " ms\n";
    EXPECT_LT(elapsed, 100);
    EXPECT_TRUE(panel->isVisible());
    root.reset();
}

}  // namespace
