// A project's page takes the height a host gives it, small or tall, and
// shown without a host that sizes it, the height of its whole column:
// nothing is cut, the column scrolls to its end in a small page, and no
// part of the page has a size below zero. Drawn offscreen in the loaded
// and the loading state, and unsized in a real window; the pictures are
// kept.

#include "OffscreenWindow.h"
#include "PageHeights.h"
#include "RealWindow.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneUI/activity/ProjectViewModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using pageheights::HeightCase;
using pageheights::negativeSizes;
using pageheights::sceneRect;

namespace {

constexpr int projectPageWidth = 420;
constexpr int projectWindowHeight = 1300;

// A host's page: the sample workspace's first project in that state. Its
// agents are done, so nothing on the page moves by itself.
void handProject(ProjectViewModel& page, const QString& state) {
    WorkspaceSnapshot sample = Fixtures::snapshot(10, 4, 14);
    for (AgentRow& agent : sample.agents) {
        agent.state = TaskState::completed;
    }
    page.setProject(sample.projects.first());
    page.setState(state == u"loaded" ? ProjectViewModel::Snapshot::loaded(sample)
                                     : ProjectViewModel::Snapshot::loading());
}

class ProjectViewHeight : public ::testing::TestWithParam<HeightCase> {};

}  // namespace

TEST_P(ProjectViewHeight, TakesTheHeightGivenOrItsContentsAndCutsNothing) {
    const std::optional<int> given = GetParam().given;
    const QByteArray sized = given ? "; height: " + QByteArray::number(*given) : QByteArray();
    OffscreenWindow window("ProjectView { objectName: \"page\"; width: " + QByteArray::number(projectPageWidth) +
                               sized + " }",
                           projectPageWidth, projectWindowHeight, {true});
    auto* view = qobject_cast<QQuickItem*>(window.find("page"));
    ASSERT_TRUE(view);
    auto* page = qobject_cast<ProjectViewModel*>(view->property("page").value<QObject*>());
    ASSERT_TRUE(page);
    handProject(*page, QString::fromLatin1(GetParam().state));
    testsupport::drainEvents();
    EXPECT_TRUE(window.grab().save(testsupport::artefactPath(
        u"helvaneui-activity"_s,
        u"project-height-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), OffscreenWindow::rendererName()))));

    auto* scroll = qobject_cast<QQuickItem*>(window.find("projectScroll"));
    auto* column = qobject_cast<QQuickItem*>(window.find("projectState"));
    ASSERT_TRUE(scroll && column);
    EXPECT_GT(column->height(), 0) << "the page's state draws nothing";
    EXPECT_EQ(negativeSizes(view).join(u"; "_s).toStdString(), "") << "sizes below zero";
    if (given) {
        EXPECT_EQ(view->height(), *given) << "the height the host gives";
    } else {
        EXPECT_GT(view->height(), column->height());
        EXPECT_EQ(view->height(), view->implicitHeight());
        EXPECT_LT(view->height(), projectWindowHeight) << "its content's height, not the room around it";
    }
    // Scrolled to its end, the column shows its last part whole inside the
    // page; unsized, it has nothing to scroll.
    const double end = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
    if (!given) {
        EXPECT_EQ(end, 0) << "an unsized page scrolls";
    }
    scroll->setProperty("contentY", end);
    testsupport::drainEvents();
    EXPECT_LE(sceneRect(column).bottom(), sceneRect(view).bottom() + 0.5) << "the column's end is out of reach";
}

INSTANTIATE_TEST_SUITE_P(Heights, ProjectViewHeight, ::testing::ValuesIn(pageheights::cases()), pageheights::caseName);

// The same in a real window drawn by OpenGL with the animations running:
// the page placed with no height of its own, outlined, holds its whole
// column down to the rows of its last group.
TEST(ProjectViewHeightWindow, AnUnsizedPageHoldsItsWholeColumn) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    realwindow::RealView window(pageheights::outlinedPage("ProjectView"), QSize(projectPageWidth + 32, 1000),
                                u"Project"_s);
    auto* view = qobject_cast<QQuickItem*>(window.find("page"));
    ASSERT_TRUE(view);
    auto* page = qobject_cast<ProjectViewModel*>(view->property("page").value<QObject*>());
    ASSERT_TRUE(page);
    handProject(*page, u"loaded"_s);
    const auto groups = [&] { return drawnItemsNamed(view, u"projectGroupHeader"_s); };
    ASSERT_TRUE(testsupport::runUntil([&] { return !groups().isEmpty() && groups().constLast()->height() > 0; }));
    ASSERT_TRUE(window.settle());
    EXPECT_GT(view->height(), 0);
    EXPECT_EQ(view->height(), view->implicitHeight());
    EXPECT_EQ(negativeSizes(view).join(u"; "_s).toStdString(), "") << "sizes below zero";
    const QRectF shown = sceneRect(view);
    auto* column = qobject_cast<QQuickItem*>(window.find("projectState"));
    ASSERT_TRUE(column);
    EXPECT_GT(sceneRect(column).bottom(), sceneRect(groups().constLast()).bottom()) << "the last group draws no rows";
    EXPECT_LE(sceneRect(column).bottom(), shown.bottom() + 0.5) << "the last group is cut";
    EXPECT_LE(shown.bottom(), 1000) << "the page runs off its window";
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"project-height-window"_s)));
}
