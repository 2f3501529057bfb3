// A project's page drawn offscreen, dark and light, live and still, by the
// software renderer and again by the hardware one: its own canvas with
// sections placed in it, the standard page with every section and card,
// the reading note and the reduced page; and each section placed by name
// in a canvas, inside a project page and outside any.

#include "OffscreenWindow.h"
#include "ProjectPageFixtures.h"

#include "HelvaneUI/projects/ProjectPageScope.h"
#include "HelvaneUI/projects/ProjectsRouteModel.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
namespace fixtures = projectpagefixtures;

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One way to draw the page; `name` goes into the test's name and the pictures' file names.
struct PageLook {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class EveryProjectPage : public ::testing::TestWithParam<PageLook> {};

// Asks whether any item of that name below `under` can be seen. No such item at all also gives
// false, so an EXPECT_FALSE on it accepts a part that is hidden as well as one that wasn't made.
bool shown(QObject* under, const QString& name) {
    const QList<QQuickItem*> items = drawnItemsNamed(under, name);
    return std::any_of(items.cbegin(), items.cend(), [](QQuickItem* item) { return item->isVisible(); });
}

// The opacity an item is drawn at, its own times its parents'.
double drawnOpacity(const QQuickItem* item) {
    // An item's own opacity says nothing of a fading parent: 1 inside a parent at 0.5 is drawn at
    // 0.5. The product is what tells that a fade has ended.
    double opacity = 1;
    for (; item; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    return opacity;
}

// The custom body is chosen only with the shell's data present; without it the same detail would
// draw the standard page.
ShellData pageShellData() {
    ShellData data;
    data.projects = {ShellProject{u"atlas"_s, u"Atlas"_s, {}, {}, {}}};
    return data;
}

}  // namespace

TEST_P(EveryProjectPage, DrawsEachBodyWithoutAWarning) {
    testsupport::FakeClock clock;
    // Set before the window is built, to the instant the fixtures count their dates from, so that
    // the page and its data share one now.
    clock.setNow(fixtures::instant());
    const QString look = QString::fromLatin1(GetParam().name);
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "ProjectsRoute { objectName: \"route\"; x: 12; y: 12; width: 696; height: 876 }",
                          720, 900, {true, GetParam().scheme, GetParam().isStatic, false});
    QObject* page = scene.find("route");
    auto* route = page->property("model").value<ProjectsRouteModel*>();
    ASSERT_TRUE(route);
    // Several parts hang on a callback being there: setSharing brings the sharing settings,
    // attachFolder the folder row, invite the invite control. What the callbacks do is of no
    // matter here, so they do next to nothing.
    ProjectsRouteActions actions;
    actions.setSharing = [](const QString&, const ProjectSharing&) {};
    actions.attachFolder = [](const QString&) { return platform::Outcome<>(); };
    // The strings come by value because a coroutine can outlive its caller's arguments.
    actions.invite = [](QString, QString) -> QCoro::Task<platform::Result<ProjectInvitation>> {
        co_return ProjectInvitation{};
    };
    actions.inspectRepository = [](const QString&) {};
    route->setActions(actions);
    route->setShellData(pageShellData());
    route->setBlocks(fixtures::everyBlock());
    route->setProjects({ShellProject{u"atlas"_s, u"Atlas"_s, {}, {}, {}}});
    // Drains the events before it grabs. The checks after each shot lean on that as well, since a
    // detail just set has to reach the items first.
    const auto shot = [&](const QString& name) {
        testsupport::drainEvents();
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-projects"_s, u"project-page-%1-%2-%3"_s.arg(name, look, OffscreenWindow::rendererName()))));
    };

