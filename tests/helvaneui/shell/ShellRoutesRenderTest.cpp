// The whole expanded shell through every route, drawn offscreen in a dark
// and in a light window, live and still, by whichever renderer the run
// uses, against the sample workspace, the sample catalogue and a scripted
// conversation, without a warning: each page's header with its title (none
// on the home), the notice of a page only the host fills, the composer on
// Home, Chat and Projects, the deck of live work on the home, the turn
// strip on Projects, and the body of each of the shell's own pages; the
// Results page of live results for data from the platform server and of
// the result catalogue otherwise; the History page over the host's past
// conversations; and the cover over requests while the user presents,
// which "Show" lifts. The pictures are kept.

#include "OffscreenWindow.h"
#include "PageLooks.h"
#include "RealWindow.h"
#include "ShellScene.h"

#include "HelvaneUI/conversation/HistoryPageModel.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/ShellPlaceholder.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QPointer>
#include <QQmlComponent>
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

// The page of a route once it has come in all the way, over frames drawn
// while it comes in.
QQuickItem* shownPage(OffscreenWindow& scene, ShellRoute route) {
    QObject* shell = scene.find("shell");
    QQuickItem* page = nullptr;
    const bool shown = testsupport::runUntil([&] {
        scene.grab();
        QQuickItem* loader = drawnItemsNamed(shell, u"presentation-"_s + shellroute::rawValue(route)).value(0);
        page = loader ? drawnItemsNamed(loader, u"shellPage"_s).value(0) : nullptr;
        return page && loader->opacity() == 1 && loader->y() == 0;
    });
    return shown ? page : nullptr;
}

// The body each of the shell's own pages draws, and the parts of it that
// show the page was handed the shell's data.
struct Body {
    QString body;
    QStringList parts;
};

std::optional<Body> bodyOf(ShellRoute route) {
    switch (route) {
    case ShellRoute::activity:
        return Body{u"activityDisplay"_s, {u"activityNow"_s, u"activityAssistant"_s, u"activityProject"_s}};
    case ShellRoute::results:
        return Body{u"fixtureResultsView"_s, {u"catalogueRow"_s}};
    case ShellRoute::todo:
        return Body{u"todoView"_s, {u"todoRow"_s}};
    case ShellRoute::usage:
        return Body{u"usageView"_s, {u"usageCard"_s}};
    case ShellRoute::customize:
        return Body{u"customizePage"_s, {u"customizeRows"_s}};
    default:
        return std::nullopt;
    }
}

// Whether an item of that name under `body` shows and has come in all the
// way (rows of a tree come in one after another).
bool partShown(QQuickItem* body, const QString& name) {
    for (QQuickItem* item : drawnItemsNamed(body, name)) {
        bool shown = item->isVisible();
        for (QQuickItem* up = item; shown && up && up != body; up = up->parentItem()) {
            shown = up->opacity() == 1;
        }
        if (shown) {
            return true;
        }
    }
    return false;
}

// A dark look shows the shell with its outline and dock over a grey
// desktop; a light one shows the bare content on the host's own light
// ground, as a host that draws the surroundings places it.
const QByteArray bareShell = "Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                             "NotchShellView { objectName: \"shell\"; x: 10; model: shown }\n";

class EveryRoute : public ::testing::TestWithParam<PageLook> {};

}  // namespace

