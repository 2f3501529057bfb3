// The Projects route in a real window under the window manager, drawn by
// OpenGL: a click on a card opens that project once, and on the review step
// a click on an imported folder changes nothing while a click on another
// ticks it and "Continue with 1" hands it on.

#include "RealWindow.h"

#include "HelvaneUI/projects/ProjectsRouteModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<QQuickItem*> routeItemsNamed(QQuickItem* under, const QString& name) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name && child->isVisible()) {
            found.append(child);
        }
        found.append(routeItemsNamed(child, name));
    }
    return found;
}

}  // namespace

TEST(ProjectsRouteWindow, CardsOpenAndRowsTickUnderRealClicks) {
    walk::Desktop& desktop = realwindow::desktop();
    ProjectsRouteModel* route = nullptr;
    QStringList opened;
    QList<QList<ImportCandidate>> handed;
    realwindow::RealView window(
        "ProjectsRoute { objectName: \"route\"; x: 10; y: 10; width: 620; height: 460 }", QSize(640, 480),
        u"Projects page"_s, [&](QQuickItem& root) {
            route = root.findChild<QObject*>(u"route"_s)->property("model").value<ProjectsRouteModel*>();
            ProjectsRouteActions actions;
            actions.openProject = [&opened](const QString& id) { opened.append(id); };
            actions.toContext = [&handed](const QList<ImportCandidate>& chosen) { handed.append(chosen); };
            route->setActions(actions);
            route->setProjects(
                {ShellProject{u"atlas"_s, u"Atlas"_s, {}, {}, {}}, ShellProject{u"beacon"_s, u"Beacon"_s, {}, {}, {}}});
        });
    auto* page = qobject_cast<QQuickItem*>(window.find("route"));
    ASSERT_TRUE(page);
    const auto centre = [&](QQuickItem* item) {
        return window.onScreen(item, {item->width() / 2, item->height() / 2});
    };
    QQuickItem* beacon = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        beacon = routeItemsNamed(page, u"card:beacon"_s).value(0);
        return beacon && beacon->width() > 0;
    }));
    // Beside the picture, on the card's name line.
    desktop.click(window.onScreen(beacon, {beacon->width() / 2, 30}));
    ASSERT_TRUE(testsupport::runUntil([&] { return !opened.isEmpty(); }));
    testsupport::drainEvents();
    EXPECT_EQ(opened, QStringList{u"beacon"_s}) << "one click, one opening";
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-projects"_s, u"projects-window-list"_s)));

    const auto folder = [](const QString& name, bool imported) {
        return ImportCandidate(name, u"/home/me/code/"_s + name, u"~/code/"_s + name, std::nullopt, std::nullopt,
                               std::nullopt, {}, imported);
    };
    route->setPhase(
        ImportPhase::review({folder(u"old"_s, true), folder(u"atlas"_s, false), folder(u"comet"_s, false)}));
    QQuickItem* old = nullptr;
    QQuickItem* atlas = nullptr;
    QQuickItem* proceed = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        old = routeItemsNamed(page, u"row:/home/me/code/old"_s).value(0);
        atlas = routeItemsNamed(page, u"row:/home/me/code/atlas"_s).value(0);
        proceed = routeItemsNamed(page, u"continueImport"_s).value(0);
        return old && atlas && proceed && atlas->width() > 0;
    }));
    const QVariantMap before = route->review();
    // The imported row takes the click (the pointer is seen over it) and
    // nothing changes.
    desktop.click(centre(old));
    ASSERT_TRUE(testsupport::runUntil([&] { return old->property("hovered").toBool(); }));
    testsupport::drainEvents();
    EXPECT_TRUE(route->selection().isEmpty());
    desktop.click(centre(atlas));
    ASSERT_TRUE(testsupport::runUntil([&] { return !route->selection().isEmpty(); }));
    EXPECT_EQ(route->selection(), QSet<QString>{u"/home/me/code/atlas"_s});
    EXPECT_EQ(route->review().value(u"rows"_s).toList().at(0), before.value(u"rows"_s).toList().at(0));
    ASSERT_TRUE(testsupport::runUntil([&] { return proceed->isEnabled(); }));
    EXPECT_EQ(proceed->property("text").toString(), u"Continue with 1");
    // The screen shows the tick: the filled square is lit inside its edge.
    // The rows are drawn afresh from the new ticks.
    QQuickItem* mark = nullptr;
    QImage screen;
    EXPECT_TRUE(testsupport::runUntil([&] {
        QQuickItem* row = routeItemsNamed(page, u"row:/home/me/code/atlas"_s).value(0);
        mark = row ? routeItemsNamed(row, u"rowMark"_s).value(0) : nullptr;
        if (mark == nullptr || mark->property("name").toString() != u"checkmark.square.fill") {
            return false;
        }
        screen = window.screen();
        return QColor(screen.pixel(window.onScreen(mark, {3.5, 3.5}))).lightness() > 180;
    }));
    EXPECT_TRUE(screen.save(testsupport::artefactPath(u"helvaneui-projects"_s, u"projects-window-review"_s)));
    desktop.click(centre(proceed));
    ASSERT_TRUE(testsupport::runUntil([&] { return !handed.isEmpty(); }));
    EXPECT_EQ(handed, (QList<QList<ImportCandidate>>{{folder(u"atlas"_s, false)}}));
}

// On a light window the cards and their worker strips show on the page's
// ground as on the dark notch: their faint fills are veils of the window.
TEST(ProjectsRouteWindow, CardsShowOnALightWindow) {
    realwindow::RealView window(
        "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
        "ProjectsRoute { objectName: \"route\"; x: 10; y: 10; width: 620; height: 460 }",
        QSize(640, 480), u"Projects page, light"_s,
        [&](QQuickItem& root) {
            auto* route = root.findChild<QObject*>(u"route"_s)->property("model").value<ProjectsRouteModel*>();
            route->setProjects(
                {ShellProject{u"atlas"_s, u"Atlas"_s, {}, {}, {}}, ShellProject{u"beacon"_s, u"Beacon"_s, {}, {}, {}}});
        },
        platform::DesktopAppearance::ColorScheme::light);
    auto* page = qobject_cast<QQuickItem*>(window.find("route"));
    ASSERT_TRUE(page);
    QQuickItem* card = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        card = routeItemsNamed(page, u"card:atlas"_s).value(0);
        return card && card->width() > 0 && card->opacity() == 1;
    }));
    // Inside the card near its lower left corner, where nothing is written,
    // and the ground just beside the card.
    QImage shown;
    int inside = 0;
    int ground = 0;
    ASSERT_TRUE(testsupport::runUntil([&] {
        window.view()->update();
        shown = window.screen();
        inside = shown.pixelColor(window.onScreen(card, {12, card->height() - 8})).lightness();
        ground = shown.pixelColor(window.onScreen(card, {-4, card->height() - 8})).lightness();
        return ground - inside >= 9;
    })) << "the card is "
        << inside << " on " << ground;
    EXPECT_TRUE(shown.save(testsupport::artefactPath(u"helvaneui-projects"_s, u"projects-window-light"_s)));
}
