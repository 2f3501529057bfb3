// The host's conversation hooks: the record's builder, the nearest scope up
// a view's parents winning, the empty record outside every scope, and a new
// record told to the views at once.

#include "HelvaneUI/conversation/ConversationHooksScope.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace conversationhooks {

// Each callable records something different, so the list shows both that it landed in the right
// member and that its arguments came through: "claude" and "s-1" give "claude s-1", and true gives
// "1".
TEST(ConversationHooks, TheBuilderFillsItsFourMembersOnly) {
    QStringList calls;
    const ConversationHooks hooks = ConversationHooks::with(
        [&] { calls << QStringLiteral("voice"); },
        [&](const QString& adapter, const QString& session) { calls << adapter + u' ' + session; },
        [&](const QString& path) { calls << path; }, [&](bool holding) { calls << QString::number(holding); });
    hooks.toggleVoice();
    hooks.openTerminal(QStringLiteral("claude"), QStringLiteral("s-1"));
    hooks.quickLook(QStringLiteral("/tmp/a.txt"));
    hooks.holdVoice(true);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("voice"), QStringLiteral("claude s-1"), QStringLiteral("/tmp/a.txt"),
                                  QStringLiteral("1")}));
    // The members are joined with "or", so a single filled one fails the check without telling
    // which it was.
    EXPECT_FALSE(hooks.showFiles || hooks.openAISettings || hooks.openRepositoryStatus || hooks.fileURL ||
                 hooks.stopTurn || hooks.editQueued || hooks.toggleTalk || hooks.slashCommands || hooks.runSlash);
    EXPECT_FALSE(hooks.talkUnavailable);
}

TEST(ConversationHooks, TheNearestScopeWinsAndNoScopeGivesTheEmptyRecord) {
    ConversationHooksScope outer;
    ConversationHooks outerHooks;
    outerHooks.toggleTalk = [] {};
    outer.setHooks(outerHooks);
    // Parents are declared before their children, so the children are destroyed first and no
    // parent deletes an item that lives on the stack.
    ConversationHooksScope inner(&outer);
    ConversationHooks innerHooks;
    innerHooks.stopTurn = [] {};
    inner.setHooks(innerHooks);
    QQuickItem underInner(&inner);
    QQuickItem deeper(&underInner);
    QQuickItem underOuter(&outer);
    QQuickItem alone;

    EXPECT_EQ(ConversationHooksScope::nearest(&deeper), &inner);
    EXPECT_TRUE(ConversationHooksScope::hooksFor(&deeper).stopTurn);
    // Records are not merged: the inner scope sets only stopTurn, so toggleTalk is empty here
    // although the outer scope has it.
    EXPECT_FALSE(ConversationHooksScope::hooksFor(&deeper).toggleTalk);
    EXPECT_EQ(ConversationHooksScope::nearest(&underOuter), &outer);
    EXPECT_TRUE(ConversationHooksScope::hooksFor(&underOuter).toggleTalk);
    EXPECT_EQ(ConversationHooksScope::nearest(&alone), nullptr);
    // Without a scope the lookup still gives a record, so a view can test a hook without first
    // checking for a scope.
    const ConversationHooks& none = ConversationHooksScope::hooksFor(&alone);
    EXPECT_FALSE(none.toggleVoice || none.toggleTalk || none.stopTurn || none.runSlash);

    // Moved under the outer scope, an item takes its record.
    underInner.setParentItem(&outer);
    // Only the middle item was moved, and its QObject parent is still the inner scope. The deeper
    // item finds the outer one because the search climbs the visual parents anew.
    EXPECT_EQ(ConversationHooksScope::nearest(&deeper), &outer);
}

TEST(ConversationHooks, ANewRecordIsToldAtOnce) {
    ConversationHooksScope scope;
    int told = 0;
    // The connection is direct, within one thread, so the count has risen by the time setHooks
    // returns and no event loop is needed.
    QObject::connect(&scope, &ConversationHooksScope::hooksChanged, &scope, [&] { ++told; });
    ConversationHooks hooks;
    hooks.talkUnavailable = QStringLiteral("The microphone is in use by another application.");
    scope.setHooks(hooks);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(scope.hooks().talkUnavailable, hooks.talkUnavailable);
    // Clearing the record is a change too, and is told like any other.
    scope.setHooks({});
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(scope.hooks().talkUnavailable);
}

TEST(ConversationHooks, TheStandInRecognisesNoStatusRequest) {
    for (const char* text : {"git status", "show the repo status", "", "durum"}) {
        // The text is added to the message because all the phrases share this one check.
        EXPECT_FALSE(RepositoryStatusQueryStandIn::match(QString::fromLatin1(text))) << text;
    }
}

}  // namespace conversationhooks
