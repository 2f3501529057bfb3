// A project's page in a real window under the window manager, drawn by
// OpenGL: each of its four bodies on the screen, and on the reduced page a
// click on a file tile previews that file and a click on a folder tile
// reveals that folder, once each.

#include "ProjectPageFixtures.h"
#include "RealWindow.h"

#include "HelvaneUI/projects/ProjectsRouteModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace fixtures = projectpagefixtures;

namespace {

// Walks the visual tree depth first and gives the first shown item of that name. A match that is
// hidden or has no width is passed over, though its children are still searched. Null means there
// is none yet, so callers can poll this until the page has built the item.
QQuickItem* pageItemNamed(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name && child->isVisible() && child->width() > 0) {
            return child;
        }
        if (QQuickItem* found = pageItemNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

TEST(ProjectPageWindow, EachBodyShowsAndTilesOpenUnderRealClicks) {
    walk::Desktop& desktop = realwindow::desktop();
    ProjectsRouteModel* route = nullptr;
    // Both lists are declared before the window, so they outlive it and the callbacks that hold
    // references to them.
    QStringList revealed;
    QStringList looked;
    realwindow::RealView window(
        "ProjectsRoute { objectName: \"route\"; x: 10; y: 10; width: 700; height: 680 }", QSize(720, 700),
        u"Project page"_s, [&](QQuickItem& root) {
            // The model behind the QML route is handed out here, and the rest of the test drives
            // the page through it.
            route = root.findChild<QObject*>(u"route"_s)->property("model").value<ProjectsRouteModel*>();
            ProjectsRouteActions actions;
            actions.reveal = [&revealed](const QString& path) { revealed.append(path); };
            actions.quickLook = [&looked](const QString& path) { looked.append(path); };
            actions.setSharing = [](const QString&, const ProjectSharing&) {};
            route->setActions(actions);
            ShellData data;
            data.projects = {ShellProject{u"atlas"_s, u"Atlas"_s, {}, {}, {}}};
            route->setShellData(data);
            route->setBlocks(fixtures::everyBlock());
        });
    auto* page = qobject_cast<QQuickItem*>(window.find("route"));
    ASSERT_TRUE(page);
    const std::pair<const char*, ProjectDetail> bodies[] = {
        {"custom", fixtures::customCase()},
        {"standard", fixtures::standardCase()},
        {"reading", fixtures::readingCase()},
        {"reduced", fixtures::reducedCase()},
    };
    // Runs parallel to bodies: the mark at an index is the item name that proves the body at the
    // same index is up, so both lists must keep one order.
    const std::pair<const char*, const char*> marks[] = {{"custom", "canvasTitle"},
                                                         {"standard", "plansSection"},
                                                         {"reading", "readingProject"},
                                                         {"reduced", "sharingSettings"}};
    for (int index = 0; index < 4; ++index) {
        route->setDetail(bodies[index].second);
        const QString mark = QString::fromLatin1(marks[index].second);
        ASSERT_TRUE(testsupport::runUntil([&] { return pageItemNamed(page, mark) != nullptr; })) << mark.toStdString();
        // The body is on the screen once a frame swapped after the change
        // shows the mark of that body drawn where it lies.
        const qsizetype before = window.frames().size();
        QImage screen;
        ASSERT_TRUE(testsupport::runUntil([&] {
            // The mark is looked up afresh on each poll, so no pointer is kept from one pass of
            // the event loop to the next.
            QQuickItem* shownMark = pageItemNamed(page, mark);
            // At least two new frames are required: with 5 frames before, 6 is too few and 7 is
            // enough. One new frame alone is not taken as proof that it shows the change.
            if (shownMark == nullptr || window.frames().size() <= before + 1) {
                return false;
            }
            screen = window.screen();
            const QPoint corner = window.onScreen(shownMark, {0, 0});
            const QRect area(corner, QSize(int(shownMark->width()), int(shownMark->height())));
            const QRect shownPage(window.onScreen(page, {0, 0}), QSize(int(page->width()), int(page->height())));
            // The mark's area is cut to the page's own rectangle, so pixels outside the page
            // cannot count as the mark being drawn.
            return walk::drawnIn(screen, area & shownPage);
        })) << mark.toStdString();
        // Saves the very image that passed the check, one per body, such as
        // project-page-window-custom.
        EXPECT_TRUE(screen.save(testsupport::artefactPath(
            u"helvaneui-projects"_s, u"project-page-window-%1"_s.arg(QString::fromLatin1(bodies[index].first)))));
    }

    ProjectDetail withFiles = fixtures::reducedCase();
    withFiles.files = {FileItem{u"/home/me/shared/Designs"_s, u"Designs"_s, true, {}},
                       FileItem{u"/home/me/shared/brief.pdf"_s, u"brief.pdf"_s, false, {}}};
    route->setDetail(withFiles);
    QQuickItem* folder = nullptr;
    QQuickItem* file = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        folder = pageItemNamed(page, u"fileTile:Designs"_s);
        file = pageItemNamed(page, u"fileTile:brief.pdf"_s);
        return folder && file;
    }));
    // The tiles lie below the cards: the body scrolls them into view.
    auto* body = qobject_cast<QQuickItem*>(pageItemNamed(page, u"pageBody"_s));
    ASSERT_TRUE(body);
    const QPointF inBody = folder->mapToItem(body, QPointF(0, 0));
    // Moves the folder's top to 40 below the body's top: with contentY at 0 and the folder at 600,
    // contentY becomes 560. The lower bound of 0 keeps a folder that already lies near the top
    // from scrolling the body past its start.
    body->setProperty("contentY", std::max(0.0, body->property("contentY").toDouble() + inBody.y() - 40));
    testsupport::drainEvents();
    // The click point is worked out after the scroll has been processed, since the tile's place on
    // the screen has changed. It lies halfway across the tile and 30 below its top.
    desktop.click(window.onScreen(file, {file->width() / 2, 30}));
    ASSERT_TRUE(testsupport::runUntil([&] { return !looked.isEmpty(); }));
    desktop.click(window.onScreen(folder, {folder->width() / 2, 30}));
    ASSERT_TRUE(testsupport::runUntil([&] { return !revealed.isEmpty(); }));
    // Lets a late second call arrive before the lists are compared. Comparing whole lists then
    // catches a repeated call as well as a click that reached the wrong action.
    testsupport::drainEvents();
    EXPECT_EQ(looked, QStringList{u"/home/me/shared/brief.pdf"_s}) << "a file tile previews, once";
    EXPECT_EQ(revealed, QStringList{u"/home/me/shared/Designs"_s}) << "a folder tile reveals, once";
    EXPECT_TRUE(
        window.screen().save(testsupport::artefactPath(u"helvaneui-projects"_s, u"project-page-window-tiles"_s)));
}
