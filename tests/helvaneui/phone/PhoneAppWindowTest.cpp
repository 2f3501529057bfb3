// The phone app inside its frame in a real window, the way the app shows
// its windows: the test's own X server with openbox managing it, drawn by
// Qt Quick's OpenGL renderer, clicked and typed into through the X server
// over the sample workspace, the sample results and a real conversation
// store. Home to a project to an agent and back, the Ready inbox to a
// result, and a turn sent from the home that brings up the conversation.

#include "PhoneScene.h"
#include "ScreenWindow.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/phone/PhoneRootModel.h"
#include "support/EventLoop.h"

#include <QGuiApplication>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

// Takes one window on two round trips from the home and a last one that ends in the conversation,
// so each trip starts from the page the one before it came back to. A click is followed by a wait
// for the expected stack depth, and then by checks on the title and the rows now visible. The
// model's navigation path leaves the home out while the stack counts it, so a path of 2 goes with
// a depth of 3.
TEST(PhoneFrameWindow, ThePhoneAppRunsEndToEndInItsFrame) {
    // On another platform plugin the window would not be on an X server, so the test skips before
    // it builds the desktop.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        GTEST_SKIP() << "runs in the program's window entry, on an X server";
    }
    // Locals are destroyed in reverse order: the window goes first, while the store its model
    // points to and the desktop it stands on still exist.
    walk::Desktop desktop;
    // An empty string means the window manager started; otherwise the text is the reason and goes
    // into the failure message.
    const QString started = desktop.startWindowManager();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    const WorkspaceSnapshot sample = Fixtures::snapshot(7, 2, std::nullopt);
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};

    ScreenWindow phone(desktop,
                       "PhoneFrame { time: \"9:41\"; island: PhoneIslands.idle()\n"
                       "  PhoneAppRoot { objectName: \"screen\"; anchors.fill: parent } }",
                       QSize(393, 852), QStringLiteral("Phone app"));
    ASSERT_EQ(phone.scene().window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    // A model of another type gives null here, and the assertion then stops the test before the
    // pointer is used.
    auto* root = qobject_cast<PhoneRootModel*>(phone.model());
    ASSERT_TRUE(root);
    root->setState(ViewState<WorkspaceSnapshot>::loaded(sample));
    root->setResults(ViewState<ResultCatalog>::loaded(ResultFixtures::demoCatalog()));
    root->setProjectNames(ResultFixtures::projectNames());
    root->setStore(&store);
    EXPECT_EQ(store.activeSurface(), Surface::phone);
    // The area runs from x 20 to 370 and from y 114 to 214, inside the 393 by 852 window.
    ASSERT_TRUE(phone.shown(QRect(20, 54 + 60, 350, 100)));
    phone.keep(QStringLiteral("app-home-window"));

    // Items are looked up again on each call, since pages come and go as the stack moves and a
    // kept pointer could outlive its item.
    const auto named = [&](const char* name) { return phonescene::visibleNamed(phone.scene(), name); };
    const auto title = [&] { return phonescene::item(phone.scene(), "phoneRootTitle")->property("text").toString(); };
    QObject* stack = phone.scene().find("phoneRootStack");
    // Depth alone can be right while the page is still sliding in, so the wait also needs the
    // stack to be idle; a click then meets a page at rest.
    const auto depthIs = [&](int depth) {
        return testsupport::runUntil(
            [&] { return stack->property("depth").toInt() == depth && !stack->property("busy").toBool(); });
    };

    // The list must hold something before first() is called on it.
    ASSERT_FALSE(named("phoneHomeProjectRow").isEmpty());
    phone.click(named("phoneHomeProjectRow").first());
    ASSERT_TRUE(depthIs(2));
    EXPECT_EQ(title(), sample.projects.first().name);
    ASSERT_FALSE(named("phoneProjectAgentRow").isEmpty());
    phone.click(named("phoneProjectAgentRow").first());
    ASSERT_TRUE(depthIs(3));
    EXPECT_TRUE(named("phoneComposer").isEmpty()) << "an agent docks no composer";
    phone.keep(QStringLiteral("app-agent-window"));
    phone.click(phonescene::item(phone.scene(), "phoneRootBack"));
    ASSERT_TRUE(depthIs(2));
    EXPECT_EQ(title(), sample.projects.first().name);
    phone.click(phonescene::item(phone.scene(), "phoneRootBack"));
    ASSERT_TRUE(depthIs(1));
    EXPECT_TRUE(root->navigation()->path().isEmpty());

    // The ready rows lie under the composer until the home is scrolled.
    ASSERT_FALSE(named("phoneHomeReadyRow").isEmpty());
    QQuickItem* composer = phonescene::item(phone.scene(), "phoneComposer");
    // Both conditions matter: the view has stopped moving, and the row's bottom edge is above the
    // composer's top edge. Without the second the click would land on the composer.
    const auto readyClear = [&] {
        return phone.settled() &&
               phonescene::placed(named("phoneHomeReadyRow").first()).bottom() < phonescene::placed(composer).top();
    };
    // The loop ends when the row is clear or after 20 turns of the wheel, so the assertion below
    // it tells the two endings apart.
    for (int turns = 0; turns < 20 && !readyClear(); ++turns) {
        phone.scroll(named("phoneHomeProjectRow").first(), true);
    }
    ASSERT_TRUE(readyClear());
    phone.click(named("phoneHomeReadyRow").first());
    ASSERT_TRUE(depthIs(2));
    EXPECT_EQ(title(), QStringLiteral("Ready"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !named("inboxRow").isEmpty(); }));
    phone.keep(QStringLiteral("app-ready-window"));
    phone.click(named("inboxRow").first());
    ASSERT_TRUE(depthIs(3));
    // The size is asserted first because caseAt(1) reads the second entry.
    ASSERT_EQ(root->navigation()->path().size(), 2);
    EXPECT_EQ(root->navigation()->caseAt(1), QStringLiteral("result"));
    EXPECT_EQ(named("phoneResultDetail").size(), 1);
    phone.keep(QStringLiteral("app-result-window"));
    phone.click(phonescene::item(phone.scene(), "phoneRootBack"));
    ASSERT_TRUE(depthIs(2));
    phone.click(phonescene::item(phone.scene(), "phoneRootBack"));
    ASSERT_TRUE(depthIs(1));

    phone.click(phonescene::item(phone.scene(), "phoneComposerField"));
    desktop.type(QStringLiteral("Ship it friday"));
    // Keys come in through the X server some time after they are sent, so the whole draft is
    // awaited before Return; otherwise a part of it could be sent.
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == QStringLiteral("Ship it friday"); }));
    desktop.key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return store.messages().size() == 1; }));
    ASSERT_TRUE(depthIs(2)) << "the new turn brings up the conversation";
    EXPECT_EQ(title(), QStringLiteral("Your AI"));
    ASSERT_TRUE(testsupport::runUntil([&] { return named("phoneConversationBubble").size() == 1; }));
    EXPECT_EQ(named("phoneComposer").size(), 1) << "the conversation docks the composer";
    phone.keep(QStringLiteral("app-conversation-window"));
}