TEST_P(EveryRoute, EachPageStandsInItsColumn) {
    for (const ShellRoute route : shellroute::allCases()) {
        const QString name = shellroute::rawValue(route);
        SCOPED_TRACE(name.toStdString());
        const bool chrome = GetParam().scheme == Scheme::dark;
        ShellScene shells({{"route", ShellPresentation::expanded(route), {}, chrome}});
        NotchShellModel& model = shells.model(0);
        OffscreenWindow scene(chrome ? oneShell : bareShell, 820, 640,
                              {true, GetParam().scheme, GetParam().isStatic, false},
                              [&](QQmlContext& context) { context.setContextProperty(u"shown"_s, &model); });
        QQuickItem* page = shownPage(scene, route);
        ASSERT_TRUE(page);
        const std::optional<Body> body = bodyOf(route);
        QQuickItem* drawn = body ? shownNamed(page, body->body) : nullptr;
        if (body) {
            ASSERT_TRUE(drawn) << body->body.toStdString();
            for (const QString& part : body->parts) {
                EXPECT_TRUE(testsupport::runUntil([&] { return partShown(drawn, part); })) << part.toStdString();
            }
        }
        testsupport::drainEvents();
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-shell"_s, u"shell-route-%1-%2-%3"_s.arg(name, QString::fromLatin1(GetParam().name),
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
        if (drawn) {
            EXPECT_GT(drawn->width(), 0);
            EXPECT_GT(drawn->height(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryRoute, pageLooks(), pageLookName);

TEST(ResultsRoute, ShowsLiveResultsForServerDataAndTheCatalogueOtherwise) {
    const struct {
        DataProvenance provenance;
        const char* body;
        const char* row;
    } cases[] = {
        {DataProvenance::localRunner(), "fixtureResultsView", "catalogueRow"},
        {DataProvenance::fixture(), "fixtureResultsView", "catalogueRow"},
        {DataProvenance::connect(u"https://helvane.example"_s), "liveResultsView", "resultRow"},
    };
    for (const auto& one : cases) {
        const QString kind = one.provenance.caseName();
        SCOPED_TRACE(kind.toStdString());
        ShellScene shells({{"results",
                            ShellPresentation::expanded(ShellRoute::results),
                            {},
                            true,
                            [&](ShellData& data, NotchResults&) { data.provenance = one.provenance; }}});
        NotchShellModel& model = shells.model(0);
        OffscreenWindow scene(oneShell, 820, 640, {true, Scheme::dark, false, false},
                              [&](QQmlContext& context) { context.setContextProperty(u"shown"_s, &model); });
        QQuickItem* page = shownPage(scene, ShellRoute::results);
        ASSERT_TRUE(page);
        QQuickItem* body = shownNamed(page, QString::fromLatin1(one.body));
        ASSERT_TRUE(body);
        QQuickItem* row = nullptr;
        ASSERT_TRUE(testsupport::runUntil([&] {
            row = shownNamed(body, QString::fromLatin1(one.row));
            return row && realwindow::fullyShown(row);
        }));
        testsupport::drainEvents();
        EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
            u"helvaneui-shell"_s, u"shell-results-%1-%2"_s.arg(kind, OffscreenWindow::rendererName()))));
        if (one.provenance.kind == DataProvenance::Case::connect) {
            EXPECT_EQ(shownNamed(row, u"resultTitle"_s)->property("text").toString(), u"Venue shortlist"_s);
        }
    }
}

TEST(HistoryRoute, ShowsThePastConversationsOfTheHostsSource) {
    HistoryItem item;
    item.id = u"h1"_s;
    item.title = u"Planning the offsite"_s;
    item.provider = ProviderKind::claude;
    item.started = QDateTime::currentDateTimeUtc().addDays(-1);
    const HistoryGroup group{u"g1"_s, u"Offsite"_s, std::nullopt, {item}};
    HistoryEntry said;
    said.id = 1;
    said.role = HistoryEntry::Role::ai;
    said.text = u"The loft is free on Thursday."_s;
    int loads = 0;
    HistorySource source;
    source.groups = [&]() -> QCoro::Task<QList<HistoryGroup>> {
        ++loads;
        co_return QList<HistoryGroup>{group};
    };
    source.transcript = [&](HistoryItem) -> QCoro::Task<HistoryTranscript> { co_return HistoryTranscript{{said}}; };
    ShellScene shells(
        {{"history", ShellPresentation::expanded(ShellRoute::history), [&](ShellActions& a) { a.history = source; }}});
    NotchShellModel& model = shells.model(0);
    OffscreenWindow scene(oneShell, 820, 640, {true, Scheme::dark, false, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"shown"_s, &model); });
    QQuickItem* page = shownPage(scene, ShellRoute::history);
    ASSERT_TRUE(page);
    EXPECT_EQ(shownNamed(page, u"pageNotice"_s), nullptr);
    QQuickItem* list = shownNamed(page, u"historyList"_s);
    ASSERT_TRUE(list);
    auto* history = qobject_cast<HistoryPageModel*>(list->property("model").value<QObject*>());
    ASSERT_TRUE(history);
    ASSERT_TRUE(testsupport::runUntil([&] {
        QQuickItem* reader = shownNamed(page, u"historyReader"_s);
        QQuickItem* row = shownNamed(list, u"historyItem"_s);
        return history->transcript().has_value() && reader && realwindow::fullyShown(reader) && row &&
               realwindow::fullyShown(row);
    })) << "the first conversation opens beside the list";
    EXPECT_EQ(history->selected()->id, u"h1"_s);
    EXPECT_EQ(history->transcript()->entries, QList<HistoryEntry>{said});
    testsupport::drainEvents();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(scene.grab().save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"shell-history-%1"_s.arg(OffscreenWindow::rendererName()))));
}

