// The phone's conversation screen over a real conversation store: the
// subtitle with the selected scope, one bubble per shown turn in the
// store's order, and the plan's card, whose approval goes to the store and
// changes nothing for a plan the store no longer holds.

#include "HelvaneUI/phone/PhoneConversationModel.h"
#include "ConversationTurns.h"
#include "HelvaneKit/conversation/PresentationStore.h"

#include <gtest/gtest.h>

namespace conversationmodel {

namespace {

// Joins a new store to the conversation model and reads from the model what the store's changes
// bring about. Turns, plans and scopes enter through the store, and the subtitle, the bubbles and
// the plan's card are read from the model. Approval runs the other way, from the card's preview
// into the store. The store is declared before the model, so it is destroyed after it.
struct Screen {
    Screen() { model.setStore(&store); }

    void send(const QString& text) { conversationturns::send(store, text); }

    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    PhoneConversationModel model;
};

// The revision is a parameter because an approval names both the plan's id and its revision; the
// approved flag is left at its default.
PlanPreview plan(qint64 revision) {
    PlanPreview plan;
    plan.planId = QStringLiteral("launch");
    plan.revision = revision;
    plan.summary = QStringLiteral("Ship the spring release");
    plan.costNote = QStringLiteral("About 40 minutes of agent time");
    plan.items = {{QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Write the release notes")}};
    return plan;
}

}  // namespace

TEST(PhoneConversationModel, TheSubtitleEndsWithTheScopesWord) {
    struct Case {
        const char* name;
        ProjectScope scope;
        QString subtitle;
    };
    // The project's name holds a dot and outer spaces of its own. It is not trimmed, so two spaces
    // follow the separator.
    const std::vector<Case> cases{
        {"auto", ProjectScope::autoScope(), QStringLiteral("All authorized projects \u00B7 Auto")},
        {"a project, its name as stored", ProjectScope::project(QStringLiteral("p1"), QStringLiteral(" Café · Nord ")),
         QStringLiteral("All authorized projects \u00B7  Café · Nord ")},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Screen screen;
        screen.store.select(one.scope);
        EXPECT_EQ(screen.model.subtitle(), one.subtitle);
    }
    EXPECT_EQ(PhoneConversationModel::texts().value(QStringLiteral("title")).toString(), QStringLiteral("Your AI"));
    EXPECT_EQ(PhoneConversationModel::texts().value(QStringLiteral("back")).toString(), QStringLiteral("Home"));
}

TEST(PhoneConversationModel, OneBubblePerShownTurnInTheStoresOrder) {
    Screen screen;
    EXPECT_EQ(screen.model.bubbles()->rowCount(), 0) << "an empty conversation has no placeholder";
    EXPECT_FALSE(screen.model.hasPlan());
    screen.send(QStringLiteral("What changed overnight?"));
    // A turn that starts with this prefix is stored but not shown, which is why 3 messages give 2
    // bubbles.
    screen.send(ConversationMessage::helloPrefix + QStringLiteral(" hello"));
    // The reply names r1, the first id that the store's id source hands out.
    conversationturns::reply(screen.store, QStringLiteral("Two fixes landed."), QStringLiteral("r1"),
                             QStringLiteral("m1"));
    const QList<ConversationMessage> shown = screen.store.shown();
    ASSERT_EQ(screen.store.messages().size(), 3);
    ASSERT_EQ(shown.size(), 2) << "the hidden first hello is left out";
    QStringList ids;
    for (const ConversationMessage& message : shown) {
        ids << message.clientRequestId;
    }
    // Bubbles are keyed by the request id of their turn, so comparing the lists checks the number,
    // the identity and the order at once.
    EXPECT_EQ(screen.model.bubbles()->keys(), ids) << "each shown turn once, in store order";
    const QVariantMap first = screen.model.bubbles()->entries().first().fields;
    EXPECT_EQ(first.value(QStringLiteral("form")).toString(), QStringLiteral("user"));
}

TEST(PhoneConversationModel, ThePlansCardApprovesThroughTheStoreAndAStaleRevisionChangesNothing) {
    Screen screen;
    screen.send(QStringLiteral("Plan the release"));
    screen.store.present(plan(4));
    EXPECT_TRUE(screen.model.hasPlan());
    EXPECT_EQ(screen.model.preview()->content(), ReplyPreviewModel::Content::Plan);

    struct Case {
        const char* name;
        QString planId;
        qint64 revision;
    };
    // Each case has one part right: the first names the held plan with revision 3 instead of 4,
    // the second has the right revision but another id. An approval counts only when both match.
    for (const Case& refused : {Case{"a revision moved on", QStringLiteral("launch"), 3},
                                Case{"a plan the store does not hold", QStringLiteral("other"), 4}}) {
        SCOPED_TRACE(refused.name);
        screen.model.preview()->approve(refused.planId, refused.revision);
        // The plan must still be there before its flag is read through it.
        ASSERT_TRUE(screen.store.plan());
        EXPECT_FALSE(screen.store.plan()->approved);
        EXPECT_TRUE(screen.model.hasPlan()) << "the card stays as it was";
    }
    // This takes no id or revision and approves the plan now on the card. It comes after the
    // refused cases, which need a plan that is not yet approved.
    screen.model.preview()->approveShown();
    ASSERT_TRUE(screen.store.plan());
    EXPECT_TRUE(screen.store.plan()->approved);
    EXPECT_TRUE(screen.model.hasPlan()) << "the card stays, approved";
    EXPECT_TRUE(screen.model.preview()->approved());
}

}  // namespace conversationmodel
