// The phone's conversation screen over a real conversation store, drawn
// offscreen live in a navigation stack and as a still picture by the run's
// renderer without a QML warning: the scaffold's title and subtitle, a
// bubble per shown turn and, under the last one, the plan's card, whose
// "Approve plan" pressed where a user presses approves through the store
// and leaves the card on screen, approved.

#include "ConversationTurns.h"
#include "OffscreenWindow.h"
#include "PhoneScene.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/phone/PhoneConversationModel.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using phonescene::click;
using phonescene::item;
using phonescene::placed;
using phonescene::visibleNamed;

namespace conversationview {

namespace {

PlanPreview launchPlan() {
    PlanPreview plan;
    plan.planId = QStringLiteral("launch");
    plan.revision = 2;
    plan.summary = QStringLiteral("Ship the spring release");
    plan.costNote = QStringLiteral("About 40 minutes of agent time");
    plan.items = {{QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Write the release notes")},
                  {QStringLiteral("Ben"), ProviderKind::codex, QStringLiteral("Run the checks")}};
    return plan;
}

// The screen as the first page of a navigation stack, as the phone's root
// shows it, or alone as a still picture.
struct ConversationScene {
    explicit ConversationScene(OffscreenWindow::Look look)
        : scene(look.isStatic
                    ? QByteArray("PhoneConversationScreen { objectName: \"screen\"; anchors.fill: parent }")
                    : QByteArray("Component { id: page; PhoneConversationScreen { objectName: \"screen\" } }\n"
                                 "T.StackView { anchors.fill: parent; initialItem: page }"),
                393, 852, look, {}, "import QtQuick.Templates as T\n") {
        model = qobject_cast<QQuickItem*>(scene.find("screen"))->property("model").value<PhoneConversationModel*>();
        EXPECT_TRUE(model);
        model->setStore(&store);
    }
    void send(const QString& text) { conversationturns::send(store, text); }

    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    OffscreenWindow scene;
    PhoneConversationModel* model = nullptr;
};

}  // namespace

TEST(PhoneConversationView, TheTurnsAndThePlanLiveAndStill) {
    for (const bool isStatic : {false, true}) {
        for (const bool talked : {false, true}) {
            SCOPED_TRACE(testing::Message() << (isStatic ? "static" : "live") << (talked ? " talked" : " empty"));
            OffscreenWindow::Look look;
            look.isStatic = isStatic;
            ConversationScene screen(look);
            if (talked) {
                screen.store.select(ProjectScope::project(QStringLiteral("p1"), QStringLiteral("Harbour")));
                screen.send(QStringLiteral("Plan the spring release"));
                conversationturns::reply(screen.store, QStringLiteral("Here is a plan: two steps, about 40 minutes."),
                                         QStringLiteral("r1"), QStringLiteral("m1"));
                screen.store.present(launchPlan());
            }
            const QImage picture = screen.scene.grab();
            EXPECT_TRUE(picture.save(
                testsupport::artefactPath(QStringLiteral("helvaneui-phone"),
                                          QStringLiteral("conversation-%1-%2-%3")
                                              .arg(isStatic ? QStringLiteral("static") : QStringLiteral("live"),
                                                   talked ? QStringLiteral("talked") : QStringLiteral("empty"),
                                                   OffscreenWindow::rendererName()))));
            const QList<QQuickItem*> bubbles = visibleNamed(screen.scene, "phoneConversationBubble");
            ASSERT_EQ(bubbles.size(), talked ? 2 : 0);
            QQuickItem* card = item(screen.scene, "phoneConversationPlan");
            EXPECT_EQ(card->isVisible(), talked);
            if (talked) {
                EXPECT_LT(placed(bubbles.first()).top(), placed(bubbles.last()).top()) << "in store order";
                EXPECT_NEAR(placed(card).top() - placed(bubbles.last()).bottom(), 16, 0.5) << "under the last turn";
            }
            EXPECT_EQ(screen.model->subtitle(), talked ? QStringLiteral("All authorized projects \u00B7 Harbour")
                                                       : QStringLiteral("All authorized projects \u00B7 Auto"));
        }
    }
}

TEST(PhoneConversationView, ApprovingOnTheCardMarksTheStoresPlanAndTheCardStays) {
    ConversationScene screen({});
    screen.send(QStringLiteral("Plan the spring release"));
    screen.store.present(launchPlan());
    screen.scene.grab();
    QList<QQuickItem*> approve = visibleNamed(screen.scene, "approvePlan");
    ASSERT_EQ(approve.size(), 1);
    click(screen.scene.window(), placed(approve.first()).center());
    ASSERT_TRUE(screen.store.plan());
    EXPECT_TRUE(screen.store.plan()->approved);
    // The button gives way to the approved mark, the card stays.
    ASSERT_TRUE(testsupport::runUntil([&] {
        return visibleNamed(screen.scene, "planApproved").size() == 1 &&
               visibleNamed(screen.scene, "approvePlan").isEmpty();
    }));
    EXPECT_TRUE(item(screen.scene, "phoneConversationPlan")->isVisible());
    EXPECT_TRUE(screen.scene.grab().save(
        testsupport::artefactPath(QStringLiteral("helvaneui-phone"),
                                  QStringLiteral("conversation-approved-%1").arg(OffscreenWindow::rendererName()))));
}

}  // namespace conversationview
