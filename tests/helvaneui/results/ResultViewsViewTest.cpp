// The charts, the metric card, the before and after view, the graph and the
// technical details drawn offscreen: the sample results in the four looks
// under this run's renderer, and their few interactions.

#include "OffscreenWindow.h"
#include "ResultGallery.h"

#include "HelvaneUI/results/ResultPayloadValue.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/SteppedAnimations.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <QQuickItem>
#include <QRegularExpression>
#include <algorithm>
#include <iostream>
#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using resultgallery::named;
using resultgallery::spokenValue;
using Scheme = platform::DesktopAppearance::ColorScheme;

// One run of the render test. The name becomes both the end of the test's name and part of the
// picture's file name, so it has to be unique and hold only letters, digits or underscores, as
// GoogleTest demands.
struct ViewsLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class ResultViewsRender : public ::testing::TestWithParam<ViewsLook> {};

TEST_P(ResultViewsRender, DrawsEverySampleViewWithoutAWarning) {
    OffscreenWindow scene(resultgallery::viewItems(), resultgallery::width, resultgallery::height,
                          {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* root = scene.window()->contentItem();
    // The views exist before they get their sample data, so pending events run between filling
    // them and taking the picture; the sizes checked further down are read from that same state.
    resultgallery::fillViews(root);
    testsupport::drainEvents();
    const QImage image = scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        u"helvaneui-results"_s,
        u"views-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                             OffscreenWindow::drawsWithOpenGL() ? u"opengl"_s : u"software"_s))));
    // A column's bottom edge has to lie within the window, or the saved picture would cut its last
    // views off. A view of height 0 would fit as well, so each child's height is checked too.
    for (const char* column : {"galleryLeft", "galleryRight"}) {
        QQuickItem* views = named(root, QString::fromLatin1(column));
        ASSERT_TRUE(views);
        EXPECT_LE(views->y() + views->height(), resultgallery::height) << column << " fits the window";
        for (QQuickItem* view : views->childItems()) {
            EXPECT_GT(view->height(), 0) << view->objectName().toStdString();
        }
    }
    // The week's bars: six days with a value, the missing Wednesday named
    // in the footer, whose colour warns.
    QQuickItem* bars = named(root, u"chartBars"_s);
    int barCount = 0;
    // Adding a bool counts the matches. The prefix also fits an item named chartBarValue, which is
    // no bar and is left out; seven days less the missing one make 6.
    for (QQuickItem* item : resultgallery::itemsUnder(bars)) {
        barCount += item->objectName().startsWith(u"chartBar"_s) && item->objectName() != u"chartBarValue"_s;
    }
    EXPECT_EQ(barCount, 6);
    EXPECT_TRUE(named(bars, u"chartFooter"_s)->property("text").toString().endsWith(u" · no data: Wed"_s));
    EXPECT_EQ(named(bars, u"chartFooter"_s)->property("color").value<QColor>(), scene.environment()->palette().warning);
    // Heights fixed by the views: 150 and 60 for the block, 120 on the card,
    // 170 for the comparison.
    EXPECT_EQ(named(bars, u"chartPlot"_s)->height(), 150);
    // Several charts hold an item named chartPlot, so the lookup first finds the chart and then
    // searches under it. The same goes for the two diagnosticsPanel items below.
    EXPECT_EQ(named(named(root, u"chartCompact"_s), u"chartPlot"_s)->height(), 60);
    EXPECT_EQ(named(root, u"chartResultPlot"_s)->height(), 120);
    EXPECT_EQ(named(root, u"beforeAfterArea"_s)->height(), 170);
    // The table opened from the start lists all seven days.
    int tableRows = 0;
    for (QQuickItem* item : resultgallery::itemsUnder(named(root, u"chartLines"_s))) {
        tableRows += item->objectName() == u"chartTableRow"_s;
    }
    EXPECT_EQ(tableRows, 7);
    // The graph's four participants, with the panel of the technical details
    // near-black under both palettes.
    int cards = 0;
    for (QQuickItem* item : resultgallery::itemsUnder(named(root, u"graph"_s))) {
        // The pattern is anchored at both ends: graphCard0 counts, while a longer name that merely
        // begins with graphCard and a number does not.
        cards += QRegularExpression(u"^graphCard\\d+$"_s).match(item->objectName()).hasMatch();
    }
    EXPECT_EQ(cards, 4);
    EXPECT_EQ(named(named(root, u"diagnosticsOpen"_s), u"diagnosticsPanel"_s)->property("color").value<QColor>(),
              QColor(13, 13, 14));
    EXPECT_FALSE(named(named(root, u"diagnosticsClosed"_s), u"diagnosticsPanel"_s)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Looks, ResultViewsRender,
                         ::testing::Values(ViewsLook{"darkLive", Scheme::dark, false},
                                           ViewsLook{"darkStatic", Scheme::dark, true},
                                           ViewsLook{"lightLive", Scheme::light, false},
                                           ViewsLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hands the window a mouse event directly and returns once it is handled. The position is in
// window coordinates and stands in for the global one too. A move names no button of its own, as
// nothing changed, and reports a held button only through buttons; a release names the left button
// but passes none as still held.
void send(QQuickWindow* window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// Scene coordinates are the window's own, so the item's centre can be sent as it is. Events are
// drained after the release so that the caller reads the state the click led to.
void clickOn(QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    send(item->window(), QEvent::MouseButtonPress, centre, Qt::LeftButton);
    send(item->window(), QEvent::MouseButtonRelease, centre, Qt::NoButton);
    testsupport::drainEvents();
}

TEST(ResultViewsInteraction, TheTableToggleAndTheTechnicalDetailsOpenAndClose) {
    OffscreenWindow scene(resultgallery::viewItems(), resultgallery::width, resultgallery::height, {});
    QQuickItem* root = scene.window()->contentItem();
    resultgallery::fillViews(root);
    testsupport::drainEvents();
    QQuickItem* chart = named(root, u"chartBars"_s);
    QQuickItem* toggle = named(chart, u"chartTableToggle"_s);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->property("text").toString(), u"Show as table"_s);
    clickOn(toggle);
    EXPECT_TRUE(chart->property("showTable").toBool());
    EXPECT_EQ(toggle->property("text").toString(), u"Hide table"_s);
    clickOn(toggle);
    EXPECT_FALSE(chart->property("showTable").toBool());
    // The compact chart has the toggle too, but keeps it hidden.
    EXPECT_FALSE(named(named(root, u"chartCompact"_s), u"chartTableToggle"_s)->isVisible());

    QQuickItem* details = named(root, u"diagnosticsClosed"_s);
    QQuickItem* panel = named(details, u"diagnosticsPanel"_s);
    EXPECT_FALSE(panel->isVisible());
    clickOn(named(details, u"diagnosticsToggle"_s));
    EXPECT_TRUE(panel->isVisible());
    // New lines for the same view keep it open.
    details->setProperty("payload", QVariant::fromValue(ResultPayloadValue({DiagnosticsData({u"a"_s, u"a"_s}, true)})));
    testsupport::drainEvents();
    EXPECT_TRUE(panel->isVisible());
    // Two equal lines both stay, joined by a line break; the true passed with them is what brings
    // up the truncation notice.
    EXPECT_EQ(named(details, u"diagnosticsLines"_s)->property("text").toString(), u"a\na"_s);
    EXPECT_TRUE(named(details, u"diagnosticsTruncated"_s)->isVisible());
    clickOn(named(details, u"diagnosticsToggle"_s));
    EXPECT_FALSE(panel->isVisible());
}

TEST(ResultViewsInteraction, TheChevronTurnsOnTheTabSpringOrTheShortCurveAndThePanelShowsAtOnce) {
    // Halfway through the 0.18 s ease-in-out the turn is half done; the tab
    // spring (response 0.17 s, no bounce) is further on by then.
    QList<double> halfway;
    // The order matters: halfway[0] comes from the run with reduced motion and halfway[1] from the
    // one with the spring.
    for (const bool reduceMotion : {true, false}) {
        testsupport::SteppedAnimations clock;
        OffscreenWindow scene(R"(
            DiagnosticsDisclosure { objectName: "details"; width: 300 }
        )",
                              320, 200, {true, Scheme::dark, false, reduceMotion});
        QQuickItem* details = named(scene.window()->contentItem(), u"details"_s);
        QQuickItem* chevron = named(details, u"diagnosticsChevron"_s);
        clickOn(named(details, u"diagnosticsToggle"_s));
        EXPECT_TRUE(named(details, u"diagnosticsPanel"_s)->isVisible()) << "no animation for the panel";
        clock.step(std::chrono::milliseconds(0));
        // 90 ms is half of 180 ms, and an ease-in-out curve is symmetric, so the reduced turn
        // stands at half of 90 degrees, which is 45. The 2000 ms step after it outlasts both
        // animations, so each has to end on exactly 90.
        clock.step(std::chrono::milliseconds(90));
        halfway << chevron->rotation();
        clock.step(std::chrono::milliseconds(2000));
        EXPECT_EQ(chevron->rotation(), 90) << reduceMotion;
    }
    EXPECT_NEAR(halfway[0], 45, 1.5) << "the reduced curve";
    // Above 50 is out of reach for the reduced curve, which may be at most 46.5 here, so the check
    // fails if both settings run the same animation. Below 90 shows that the spring is still on
    // its way and has not jumped to the end.
    EXPECT_GT(halfway[1], 50) << "the spring";
    EXPECT_LT(halfway[1], 90) << "the spring";
}

TEST(ResultViewsInteraction, EmptyTechnicalDetailsAreTheInsetsAlone) {
    OffscreenWindow scene(R"(
        DiagnosticsDisclosure { objectName: "details"; width: 300; initiallyOpen: true }
    )",
                          320, 200, {});
    QQuickItem* details = named(scene.window()->contentItem(), u"details"_s);
    // An open panel with no lines still spans the full 300 and keeps a height of 20, so empty data
    // neither collapses it nor leaves room for a line of text.
    details->setProperty("payload", QVariant::fromValue(ResultPayloadValue({DiagnosticsData({}, false)})));
    testsupport::drainEvents();
    QQuickItem* panel = named(details, u"diagnosticsPanel"_s);
    EXPECT_EQ(panel->height(), 20);
    EXPECT_EQ(panel->width(), 300);
}

TEST(ResultViewsInteraction, ADragAcrossTheComparisonMovesTheSplit) {
    OffscreenWindow scene(resultgallery::viewItems(), resultgallery::width, resultgallery::height, {});
    QQuickItem* root = scene.window()->contentItem();
    resultgallery::fillViews(root);
    testsupport::drainEvents();
    QQuickItem* view = named(root, u"beforeAfter"_s);
    QQuickItem* area = named(view, u"beforeAfterArea"_s);
    QQuickItem* clip = named(view, u"beforeClip"_s);
    EXPECT_EQ(view->property("split").toDouble(), 0.5);
    EXPECT_EQ(spokenValue(area), u"50 percent before"_s);
    // Turns a distance from the area's left edge into a window position at mid-height; values
    // below 0 or beyond the width give points outside the area.
    const auto at = [area](double x) { return area->mapToScene(QPointF(x, area->height() / 2)); };
    // The press alone already moves the split, before any drag: a quarter of the width gives 0.25,
    // and the clip is as wide as that share.
    send(scene.window(), QEvent::MouseButtonPress, at(area->width() / 4), Qt::LeftButton);
    testsupport::drainEvents();
    EXPECT_DOUBLE_EQ(view->property("split").toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(clip->width(), area->width() / 4);
    EXPECT_EQ(spokenValue(area), u"25 percent before"_s);
    // The button is still held, so the area goes on getting moves from outside its edges. 80 past
    // the right edge would work out above 1 and is held at 1; 60 before the left edge would be
    // negative and is held at 0.
    send(scene.window(), QEvent::MouseMove, at(area->width() + 80), Qt::LeftButton);
    testsupport::drainEvents();
    EXPECT_EQ(view->property("split").toDouble(), 1);
    EXPECT_EQ(spokenValue(area), u"100 percent before"_s);
    send(scene.window(), QEvent::MouseMove, at(-60), Qt::LeftButton);
    testsupport::drainEvents();
    EXPECT_EQ(view->property("split").toDouble(), 0);
    EXPECT_EQ(clip->width(), 0);
    // Letting go outside the area leaves the split where the last move put it.
    send(scene.window(), QEvent::MouseButtonRelease, at(-60), Qt::NoButton);
    testsupport::drainEvents();
    EXPECT_EQ(view->property("split").toDouble(), 0);
    // Assistive technology steps it by a tenth.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(area);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Before and after comparison"_s);
    // The steps count from the 0 the drag left behind: three up give 30 percent and one down gives
    // 20. A drag ending elsewhere would change both expected texts.
    for (int i = 0; i < 3; ++i) {
        accessible->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    }
    EXPECT_EQ(spokenValue(area), u"30 percent before"_s);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(spokenValue(area), u"20 percent before"_s);
}

// Wall time, in a sanitizer build that shares the machine with other tests:
// the best of three fresh panels is what the view costs, where one opening
// can be stretched by whatever else ran at that moment.
TEST(ResultViewsInteraction, ALogOfTenThousandLinesOpensInUnderATenthOfASecond) {
    QStringList lines;
    for (int i = 0; i < 10000; ++i) {
        lines << u"tool.completed name=step-%1 exit=0 duration=%2s"_s.arg(i).arg(i % 60);
    }
    // Starts at the largest value so that the first measured time replaces it.
    qint64 best = std::numeric_limits<qint64>::max();
    // Stops at the first attempt under 100 ms; a slower one is followed by another in a fresh
    // window, up to three.
    for (int attempt = 0; attempt < 3 && best >= 100; ++attempt) {
        OffscreenWindow scene(R"(
            DiagnosticsDisclosure { objectName: "details"; width: 600 }
        )",
                              620, 400, {});
        QQuickItem* details = named(scene.window()->contentItem(), u"details"_s);
        details->setProperty("payload", QVariant::fromValue(ResultPayloadValue({DiagnosticsData(lines, false)})));
        testsupport::drainEvents();
        // The closed view is drawn once before the timer starts, so the cost of the window's first
        // frame and of handing over the lines stays out of the measurement.
        ASSERT_FALSE(scene.grab().isNull());
        QElapsedTimer opening;
        opening.start();
        details->setProperty("open", true);
        // Grabbing draws the frame before it returns, so the time covers laying out the text as
        // well as painting it. It is read before the checks and the printing, which would add to
        // it.
        const QImage opened = scene.grab();
        const qint64 elapsed = opening.elapsed();
        ASSERT_FALSE(opened.isNull());
        EXPECT_TRUE(named(details, u"diagnosticsPanel"_s)->isVisible());
        // More than 12 pixels for each of the 10,000 lines, 120,000 in all, shows that the whole
        // log was laid out and not just the part in view.
        EXPECT_GT(named(details, u"diagnosticsLines"_s)->height(), 10000 * 12);
        std::cout << "opening 10,000 lines and drawing the frame took " << elapsed << " ms\n";
        best = std::min(best, elapsed);
    }
    // Whole milliseconds are compared: 99 passes and 100 fails, the same limit at which the loop
    // tries again.
    EXPECT_LT(best, 100);
}

}  // namespace
