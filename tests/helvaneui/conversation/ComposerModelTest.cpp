// The composer over the real conversation store: what the field shows while
// dictation listens, edits, the four ways `send()` goes (finishing a
// dictation, a repository-status request, a slash command, a user turn),
// the line that says why sending is held back, and which host controls
// exist.

#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"

#include <gtest/gtest.h>

namespace composermodel {

// Drives the composer by direct calls, with no window. Edits and sends go in through the composer,
// results are read from the store, and two lists record what left it: the text of each submitted
// turn, and each call made to a host hook. A test can so tell which way a send went by which list
// grew.
class Composer : public ::testing::Test {
protected:
    void SetUp() override {
        composer.setStore(&store);
        // Editing makes this surface the store's active one, which the first test checks at its
        // end.
        composer.setSurface(Surface::workspace);
        QObject::connect(&composer, &ComposerModel::submitted, &composer,
                         [this](const ConversationMessage& turn) { submitted << turn.text; });
    }
    void type(const QString& text) { composer.edit(text); }
    // Counts every message in the store, whoever wrote it. It stands for user turns because these
    // tests add no other kind.
    qsizetype userTurns() const { return store.messages().size(); }

    // The lambda is mutable so that its counter survives between calls, giving "r1", "r2" and so
    // on. Several tests add more than one turn, and a constant would repeat the id.
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    ComposerModel composer;
    QStringList submitted;
    QStringList calls;
};

// One blank is put between draft and transcript only when both have text and the draft does not
// already end in white space. So "a" and "b" give "a b", "a " and "b" give the same, and an empty
// transcript adds no blank after "a".
TEST_F(Composer, TheFieldJoinsTheDraftAndTheLiveTranscript) {
    const struct {
        const char* draft;
        const char* heard;
        const char* shown;
    } cases[] = {{"", "hello", "hello"},
                 {"Dear team,\n", "we ship", "Dear team,\nwe ship"},
                 {"a", "b", "a b"},
                 {"a ", "b", "a b"},
                 {"a", "", "a"}};
    for (const auto& c : cases) {
        // Listening has to stop before each edit, because edits are ignored while it is on;
        // otherwise every case after the first would keep the old draft.
        store.setVoiceListening(false);
        type(QString::fromLatin1(c.draft));
        store.setVoiceTranscript(QString::fromLatin1(c.heard));
        store.setVoiceListening(true);
        EXPECT_EQ(composer.fieldText(), QString::fromLatin1(c.shown)) << c.draft << "+" << c.heard;
    }
    // While dictation listens typing changes nothing.
    type(QStringLiteral("typed"));
    // The "a" is the draft of the last case, so keep that case last or change this check with it.
    // The transcript was only shown in the field and never written to the draft.
    EXPECT_EQ(store.draft(), QStringLiteral("a"));
    store.setVoiceListening(false);
    EXPECT_EQ(composer.fieldText(), QStringLiteral("a"));
    type(QStringLiteral("typed"));
    EXPECT_EQ(store.draft(), QStringLiteral("typed"));
    EXPECT_EQ(store.activeSurface(), Surface::workspace);
}

TEST_F(Composer, SendWhileListeningAsksTheHostToFinishOnlyWhenItCan) {
    type(QStringLiteral("Draft"));
    store.setVoiceListening(true);
    // Without a way to end the dictation nothing happens, so no later
    // dictation sends itself.
    composer.send();
    EXPECT_FALSE(store.sendAfterDictation());
    EXPECT_EQ(userTurns(), 0);
    ConversationHooks hooks;
    hooks.toggleVoice = [this] { calls << QStringLiteral("toggleVoice"); };
    composer.setHooks(hooks);
    // With the hook present the send does two things: it marks the store to send after the
    // dictation, and it asks the host once to toggle the voice. The draft itself is not sent by
    // this call.
    composer.send();
    EXPECT_TRUE(store.sendAfterDictation());
    EXPECT_EQ(calls, QStringList{QStringLiteral("toggleVoice")});
    EXPECT_EQ(userTurns(), 0);
    EXPECT_TRUE(submitted.isEmpty());
}

TEST_F(Composer, AStatusRequestOpensTheStatusWhenTheHostCanShowIt) {
    // A matcher that knows a single exact phrase replaces the usual one, so the test depends on
    // the routing and not on how requests are recognised.
    composer.setStatusMatcher([](QStringView text) -> std::optional<RepositoryStatusQuery> {
        return text == u"git status?" ? std::optional(RepositoryStatusQuery::local) : std::nullopt;
    });
    store.setNextIsSpoken(true);
    type(QStringLiteral("git status?"));
    // Without the hook it goes to the AI.
    composer.send();
    EXPECT_EQ(submitted, QStringList{QStringLiteral("git status?")});
    ConversationHooks hooks;
    hooks.openRepositoryStatus = [this](RepositoryStatusQuery query) {
        calls << (query == RepositoryStatusQuery::local ? QStringLiteral("local") : QStringLiteral("github"));
    };
    composer.setHooks(hooks);
    // Raised again so that the check below is about this second send. The spoken mark must be
    // cleared even though the request adds no turn, or it would carry over to the next message.
    store.setNextIsSpoken(true);
    type(QStringLiteral("git status?"));
    composer.send();
    EXPECT_EQ(calls, QStringList{QStringLiteral("local")});
    EXPECT_TRUE(store.draft().isEmpty());
    EXPECT_FALSE(store.nextIsSpoken());
    // Still the one turn from the first send: a request shown by the host leaves neither a message
    // nor a submitted signal.
    EXPECT_EQ(userTurns(), 1);
    EXPECT_EQ(submitted.size(), 1);
}

TEST_F(Composer, ASlashCommandIsHandedToTheHostAndOnlyItsAnswerIsSent) {
    ConversationHooks hooks;
    // The two possible answers of the host: no value means the command is finished and nothing is
    // to be sent, while a text is sent as the user's turn in place of the command.
    hooks.runSlash = [this](const QString& line) -> std::optional<QString> {
        calls << line;
        if (line == u"/x") {
            return std::nullopt;
        }
        return QStringLiteral("Summarise the week");
    };
    composer.setHooks(hooks);
    // The blank and the line break at the end are trimmed before the host sees the line, so it
    // receives exactly "/x". The draft is cleared even when the host gives nothing to send.
    type(QStringLiteral("/x \n"));
    composer.send();
    EXPECT_EQ(calls, QStringList{QStringLiteral("/x")});
    EXPECT_TRUE(store.draft().isEmpty());
    EXPECT_EQ(userTurns(), 0);
    type(QStringLiteral("/week"));
    composer.send();
    EXPECT_EQ(submitted, QStringList{QStringLiteral("Summarise the week")});
    // Blanks before the "/" make it text.
    type(QStringLiteral(" /x"));
    composer.send();
    // The two calls are "/x" and "/week"; this send added none. The slash is looked for before the
    // text is trimmed, so " /x" takes the ordinary way and is stored trimmed as "/x".
    EXPECT_EQ(calls.size(), 2);
    EXPECT_EQ(submitted.size(), 2);
    EXPECT_EQ(store.messages().last().text, QStringLiteral("/x"));
}

// Two separate checks are at work: the composer's empty() and the store's own test on sending.
// Spaces and tabs fail both, while line breaks pass the first and are stopped by the second.
TEST_F(Composer, NothingToSendAddsNoTurn) {
    composer.send();
    EXPECT_TRUE(composer.empty());
    type(QStringLiteral(" \t "));
    EXPECT_TRUE(composer.empty());
    composer.send();
    type(QStringLiteral("\n\n"));
    // A line break is content for the button, yet the store finds nothing.
    EXPECT_FALSE(composer.empty());
    composer.send();
    EXPECT_EQ(userTurns(), 0);
    EXPECT_TRUE(submitted.isEmpty());
    // A real text at the end shows that the failed sends left the composer able to send.
    type(QStringLiteral("Ship it"));
    composer.send();
    ASSERT_EQ(userTurns(), 1);
    EXPECT_EQ(submitted, QStringList{QStringLiteral("Ship it")});
}

// The line is put together from two facts: whether a turn is already waiting, which adds "Waiting
// to send · ", and whether a reason was given, which replaces the general wording. All four
// combinations are checked.
TEST_F(Composer, TheBlockedLineSaysWhySendingWaits) {
    EXPECT_FALSE(composer.blocked());
    composer.setSendAvailable(false);
    EXPECT_EQ(composer.blockedText(), QStringLiteral("Your AI is not reachable"));
    composer.setBlockedReason(QStringLiteral("The server is restarting"));
    EXPECT_EQ(composer.blockedText(), QStringLiteral("The server is restarting"));
    type(QStringLiteral("Hello"));
    composer.send();
    // Sent all the same: the turn waits in the outbox.
    ASSERT_EQ(userTurns(), 1);
    EXPECT_EQ(composer.blockedText(), QStringLiteral("Waiting to send · The server is restarting"));
    composer.setBlockedReason(std::nullopt);
    // Without a reason the wording after the prefix is shorter than the one used when no turn
    // waits, so the two are separate texts.
    EXPECT_EQ(composer.blockedText(), QStringLiteral("Waiting to send · AI not reachable"));
    // An empty title means that the button is not offered; each title appears only after its own
    // permission is set.
    EXPECT_TRUE(composer.sendHereTitle().isEmpty());
    EXPECT_TRUE(composer.reconnectTitle().isEmpty());
    composer.setCanSendHere(true);
    composer.setCanReconnect(true);
    EXPECT_EQ(composer.sendHereTitle(), QStringLiteral("Use this computer"));
    EXPECT_EQ(ComposerModel::sendHereHelp(), QStringLiteral("Answer with the AI on this computer, without the server"));
    EXPECT_EQ(composer.reconnectTitle(), QStringLiteral("Reconnect"));
}

TEST_F(Composer, OnlyTheHostsControlsShow) {
    EXPECT_FALSE(composer.hasMic());
    EXPECT_FALSE(composer.hasTalk());
    ConversationHooks hooks;
    hooks.toggleTalk = [] {};
    // A reason for being unavailable does not hide the talk control: it exists as soon as its hook
    // does. The microphone depends on toggleVoice, which is not given here.
    hooks.talkUnavailable = QStringLiteral("The microphone is busy");
    composer.setHooks(hooks);
    EXPECT_TRUE(composer.hasTalk());
    EXPECT_FALSE(composer.hasMic());
}

// Shows that following is a lasting link: the composer finds the scope above an item and takes
// over each record set on it later, until it is told to follow another item.
TEST_F(Composer, TheHooksOfTheNearestScopeFollowEveryNewRecord) {
    ConversationHooksScope scope;
    // The child must be declared after its parent. Both are on the stack, and the parent's
    // destructor would otherwise delete an item that was never allocated with new.
    QQuickItem field(&scope);
    composer.followHooksOf(&field);
    EXPECT_FALSE(composer.hasMic());
    int changes = 0;
    // Connected only after the following has begun, so the count is of the new record alone: one
    // record gives one signal.
    QObject::connect(&composer, &ComposerModel::lookChanged, &composer, [&] { ++changes; });
    ConversationHooks hooks;
    hooks.toggleVoice = [this] { calls << QStringLiteral("toggleVoice"); };
    scope.setHooks(hooks);
    EXPECT_TRUE(composer.hasMic());
    EXPECT_EQ(changes, 1);
    // Listening makes send() use the hook, which proves that the record's function arrived and not
    // just the look of the button.
    store.setVoiceListening(true);
    composer.send();
    EXPECT_EQ(calls, QStringList{QStringLiteral("toggleVoice")});
    scope.setHooks({});
    EXPECT_FALSE(composer.hasMic());
    // Outside every scope the record is empty.
    QQuickItem alone;
    composer.followHooksOf(&alone);
    // The old scope gets a full record again, yet the microphone stays away: following the lone
    // item has cut the link to the earlier scope.
    scope.setHooks(hooks);
    EXPECT_FALSE(composer.hasMic());
}

// The transcript is shown in one place at a time: in the field while listening, and on its own
// line afterwards. The symbol changes with the same switch.
TEST_F(Composer, TheVoiceLinesShowWhatTheHostSaysAndWhatWasHeard) {
    EXPECT_TRUE(composer.voiceStatus().isEmpty());
    store.setVoiceStatus(QStringLiteral("Listening…"));
    store.setVoiceListening(true);
    store.setVoiceTranscript(QStringLiteral("ship it"));
    EXPECT_EQ(composer.voiceStatus(), QStringLiteral("Listening…"));
    EXPECT_EQ(composer.voiceSymbol(), QStringLiteral("waveform"));
    // While listening the transcript is in the field, not above it.
    EXPECT_TRUE(composer.transcriptLine().isEmpty());
    EXPECT_EQ(composer.fieldText(), QStringLiteral("ship it"));
    store.setVoiceListening(false);
    EXPECT_EQ(composer.voiceSymbol(), QStringLiteral("mic"));
    EXPECT_EQ(composer.transcriptLine(), QStringLiteral("ship it"));
    store.setVoiceLevel(0.4);
    EXPECT_DOUBLE_EQ(composer.level(), 0.4);
}

// The signals are counted at the composer's edge, where a host would listen, so repeated reports
// and buttons that are not offered must be stopped inside the composer.
TEST_F(Composer, FocusChangesAndTheBlockedLinesButtonsReachTheHostOnce) {
    QList<bool> focus;
    int reconnects = 0;
    int answeredHere = 0;
    QObject::connect(&composer, &ComposerModel::focusChange, &composer, [&](bool focused) { focus << focused; });
    QObject::connect(&composer, &ComposerModel::reconnectAsked, &composer, [&] { ++reconnects; });
    QObject::connect(&composer, &ComposerModel::answerHereAsked, &composer, [&] { ++answeredHere; });
    composer.reportFocus(true);
    composer.reportFocus(true);
    composer.reportFocus(false);
    // The second report of true is dropped because nothing changed, so three reports give two
    // signals.
    EXPECT_EQ(focus, (QList<bool>{true, false}));
    // A button the host did not give does nothing.
    composer.reconnect();
    composer.answerHere();
    EXPECT_EQ(reconnects + answeredHere, 0);
    composer.setCanReconnect(true);
    composer.setCanSendHere(true);
    composer.reconnect();
    composer.answerHere();
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(answeredHere, 1);
    EXPECT_DOUBLE_EQ(composer.fieldFontSize(), 14);
    EXPECT_DOUBLE_EQ(composer.capsuleRadius(), 22);
    // The style alone changes both measures; the values before it are those of the style a new
    // composer starts with.
    composer.setStyle(ComposerModel::Style::field);
    EXPECT_DOUBLE_EQ(composer.fieldFontSize(), 13.5);
    EXPECT_DOUBLE_EQ(composer.capsuleRadius(), 14);
}

}  // namespace composermodel
