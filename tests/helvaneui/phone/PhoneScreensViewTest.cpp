// The home, project and agent screens over the sample workspace, drawn
// offscreen live in a navigation stack and as static pictures by the run's
// renderer, without a QML warning; and pressed where a user presses, each
// tap's route recorded.

#include "Desktop.h"
#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneUI/phone/PhoneAgentModel.h"
#include "HelvaneUI/phone/PhoneHomeModel.h"
#include "HelvaneUI/phone/PhoneProjectModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::click;
using phonescene::item;
using phonescene::placed;
using phonescene::visibleNamed;

namespace {

// Every scene in these tests is given this import, though only the source built by inStack() uses
// the T prefix.
const QByteArray stackImports = "import QtQuick.Templates as T\n";

// The screen as the first page of a navigation stack, the way the phone's
// root shows it.
QByteArray inStack(const char* screen) {
    // The page has no anchors, because a StackView sets the size of the items it holds. The object
    // name is the same as in alone(), so modelOf() finds the screen in either wrapping.
    return QByteArray("Component { id: page; ") + screen +
           " { objectName: \"screen\" } }\n"
           "T.StackView { objectName: \"stack\"; anchors.fill: parent; initialItem: page }";
}

QByteArray alone(const char* screen) {
    return QByteArray(screen) + " { objectName: \"screen\"; anchors.fill: parent }";
}

// Gives null both when there is no screen and when its model property holds an object of another
// type, since qobject_cast yields null on a mismatch. Callers therefore assert on the result
// before they use it.
template <typename Model>
Model* modelOf(const OffscreenWindow& scene) {
    auto* screen = qobject_cast<QQuickItem*>(scene.find("screen"));
    EXPECT_TRUE(screen) << "no screen";
    return screen ? qobject_cast<Model*>(screen->property("model").value<QObject*>()) : nullptr;
}

// The renderer becomes part of the picture's name, so a software run does not overwrite the
// pictures of an OpenGL run: screen-home-live is kept as screen-home-live-opengl or
// screen-home-live-software. A picture that can't be saved fails the test.
void keep(OffscreenWindow& scene, const QString& name) {
    const QString renderer =
        OffscreenWindow::drawsWithOpenGL() ? QStringLiteral("-opengl") : QStringLiteral("-software");
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(QStringLiteral("helvaneui-phone"), name + renderer)));
}

// Collects routes in the order they are sent. The callback from go() captures this object's
// address, so the object must not be moved or destroyed while a model may still call it.
struct Routes {
    QList<PhoneRoute> seen;
    PhoneGo go() {
        return [this](const PhoneRoute& route) { seen.append(route); };
    }
};

// Built once, on first use, and then shared by the tests as a constant. A test that needs other
// data changes its own copy, as the project and agent tests below do.
const WorkspaceSnapshot& sample() {
    static const WorkspaceSnapshot snapshot = Fixtures::snapshot(7, 2, std::nullopt);
    return snapshot;
}

// The item must not be null, because placed() reads its width and height.
QPointF centre(QQuickItem* of) {
    return placed(of).center();
}

}  // namespace

// Three screens in two forms make six scenes, each with its own model and its own kept picture. A
// null model ends the whole test through ASSERT_TRUE, while a failed EXPECT lets the remaining
// scenes be drawn.
TEST(PhoneScreensView, TheSampleWorkspaceOnEachScreenLiveAndStatic) {
    const std::pair<const char*, const char*> screens[] = {
        {"PhoneHomeScreen", "home"}, {"PhoneProjectScreen", "project"}, {"PhoneAgentScreen", "agent"}};
    for (const bool isStatic : {false, true}) {
        for (const auto& [type, name] : screens) {
            SCOPED_TRACE(testing::Message() << name << (isStatic ? " static" : " live"));
            OffscreenWindow::Look look;
            look.isStatic = isStatic;
            OffscreenWindow scene(isStatic ? alone(type) : inStack(type), 393, 852, look, {}, stackImports);
            const QString home = QStringLiteral("home");
            if (QString::fromLatin1(name) == home) {
                PhoneHomeModel* model = modelOf<PhoneHomeModel>(scene);
                ASSERT_TRUE(model);
                model->setDateLine(QStringLiteral("Saturday, 19 December"));
                model->setSnapshot(sample());
            } else if (QString::fromLatin1(name) == QStringLiteral("project")) {
                PhoneProjectModel* model = modelOf<PhoneProjectModel>(scene);
                ASSERT_TRUE(model);
                model->setProject(sample().projects.first());
                model->setSnapshot(sample());
            } else {
                PhoneAgentModel* model = modelOf<PhoneAgentModel>(scene);
                ASSERT_TRUE(model);
                model->setAgent(sample().agents.first());
            }
            // The model was filled after the scene was built, so the bindings and delegates that
            // follow from the new data need the event loop before the picture is taken.
            testsupport::drainEvents();
            keep(scene, QStringLiteral("screen-%1-%2").arg(QLatin1String(name), isStatic ? "static" : "live"));
            const QImage image = scene.grab();
            // The area runs from x 20 to 370 and from y 140 to 440 in a scene of 393 by 852, so it
            // looks at the body of the screen and leaves out its top and its side margins.
            EXPECT_TRUE(walk::drawnIn(image, QRect(20, 140, 350, 300))) << "the content";
            // The screen draws its own title in the static form and must hide it in the live one,
            // so visibility has to equal isStatic.
            EXPECT_EQ(item(scene, "phoneScreenTitle")->isVisible(), isStatic);
        }
    }
}