TEST(RouteChange, TheOutgoingPageKeepsItsOwnHeaderAndBodyWhileItFadesOut) {
    ShellScene shells({{"route", ShellPresentation::expanded(ShellRoute::activity), {}}});
    NotchShellModel& model = shells.model(0);
    OffscreenWindow scene(oneShell, 820, 640, {true, Scheme::dark, false, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"shown"_s, &model); });
    // The page goes with its loader's item once it has faded out.
    const QPointer<QQuickItem> outgoing = shownPage(scene, ShellRoute::activity);
    ASSERT_TRUE(outgoing);
    QQuickItem* outgoingLoader = drawnItemsNamed(scene.find("shell"), u"presentation-activity"_s).value(0);
    ASSERT_TRUE(outgoingLoader);
    const auto ownLooks = [&] {
        QQuickItem* title = shownNamed(outgoing, u"headerTitle"_s);
        EXPECT_TRUE(title);
        if (title) {
            EXPECT_EQ(title->property("text").toString(), u"Activity"_s);
        }
        EXPECT_TRUE(shownNamed(outgoing, u"activityDisplay"_s));
        EXPECT_FALSE(shownNamed(outgoing, u"todoView"_s));
    };

    model.setPresentation(ShellPresentation::expanded(ShellRoute::todo));
    ownLooks();
    // Every frame drawn while it fades out; one of them is kept.
    bool pictured = false;
    ASSERT_TRUE(testsupport::runUntil([&] {
        const QImage frame = scene.grab();
        if (!outgoing || outgoingLoader->opacity() == 0) {
            return true;
        }
        ownLooks();
        if (!pictured && outgoingLoader->opacity() < 1) {
            pictured = frame.save(testsupport::artefactPath(
                u"helvaneui-shell"_s, u"shell-route-change-%1"_s.arg(OffscreenWindow::rendererName())));
        }
        return false;
    }));

    QQuickItem* incoming = shownPage(scene, ShellRoute::todo);
    ASSERT_TRUE(incoming);
    EXPECT_EQ(shownNamed(incoming, u"headerTitle"_s)->property("text").toString(), shellroute::title(ShellRoute::todo));
    EXPECT_TRUE(shownNamed(incoming, u"todoView"_s));
}

namespace {

// Where an item's drawing ends on the scene: its own bottom, or the bottom
// of a clipping item above it.
qreal drawnBottom(QQuickItem* item) {
    qreal bottom = item->mapToScene(QPointF(0, item->height())).y();
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip()) {
            bottom = std::min(bottom, up->mapToScene(QPointF(0, up->height())).y());
        }
    }
    return bottom;
}

}  // namespace