    route->setDetail(fixtures::customCase());
    // The canvas's blocks come in one after another on the shared clock.
    testsupport::drainEvents();
    // Time stands still on the fake clock until it is moved, so without this step the blocks would
    // stay faded.
    clock.advance(5s);
    EXPECT_TRUE(testsupport::runUntil([&] {
        // value(0) gives null while the item isn't there yet, and the loop goes on. The bound is
        // 0.999 and not 1 because a product of several opacities may fall a hair short.
        const QQuickItem* ask = drawnItemsNamed(page, u"askAboutProject"_s).value(0);
        return ask && drawnOpacity(ask) > 0.999;
    })) << "the last block has come in";
    shot(u"custom"_s);
    EXPECT_TRUE(shown(page, u"customNote"_s));
    EXPECT_TRUE(shown(page, u"canvasTitle"_s));
    EXPECT_TRUE(shown(page, u"category:Category 0"_s)) << "the files section placed in the canvas";
    EXPECT_TRUE(shown(page, u"askAboutProject"_s)) << "the now section placed in the canvas";
    EXPECT_FALSE(shown(page, u"projectTeam"_s));
    EXPECT_FALSE(shown(page, u"sharingSettings"_s));
    EXPECT_FALSE(shown(page, u"block:connections"_s));

    ProjectDetail standard = fixtures::standardCase();
    // The fixtures set no thread, so the page would leave projectThread out without this empty
    // one.
    standard.masters = MastersThread{};
    route->setDetail(standard);
    // Opens the chips so that customizeRow is there to be found. They stay open from one detail to
    // the next, hence the second toggle before the reading case.
    route->projectPage()->toggleCustomizing();
    shot(u"standard"_s);
    for (const char* part : {"nowSection", "filesSection", "plansSection", "logSection", "repositorySection",
                             "projectTeam", "projectNotes", "sharingSettings", "projectThread", "block:connections",
                             "block:results", "inviteControl", "customizeRow", "pageFolder", "pageBadge"}) {
        EXPECT_TRUE(shown(page, QString::fromLatin1(part))) << part;
    }
    // The route is the same item throughout, so this also checks that the canvas is gone from view
    // once the body changes.
    EXPECT_FALSE(shown(page, u"customNote"_s));
    EXPECT_TRUE(shown(page, u"folderLink"_s)) << "an owner without a folder alias gets the row";
    for (const auto& [step, name] :
         {std::pair{u"limitDown"_s, u"Lower the daily limit"_s}, std::pair{u"limitUp"_s, u"Raise the daily limit"_s}}) {
        QQuickItem* button = drawnItemsNamed(page, step).value(0);
        ASSERT_TRUE(button) << step.toStdString();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Name), name) << "a screen reader names the step, not its symbol";
    }
    route->projectPage()->toggleCustomizing();

    route->setDetail(fixtures::readingCase());
    shot(u"reading"_s);
    EXPECT_TRUE(shown(page, u"readingProject"_s));
    for (const char* part : {"insightSections", "projectTeam", "projectNotes", "sharingSettings"}) {
        EXPECT_FALSE(shown(page, QString::fromLatin1(part))) << part;
    }

    ProjectDetail reduced = fixtures::reducedCase();
    // The flag brings the readingFiles note but doesn't change the body: with no folder it stays
    // the reduced page.
    reduced.loadingFiles = true;
    route->setDetail(reduced);
    // attachFolder above reports success without changing the detail, so the folder row is still
    // expected afterwards.
    route->projectPage()->linkFolder();
    shot(u"reduced"_s);
    for (const char* part : {"projectTeam", "projectNotes", "sharingSettings", "readingFiles", "block:work",
                             "block:files", "block:git", "block:connections", "block:results", "folderLink"}) {
        EXPECT_TRUE(shown(page, QString::fromLatin1(part))) << part;
    }
    EXPECT_FALSE(shown(page, u"block:plans"_s));
    EXPECT_FALSE(shown(page, u"pageFolder"_s));
}