TEST(PhoneScreensView, EachTapOnTheHomeSendsItsRoute) {
    // Taller than the 852 of the pictures above, to give the lower sections room in the window:
    // the clicks go to window coordinates and nothing here scrolls the page.
    OffscreenWindow scene(alone("PhoneHomeScreen"), 393, 1500, phonescene::staticRender(), {}, stackImports);
    PhoneHomeModel* model = modelOf<PhoneHomeModel>(scene);
    ASSERT_TRUE(model);
    Routes routes;
    model->setGo(routes.go());
    model->setSnapshot(sample());
    testsupport::drainEvents();
    QQuickWindow* window = scene.window();

    const QList<QQuickItem*> reviews = visibleNamed(scene, "phoneHomeReview");
    const QList<QQuickItem*> needsYou = visibleNamed(scene, "phoneHomeNeedsYouRow");
    const QList<QQuickItem*> projects = visibleNamed(scene, "phoneHomeProjectRow");
    const QList<QQuickItem*> ready = visibleNamed(scene, "phoneHomeReadyRow");
    ASSERT_FALSE(reviews.isEmpty());
    // There is one Review to each needs-you row, so the two counts must agree whatever number the
    // sample gives.
    ASSERT_EQ(needsYou.size(), reviews.size());
    // The list stops at five of the sample's seven projects, and the footer below still has to
    // name the full count.
    ASSERT_EQ(projects.size(), 5);
    ASSERT_FALSE(ready.isEmpty());
    EXPECT_EQ(item(scene, "phoneHomeProjects")->property("footer").toString(),
              QStringLiteral("7 projects · search to find the rest"));

    click(window, centre(item(scene, "phoneHomeSearch")));
    click(window, centre(item(scene, "phoneHomeAccount")));
    // The point 80 to the right and 20 down from the row's corner is on the row but clear of its
    // Review button, so this presses the row itself.
    click(window, placed(needsYou.first()).topLeft() + QPointF(80, 20));
    // Checked before the clicks that do send routes, so a stray route is blamed on one of these
    // three places.
    EXPECT_TRUE(routes.seen.isEmpty()) << "search, account and a needs-you row outside Review send nothing";

    click(window, centre(item(scene, "phoneHomeHeader")));
    click(window, centre(reviews.last()));
    click(window, centre(projects.at(3)));
    click(window, centre(ready.first()));
    // The project route carries the project it opens, so at(3) on both sides ties the fourth row
    // to the fourth project of the snapshot. Comparing the whole list also checks the order and
    // that no click sent two routes.
    const QList<PhoneRoute> expected{phoneroute::Conversation{}, phoneroute::Approval{},
                                     phoneroute::Project{sample().projects.at(3)}, phoneroute::Ready{}};
    EXPECT_EQ(routes.seen, expected);
}