TEST(RequestCards, ASignInCardComingInNeverDrawsOverTheComposer) {
    ShellScene shells({{"chat", ShellPresentation::expanded(ShellRoute::chat), {}}});
    NotchShellModel& model = shells.model(0);
    OffscreenWindow scene(oneShell, 820, 640, {true, Scheme::dark, false, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"shown"_s, &model); });
    QQuickItem* page = shownPage(scene, ShellRoute::chat);
    ASSERT_TRUE(page);
    QQuickItem* composer = shownNamed(page, u"messageComposer"_s);
    ASSERT_TRUE(composer);

    SignInPrompt signIn;
    signIn.id = u"s1"_s;
    signIn.service = u"GitHub"_s;
    signIn.phase = {SignInPrompt::Phase::Case::code, u"WDJB-MJHT"_s};
    ShellActions actions = shells.actions();
    actions.signIns = {signIn};
    model.setActions(actions);
    int frames = 0;
    ASSERT_TRUE(testsupport::runUntil([&] {
        const QImage frame = scene.grab();
        const QList<QQuickItem*> named = drawnItemsNamed(page, u"signInCard"_s);
        QQuickItem* card = named.value(0);
        QQuickItem* face = named.value(1);
        if (!card || !face || !card->isVisible() || face->childItems().isEmpty()) {
            return false;
        }
        const qreal composerTop = composer->mapToScene(QPointF(0, 0)).y();
        for (QQuickItem* text : card->findChildren<QQuickItem*>()) {
            if (text->inherits("QQuickText") && text->isVisible()) {
                EXPECT_LE(drawnBottom(text), composerTop + 0.5)
                    << text->property("text").toString().toStdString() << " in frame " << frames;
            }
        }
        if (frames++ == 1) {
            EXPECT_TRUE(frame.save(testsupport::artefactPath(
                u"helvaneui-shell"_s, u"shell-sign-in-coming-%1"_s.arg(OffscreenWindow::rendererName()))));
        }
        const qreal fullHeight = face->childItems().at(0)->implicitHeight() + 2 * card->property("padding").toReal();
        return qAbs(face->height() - fullHeight) < 0.5;
    }));
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-shell"_s, u"shell-sign-in-shown-%1"_s.arg(OffscreenWindow::rendererName()))));
}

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
                          [&](QQmlContext& context) { context.setContextProperty(u"shown"_s, &model); });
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

TEST(RequestCards, AHandOffCardShowsTheHostsViewOfItsPageMadeForTheFirstHandOff) {
    ShellScene shells({{"chat", ShellPresentation::expanded(ShellRoute::chat), {}}});
    NotchShellModel& model = shells.model(0);
    std::unique_ptr<QQmlComponent> mirror;
    OffscreenWindow scene(oneShell, 820, 640, {true, Scheme::dark, false, false}, [&](QQmlContext& context) {
        context.setContextProperty(u"shown"_s, &model);
        mirror = std::make_unique<QQmlComponent>(context.engine());
        mirror->setData(
            "import QtQuick\nRectangle { objectName: \"hostMirror\"; implicitHeight: 60; color: \"#3060a0\" }", QUrl());
    });
    QQuickItem* page = shownPage(scene, ShellRoute::chat);
    ASSERT_TRUE(page);

    QStringList madeFor;
    ShellActions actions = shells.actions();
    actions.handoffMirror = [&](const HandoffPrompt& prompt) {
        madeFor << prompt.id;
        return ShellActions::HostView(mirror.get());
    };
    HandoffPrompt first;
    first.id = u"h1"_s;
    first.kind = u"code"_s;
    first.site = u"bank.example"_s;
    first.instruction = u"Type the code the bank sent"_s;
    HandoffPrompt second = first;
    second.id = u"h2"_s;
    actions.handoffs = {first, second};
    model.setActions(actions);
    QQuickItem* shown = nullptr;
    ASSERT_TRUE(testsupport::runUntil([&] {
        scene.grab();
        shown = shownNamed(page, u"hostMirror"_s);
        return shown != nullptr;
    })) << "the host's view shows in the card";
    QQuickItem* card = shownNamed(page, u"handoffCard"_s);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isAncestorOf(shown)) << "the card places the host's view";
    EXPECT_EQ(madeFor.value(0), u"h1"_s) << "made for the first hand-off";

    // The first hand-off done: the view is made again, for the next one.
    madeFor.clear();
    actions.handoffs = {second};
    model.setActions(actions);
    testsupport::drainEvents();
    EXPECT_EQ(madeFor.value(0), u"h2"_s);
    EXPECT_TRUE(testsupport::runUntil([&] {
        scene.grab();
        return shownNamed(page, u"hostMirror"_s) != nullptr;
    }));
    EXPECT_TRUE(scene.grab().save(testsupport::artefactPath(
        u"helvaneui-shell"_s, u"shell-handoff-mirror-%1"_s.arg(OffscreenWindow::rendererName()))));
}
