// The whole expanded shell through every route, drawn offscreen in a dark
// window, live and still, by whichever renderer the run uses, against the
// sample workspace, the sample catalogue and a scripted conversation,
// without a warning: each page's header with its title (none on the home),
// the notice of a page only the host fills, the composer on Home, Chat and
// Projects, the deck of live work on the home, the turn strip on Projects;
// and the cover over requests while the user presents, which "Show" lifts.
// The pictures are kept.

#include "OffscreenWindow.h"
#include "ShellScene.h"

#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/ShellPlaceholder.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

const QByteArray oneShell = "Rectangle { anchors.fill: parent; color: \"#404040\" }\n"
                            "NotchShellView { objectName: \"shell\"; x: 10; model: shown }\n";

QQuickItem* shownNamed(QObject* under, const QString& name) {
    for (QQuickItem* item : drawnItemsNamed(under, name)) {
        if (item->isVisible()) {
            return item;
        }
    }
    return nullptr;
}

class EveryRoute : public ::testing::TestWithParam<bool> {};

}  // namespace

TEST_P(EveryRoute, EachPageStandsInItsColumn) {
    for (const ShellRoute route : shellroute::allCases()) {
        const QString name = shellroute::rawValue(route);
        SCOPED_TRACE(name.toStdString());
        ShellScene shells({{"route", ShellPresentation::expanded(route), {}}});
        NotchShellModel& model = shells.model(0);
        OffscreenWindow scene(oneShell, 820, 640, {true, Scheme::dark, GetParam(), false}, [&](QQmlEngine& engine) {
            engine.rootContext()->setContextProperty(u"shown"_s, &model);
        });
        QObject* shell = scene.find("shell");
        QQuickItem* page = nullptr;
        ASSERT_TRUE(testsupport::runUntil([&] {
            QQuickItem* loader = drawnItemsNamed(shell, u"presentation-"_s + name).value(0);
            page = loader ? drawnItemsNamed(loader, u"shellPage"_s).value(0) : nullptr;
            return page && loader->opacity() == 1;
        }));
        testsupport::drainEvents();
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-shell"_s, u"shell-route-%1-%2-%3"_s.arg(name, GetParam() ? u"still"_s : u"live"_s,
                                                                OffscreenWindow::rendererName()))));

        QQuickItem* title = shownNamed(page, u"headerTitle"_s);
        EXPECT_EQ(title != nullptr, route != ShellRoute::home);
        if (title) {
            EXPECT_EQ(title->property("text").toString(), shellroute::title(route));
        }
        const bool talks = route == ShellRoute::home || route == ShellRoute::chat || route == ShellRoute::projects;
        EXPECT_EQ(shownNamed(page, u"messageComposer"_s) != nullptr, talks);
        EXPECT_EQ(shownNamed(page, u"homeDeck"_s) != nullptr, route == ShellRoute::home);
        EXPECT_EQ(shownNamed(page, u"turnStrip"_s) != nullptr, route == ShellRoute::projects)
            << "the scripted question is still in flight";
        EXPECT_EQ(shownNamed(page, u"routePage"_s) != nullptr, route == ShellRoute::projects);
        EXPECT_EQ(shownNamed(page, u"tabStrip"_s) != nullptr, route == ShellRoute::widgets);
        const std::optional<ShellPlaceholder> notice = ShellPlaceholder::forRoute(route);
        QQuickItem* shownNotice = shownNamed(page, u"pageNotice"_s);
        EXPECT_EQ(shownNotice != nullptr, notice.has_value());
        if (notice && shownNotice) {
            EXPECT_EQ(shownNotice->property("detail").toString(), notice->detail);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryRoute, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Still" : "Live"; });

TEST(PresentingCover, HidesEveryRequestUntilShowAndComesBackWithANewOne) {
    SignInPrompt signIn;
    signIn.id = u"s1"_s;
    signIn.service = u"GitHub"_s;
    signIn.phase = {SignInPrompt::Phase::Case::code, u"WDJB-MJHT"_s};
    ShellScene shells({{"presenting", ShellPresentation::expanded(ShellRoute::chat), [&](ShellActions& a) {
                            a.presenting = true;
                            a.signIns = {signIn};
                        }}});
    NotchShellModel& model = shells.model(0);
    OffscreenWindow scene(oneShell, 820, 640, {true, Scheme::dark, false, false},
                          [&](QQmlEngine& engine) { engine.rootContext()->setContextProperty(u"shown"_s, &model); });
    QObject* shell = scene.find("shell");
    QQuickItem* cover = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] { return (cover = shownNamed(shell, u"presentingCover"_s)) != nullptr; }));
    EXPECT_EQ(shownNamed(shell, u"signInCard"_s), nullptr) << "a sign-in code stays off a shared screen";
    testsupport::drainEvents();
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"shell-presenting-cover"_s)));

    QTest::mouseClick(scene.window(), Qt::LeftButton, {},
                      cover->mapToScene(QPointF(cover->width() / 2, cover->height() / 2)).toPoint());
    ASSERT_TRUE(testsupport::runUntil([&] { return shownNamed(shell, u"signInCard"_s) != nullptr; }));
    EXPECT_EQ(shownNamed(shell, u"presentingCover"_s), nullptr);
    testsupport::drainEvents();
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(u"helvaneui-shell"_s, u"shell-presenting-shown"_s)));

    ShellActions actions = shells.actions();
    actions.presenting = true;
    actions.signIns = {signIn};
    ApprovalPrompt approval;
    approval.id = u"a1"_s;
    approval.summary = u"Deploy the site"_s;
    actions.approvals = {approval};
    model.setActions(actions);
    ASSERT_TRUE(testsupport::runUntil([&] { return shownNamed(shell, u"presentingCover"_s) != nullptr; }));
    EXPECT_EQ(shownNamed(shell, u"approvalCard"_s), nullptr);
}
