// The reply preview over the real conversation store: the plan waiting for
// approval before any reply, its header by scope, its lanes (six at most,
// the last without a connector, none in the compact form), the approval
// row; else the latest reply with its scope; else the attention preview;
// else "Nothing new."; the owners' labels; approving through the host.

#include "helvaneui/results/ConversationScript.h"

#include "HelvaneKit/connect/Fixtures.h"
#include "HelvaneUI/shell/ReplyPreviewModel.h"
#include "HelvaneUI/shell/ReplyPreviewRules.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Content = ReplyPreviewModel::Content;

namespace {

// Feeds a real PresentationStore and reads what ReplyPreviewModel makes of it: which content wins,
// its headers, lanes and labels. The card is attached to the store once, in the fixture, and has
// to follow later changes by itself. Approval runs in two separate steps: the card tells the host
// through a callback, and it counts as approved only once the store says so. This helper makes a
// plan with a chosen number of steps, titled from "Step 1" on, and keeps the sample plan's other
// fields.
PlanPreview planWith(int items) {
    PlanPreview plan = Fixtures::samplePlan();
    plan.items.clear();
    for (int index = 0; index < items; ++index) {
        plan.items.append(PlanPreview::Item{u"Your"_s, ProviderKind::codex, u"Step %1"_s.arg(index + 1)});
    }
    return plan;
}

class ReplyPreviewCard : public ::testing::Test {
protected:
    ReplyPreviewCard() {
        card.setStore(&store);
        // The callback only records what it was given and leaves the store alone, so a test can
        // see the card between the request and the approval.
        card.setActions(NotchActions(
            [this](const QString& id, qint64 revision) { approvals << u"%1 %2"_s.arg(id).arg(revision); }));
    }

    void preview(const QString& text) {
        // The event's id and key are derived from the text, so different texts make different
        // events.
        store.attention()->receive(AttentionEvent{u"e-"_s + text, u"p1"_s, AttentionEvent::Category::result,
                                                  AttentionEvent::Severity::notable, text, false, u"k-"_s + text,
                                                  QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC)},
                                   store.policy(), ForegroundContext::normal);
    }

    // Ids count up from "c1" in the order they are asked for. Tests name them literally in their
    // replies, so an extra turn said earlier would shift them.
    PresentationStore store{u"global"_s, [next = 0]() mutable { return u"c%1"_s.arg(++next); }};
    ReplyPreviewModel card;
    QStringList approvals;
};

}  // namespace

// Nothing is taken away between the steps. Each new content therefore wins over those before it by
// rank: plan, then reply, then preview, then "Nothing new."
TEST_F(ReplyPreviewCard, NothingNewThenThePreviewThenTheReplyThenThePlan) {
    EXPECT_EQ(card.content(), Content::Nothing);
    EXPECT_EQ(card.text(), u"Nothing new.");
    conversationscript::say(store, u"Anything?"_s);
    EXPECT_EQ(card.content(), Content::Nothing) << "the user's own turns are no reply";
    preview(u"Report ready"_s);
    EXPECT_EQ(card.content(), Content::Preview);
    EXPECT_EQ(card.text(), u"Report ready");
    conversationscript::answer(store, u"Here it is."_s, u"c1"_s);
    conversationscript::say(store, u"Thanks"_s);
    EXPECT_EQ(card.content(), Content::Reply) << "user turns after the reply do not matter";
    EXPECT_EQ(card.text(), u"Here it is.");
    EXPECT_EQ(card.replyHeader(), u"Auto · Your AI");
    store.present(planWith(2));
    EXPECT_EQ(card.content(), Content::Plan);
    // "c2" is the "Thanks" turn, the second one the user said.
    conversationscript::answer(store, u"Newer reply"_s, u"c2"_s);
    EXPECT_EQ(card.content(), Content::Plan) << "a plan hides even newer replies";
}

TEST_F(ReplyPreviewCard, AReplyNamesTheScopeItWasSentIn) {
    store.select(ProjectScope::project(u"brackwell"_s, u"Brackwell"_s));
    conversationscript::say(store, u"Status?"_s);
    PresentationStore::Reply reply;
    reply.text = u"All green."_s;
    reply.replyTo = u"c1"_s;
    reply.messageId = u"m1"_s;
    reply.scope = ProjectScope::project(u"brackwell"_s, u"Brackwell"_s);
    store.appendAssistant(reply);
    EXPECT_EQ(card.replyHeader(), u"Brackwell · Your AI");
}