TEST(PhoneScreensView, TheProjectScreenOpensAgentsAndExpandsItsGroups) {
    WorkspaceSnapshot snapshot = sample();
    const ProjectRow project = snapshot.projects.first();
    // The sample's own agents are replaced by five known ones in the same project, a1 to a4
    // running and a5 completed, so the row counts below don't depend on the fixture.
    snapshot.agents.clear();
    for (int at = 1; at <= 5; ++at) {
        AgentRow agent;
        agent.id = QStringLiteral("a%1").arg(at);
        agent.title = QStringLiteral("Task %1").arg(at);
        agent.owner = QStringLiteral("You");
        agent.projectId = project.id;
        agent.projectName = project.name;
        agent.state = at == 5 ? TaskState::completed : TaskState::running;
        snapshot.agents.append(agent);
    }
    // Live, where the tab picker takes clicks; tall enough that nothing scrolls.
    OffscreenWindow scene(alone("PhoneProjectScreen"), 393, 1200, {}, {}, stackImports);
    PhoneProjectModel* model = modelOf<PhoneProjectModel>(scene);
    ASSERT_TRUE(model);
    Routes routes;
    model->setGo(routes.go());
    model->setProject(project);
    model->setSnapshot(snapshot);
    testsupport::drainEvents();
    QQuickWindow* window = scene.window();
    // Three of the five agents are listed at first; pressing the one toggle must bring in the
    // other two.
    EXPECT_EQ(visibleNamed(scene, "phoneProjectAgentRow").size(), 3);
    const QList<QQuickItem*> toggles = visibleNamed(scene, "phoneProjectToggle");
    ASSERT_EQ(toggles.size(), 1);
    click(window, centre(toggles.first()));
    testsupport::drainEvents();
    // Looked up again after the toggle, since expanding a group may replace its delegates and
    // leave earlier pointers dangling.
    const QList<QQuickItem*> rows = visibleNamed(scene, "phoneProjectAgentRow");
    ASSERT_EQ(rows.size(), 5);
    click(window, centre(rows.last()));
    // Exactly one route after two clicks also shows that the toggle sent none.
    ASSERT_EQ(routes.seen.size(), 1);
    // The last row has to be a5, at index 4 of the snapshot: the completed agent is listed after
    // the running ones and opens like them.
    EXPECT_EQ(routes.seen.first(), PhoneRoute(phoneroute::Agent{snapshot.agents.at(4)}));

    const QList<QQuickItem*> segments = visibleNamed(scene, "segment");
    ASSERT_EQ(segments.size(), 4);
    // Index 2 is the third of the four segments and must select the memory tab, where a notice is
    // shown and no agent rows are.
    click(window, centre(segments.at(2)));
    testsupport::drainEvents();
    EXPECT_EQ(model->tab(), ProjectViewTab::memory);
    EXPECT_TRUE(visibleNamed(scene, "phoneProjectAgentRow").isEmpty());
    EXPECT_TRUE(item(scene, "phoneProjectNotice")->isVisible());
}

TEST(PhoneScreensView, PauseAndStopShowOnlyWhileTheAgentIsActive) {
    OffscreenWindow scene(alone("PhoneAgentScreen"), 393, 1000, phonescene::staticRender(), {}, stackImports);
    PhoneAgentModel* model = modelOf<PhoneAgentModel>(scene);
    ASSERT_TRUE(model);
    int paused = 0;
    int stopped = 0;
    model->setOnPause([&paused] { ++paused; });
    model->setOnStop([&stopped] { ++stopped; });
    // A copy, because the shared sample is constant and the state is changed twice below.
    AgentRow agent = sample().agents.first();
    agent.state = TaskState::running;
    model->setAgent(agent);
    testsupport::drainEvents();
    QQuickItem* pause = item(scene, "phoneAgentPause");
    QQuickItem* stop = item(scene, "phoneAgentStop");
    ASSERT_TRUE(pause->isVisible());
    EXPECT_LT(placed(pause).left(), placed(stop).left()) << "Pause first";
    // Half a pixel of tolerance on the vertical centres allows for rounding in the layout while
    // still requiring the two buttons to stand on one line.
    EXPECT_NEAR(placed(pause).center().y(), placed(stop).center().y(), 0.5);
    click(scene.window(), centre(pause));
    click(scene.window(), centre(stop));
    // The live output must trigger neither callback. With three clicks made, counts of exactly one
    // each prove it.
    click(scene.window(), centre(item(scene, "phoneAgentLiveOutput")));
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(item(scene, "phoneAgentTile")->property("running").toBool());

    // Waiting for approval does not count as active: the controls have to go and the tile must
    // stop showing a running agent.
    agent.state = TaskState::waitingForApproval;
    model->setAgent(agent);
    testsupport::drainEvents();
    EXPECT_FALSE(item(scene, "phoneAgentControls")->isVisible());
    EXPECT_FALSE(item(scene, "phoneAgentTile")->property("running").toBool());
    QQuickItem* runsOn = item(scene, "phoneAgentRunsOnValue");
    // The value must fit on a single line at the width of 393 and not wrap.
    EXPECT_EQ(runsOn->property("lineCount").toInt(), 1);
}