TEST_P(EveryProjectPage, ASectionPlacedByNameDrawsOnlyInsideAProjectPage) {
    testsupport::FakeClock clock;
    clock.setNow(fixtures::instant());
    const QString look = QString::fromLatin1(GetParam().name);
    // Five sections with known names, one whose name differs in case, and one beside the scope;
    // the last two must stay at height 0.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "Column { x: 12; y: 12; width: 456; spacing: 12\n"
                          "  ProjectPageScope { objectName: \"scope\"; width: parent.width; height: inside.height\n"
                          "    Column { id: inside; width: parent.width; spacing: 12\n"
                          "      ProjectSectionBlock { objectName: \"now\"; width: parent.width; name: \"now\" }\n"
                          "      ProjectSectionBlock { objectName: \"files\"; width: parent.width; name: \"files\" }\n"
                          "      ProjectSectionBlock { objectName: \"plans\"; width: parent.width; name: \"plans\" }\n"
                          "      ProjectSectionBlock { objectName: \"log\"; width: parent.width; name: \"log\" }\n"
                          "      ProjectSectionBlock { objectName: \"repo\"; width: parent.width; name: \"repo\" }\n"
                          "      ProjectSectionBlock { objectName: \"other\"; width: parent.width; name: \"Now\" }\n"
                          "    }\n"
                          "  }\n"
                          "  ProjectSectionBlock { objectName: \"outside\"; width: parent.width; name: \"now\" }\n"
                          "}",
                          480, 1000, {true, GetParam().scheme, GetParam().isStatic, false});
    auto* scope = qobject_cast<ProjectPageScope*>(scene.find("scope"));
    ASSERT_TRUE(scope);
    const ProjectDetail detail = fixtures::standardCase();
    const auto height = [&](const char* name) { return qobject_cast<QQuickItem*>(scene.find(name))->height(); };
    EXPECT_EQ(height("now"), 0) << "no page around it yet";
    // The context's insight counts here, not the detail's own with its four categories. Eleven
    // categories are cut to nine, in three rows of three, and twelve log entries to nine lines.
    scope->setPage(ProjectPageValue(ProjectPageContext{detail, fixtures::insight(11, 9, 12), {}}));
    testsupport::drainEvents();
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-projects"_s, u"project-sections-%1-%2"_s.arg(look, OffscreenWindow::rendererName()))));
    for (const char* name : {"now", "files", "plans", "log", "repo"}) {
        EXPECT_GT(height(name), 20) << name;
    }
    EXPECT_EQ(height("other"), 0) << "names match exactly";
    EXPECT_EQ(height("outside"), 0) << "outside a project page";
    EXPECT_EQ(drawnItemsNamed(scene.find("files"), u"categoryRow"_s).size(), 3) << "nine of eleven";
    EXPECT_EQ(drawnItemsNamed(scene.find("log"), u"logLine"_s).size(), 9);

    ProjectDetail away = detail;
    away.localPath.reset();
    // Four categories make a full row of three and a second row with Category 3 alone, which is
    // filled up with two fillers so that the card keeps its width.
    scope->setPage(ProjectPageValue(ProjectPageContext{away, fixtures::insight(4, 2, 1), {}}));
    testsupport::drainEvents();
    EXPECT_EQ(height("repo"), 0) << "no folder on this computer";
    EXPECT_GT(height("files"), 20);
    const QList<QQuickItem*> rows = drawnItemsNamed(scene.find("files"), u"categoryRow"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(drawnItemsNamed(rows.at(1), u"categoryFiller"_s).size(), 2);
    const QQuickItem* single = drawnItemsNamed(rows.at(1), u"category:Category 3"_s).value(0);
    const QQuickItem* above = drawnItemsNamed(rows.at(0), u"category:Category 0"_s).value(0);
    ASSERT_TRUE(single && above);
    EXPECT_NEAR(single->width(), above->width(), 0.5) << "a lone card keeps a third of the row";
}

// The suffixes must be unique and made of letters, digits or underscores, or googletest refuses
// the suite.
INSTANTIATE_TEST_SUITE_P(Looks, EveryProjectPage,
                         ::testing::Values(PageLook{"darkLive", Scheme::dark, false},
                                           PageLook{"darkStatic", Scheme::dark, true},
                                           PageLook{"lightLive", Scheme::light, false},
                                           PageLook{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });
