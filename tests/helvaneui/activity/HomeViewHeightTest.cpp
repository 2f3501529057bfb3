// The workspace home takes the height a host gives it, small or tall, and
// shown without a host that sizes it, the height of its whole column and
// the composer under it: nothing is cut, the column scrolls to its end in
// a small page, and no part of the page has a size below zero. Drawn
// offscreen in the loaded and the loading state, and unsized in a real
// window; the pictures are kept.

#include "OffscreenWindow.h"
#include "PageHeights.h"
#include "RealWindow.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/activity/HomeModel.h"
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

constexpr int pageWidth = 420;
constexpr int windowHeight = 1300;

HomeModel::Snapshot stateNamed(const QString& name) {
    return name == u"loaded" ? HomeModel::Snapshot::loaded(Fixtures::snapshot(10, 4, 0))
                             : HomeModel::Snapshot::loading();
}

// A host's page: the home's model with the store, the date line and the state.
void hand(HomeModel& home, PresentationStore& store, const QString& state) {
    home.setStore(&store);
    home.setDateLine(u"Sunday, 20 December"_s);
    home.setState(stateNamed(state));
}

class HomeViewHeight : public ::testing::TestWithParam<HeightCase> {};

}  // namespace

TEST_P(HomeViewHeight, TakesTheHeightGivenOrItsContentsAndCutsNothing) {
    const std::optional<int> given = GetParam().given;
    const QString state = QString::fromLatin1(GetParam().state);
    const QByteArray sized = given ? "; height: " + QByteArray::number(*given) : QByteArray();
    OffscreenWindow window("HomeView { objectName: \"page\"; width: " + QByteArray::number(pageWidth) + sized + " }",
                           pageWidth, windowHeight, {true});
    auto* view = qobject_cast<QQuickItem*>(window.find("page"));
    ASSERT_TRUE(view);
    auto* home = qobject_cast<HomeModel*>(view->property("home").value<QObject*>());
    ASSERT_TRUE(home);
    PresentationStore store{u"global"_s, [] { return u"r"_s; }};
    hand(*home, store, state);
    testsupport::drainEvents();
    EXPECT_TRUE(window.grab().save(testsupport::artefactPath(
        u"helvaneui-activity"_s,
        u"home-height-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), OffscreenWindow::rendererName()))));

    auto* scroll = qobject_cast<QQuickItem*>(window.find("homeScroll"));
    auto* column = qobject_cast<QQuickItem*>(window.find("homeState"));
    QQuickItem* composer = drawnItemsNamed(view, u"globalComposer"_s).value(0);
    ASSERT_TRUE(scroll && column && composer);
    EXPECT_EQ(negativeSizes(view).join(u"; "_s).toStdString(), "") << "sizes below zero";
    if (given) {
        EXPECT_EQ(view->height(), *given) << "the height the host gives";
    } else {
        EXPECT_GT(view->height(), composer->height());
        EXPECT_EQ(view->height(), view->implicitHeight());
        EXPECT_LT(view->height(), windowHeight) << "its content's height, not the room around it";
    }
    // The composer lies whole inside the page, under the scrolling column.
    const QRectF page = sceneRect(view);
    const QRectF typing = sceneRect(composer);
    EXPECT_GE(typing.top(), sceneRect(scroll).bottom() - 0.5);
    EXPECT_LE(typing.bottom(), page.bottom() + 0.5) << "the composer is cut at the page's bottom";
    // Scrolled to its end, the column shows its last section whole above
    // the composer; unsized, it has nothing to scroll.
    const double end = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
    if (!given) {
        EXPECT_EQ(end, 0) << "an unsized page scrolls";
    }
    scroll->setProperty("contentY", end);
    testsupport::drainEvents();
    EXPECT_LE(sceneRect(column).bottom(), sceneRect(scroll).bottom() + 0.5) << "the column's end is out of reach";
    EXPECT_LE(sceneRect(scroll).bottom(), typing.top() + 0.5);
}

INSTANTIATE_TEST_SUITE_P(Heights, HomeViewHeight, ::testing::ValuesIn(pageheights::cases()), pageheights::caseName);

// The same in a real window drawn by OpenGL with the animations running:
// the page placed with no height of its own, outlined, holds its whole
// column and the composer under it.
TEST(HomeViewHeightWindow, AnUnsizedPageHoldsItsWholeColumnAndTheComposer) {
    if (!realwindow::runsInARealWindow()) {
        GTEST_SKIP() << "runs on the test's own X server";
    }
    realwindow::RealView window(pageheights::outlinedPage("HomeView"), QSize(pageWidth + 32, 1000), u"Home"_s);
    auto* view = qobject_cast<QQuickItem*>(window.find("page"));
    ASSERT_TRUE(view);
    auto* home = qobject_cast<HomeModel*>(view->property("home").value<QObject*>());
    ASSERT_TRUE(home);
    PresentationStore store{u"global"_s, [] { return u"r"_s; }};
    home->setMaxProjects(4);
    hand(*home, store, u"loaded"_s);
    const auto item = [&](const QString& name) { return drawnItemsNamed(view, name).value(0); };
    const QString lastReady = u"homeReady:"_s + Fixtures::snapshot(10, 4, 0).ready.constLast().id;
    ASSERT_TRUE(testsupport::runUntil([&] { return item(lastReady) && item(lastReady)->height() > 0; }));
    ASSERT_TRUE(window.settle());
    EXPECT_EQ(view->height(), view->implicitHeight());
    EXPECT_EQ(negativeSizes(view).join(u"; "_s).toStdString(), "") << "sizes below zero";
    const QRectF page = sceneRect(view);
    QQuickItem* composer = item(u"globalComposer"_s);
    ASSERT_TRUE(composer);
    EXPECT_LE(sceneRect(item(lastReady)).bottom(), sceneRect(composer).top() + 0.5) << "the last ready row is cut";
    EXPECT_LE(sceneRect(composer).bottom(), page.bottom() + 0.5) << "the composer is cut";
    EXPECT_LE(page.bottom(), 1000) << "the page runs off its window";
    EXPECT_TRUE(window.screen().save(testsupport::artefactPath(u"helvaneui-activity"_s, u"home-height-window"_s)));
}