TEST_F(ReplyPreviewCard, ThePlanHeaderFollowsTheSelectedScope) {
    store.present(planWith(1));
    EXPECT_EQ(card.planHeader(), u"Across authorized projects · Plan");
    // The plan is not presented again; selecting a scope is enough to change its header.
    store.select(ProjectScope::project(u"sq"_s, u"Square One"_s));
    EXPECT_EQ(card.planHeader(), u"Square One · Plan");
}

TEST_F(ReplyPreviewCard, TheFullFormShowsSixLanesTheLastWithoutAConnector) {
    store.present(planWith(8));
    EXPECT_EQ(card.lanes().size(), 6);
    EXPECT_EQ(card.frame().value(u"summaryLines"_s), 3) << "the full form";
    // The form is switched on the same plan, so lanes and frame must be worked out anew without
    // news from the store, and come back when it is switched off.
    card.setCompact(true);
    EXPECT_TRUE(card.lanes().isEmpty());
    EXPECT_EQ(card.frame().value(u"summaryLines"_s), 1);
    EXPECT_EQ(card.frame().value(u"approvalTop"_s), 0);
    EXPECT_EQ(card.frame().value(u"summaryFont"_s).value<QFont>().pixelSize(), 13) << "12.5 points, rounded up";
    card.setCompact(false);
    ASSERT_EQ(card.lanes().size(), 6);
    for (int index = 0; index < 6; ++index) {
        const QVariantMap lane = card.lanes()[index].toMap();
        // The mark goes to the last lane shown, index 5, though the plan has two more steps.
        EXPECT_EQ(lane.value(u"last"_s).toBool(), index == 5) << index;
        EXPECT_EQ(lane.value(u"title"_s).toString(), u"Step %1"_s.arg(index + 1));
        EXPECT_EQ(lane.value(u"line"_s).toString(), u"You Codex");
        EXPECT_EQ(lane.value(u"provider"_s).toString(), u"codex");
    }
    store.present([] {
        PlanPreview none = planWith(0);
        // The empty plan goes in as a later revision of the one already presented.
        none.revision += 1;
        return none;
    }());
    EXPECT_EQ(card.content(), Content::Plan);
    EXPECT_TRUE(card.lanes().isEmpty()) << "no items: an empty lane stack";
}

TEST_F(ReplyPreviewCard, ApprovingGoesToTheHostEachTimeAndTheStoreSaysWhenItIsApproved) {
    const PlanPreview plan = planWith(2);
    store.present(plan);
    EXPECT_FALSE(card.approved());
    card.approve(card.planId(), card.planRevision());
    card.approve(card.planId(), card.planRevision());
    const QString expected = u"%1 %2"_s.arg(plan.planId).arg(plan.revision);
    EXPECT_EQ(approvals, (QStringList{expected, expected})) << "twice before the store updates: twice";
    EXPECT_FALSE(card.approved());
    // Attached after both requests, so it counts only the change that comes from the store's
    // approval.
    QSignalSpy changes(&card, &ReplyPreviewModel::changed);
    ASSERT_TRUE(store.approvePlan(plan.planId, plan.revision).ok());
    EXPECT_TRUE(card.approved());
    EXPECT_EQ(changes.size(), 1);
}

TEST(ReplyPreviewOwners, PossessivesAreDroppedAndYourIsYou) {
    // Possessive endings go wherever they stand in the name, with a straight or a curly
    // apostrophe. Only the exact word "Your" turns into "You"; "Yours" and the lower-case "your"
    // stay as they are.
    const QList<std::pair<QString, QString>> cases{
        {u"Your"_s, u"You"_s},
        {u"Morlan’s"_s, u"Morlan"_s},
        {u"Morlan's"_s, u"Morlan"_s},
        {u"Brackwell’s crew's lead"_s, u"Brackwell crew lead"_s},
        {u"Design's reviewer’s"_s, u"Design reviewer"_s},
        {u"Morlan"_s, u"Morlan"_s},
        {u"Yours"_s, u"Yours"_s},
        {u"your"_s, u"your"_s},
    };
    for (const auto& [owner, label] : cases) {
        EXPECT_EQ(replypreview::ownerLabel(owner), label) << owner.toStdString();
    }
}
