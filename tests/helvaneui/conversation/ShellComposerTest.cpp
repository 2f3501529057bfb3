// The notch shell's composer row: its field's three forms, what counts as
// nothing to send, the Stop and Send group with its help in every state
// (over the real conversation store, a submitted turn being the answer that
// runs), the listening ring and glow, and the host's controls it offers
// and calls.

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/ShellComposerLook.h"
#include "HelvaneUI/conversation/ShellComposerModel.h"

#include <gtest/gtest.h>

namespace shellcomposertest {

using shellcomposer::FieldForm;

TEST(ShellComposerLook, TheFieldTakesOneOfThreeForms) {
    const struct {
        bool listening;
        const char* heard;
        const char* draft;
        FieldForm form;
    } cases[] = {{true, "", "", FieldForm::listening},
                 {true, "we ship", "", FieldForm::dictating},
                 {true, "we ship", "Dear team,", FieldForm::dictating},
                 {true, "", "Dear team,", FieldForm::field},
                 {false, "we ship", "", FieldForm::field},
                 {false, "", "", FieldForm::field}};
    for (const auto& c : cases) {
        EXPECT_EQ(shellcomposer::fieldForm(c.listening, QString::fromLatin1(c.heard), QString::fromLatin1(c.draft)),
                  c.form)
            << c.listening << " '" << c.heard << "' '" << c.draft << "'";
    }
}

TEST(ShellComposerLook, NothingToSendIsBlankTextAndNoAttachment) {
    EXPECT_TRUE(shellcomposer::empty(QString(), 0));
    EXPECT_TRUE(shellcomposer::empty(QStringLiteral(" \n\t\r\n "), 0)) << "line breaks are blank here";
    EXPECT_FALSE(shellcomposer::empty(QStringLiteral(" \n"), 1));
    EXPECT_FALSE(shellcomposer::empty(QStringLiteral("a"), 0));
}

TEST(ShellComposerLook, TheRingAndTheListeningGlowFollowTheLevel) {
    EXPECT_EQ(shellcomposer::ring(false, 0.8), (shellcomposer::Ring{0, 0.8 * 1.2 + 1, 0, 0.8 * 12 + 5}));
    const shellcomposer::Ring quiet = shellcomposer::ring(true, 0.2);
    EXPECT_NEAR(quiet.opacity, 0.48, 1e-12);
    EXPECT_NEAR(quiet.width, 1.24, 1e-12);
    EXPECT_NEAR(quiet.glowOpacity, 0.29, 1e-12);
    EXPECT_NEAR(quiet.glowRadius, 7.4, 1e-12);
    EXPECT_NEAR(shellcomposer::ring(true, 0.9).opacity, 0.78, 1e-12) << "the ring's opacity stops growing at 0.5";
    EXPECT_NEAR(shellcomposer::listeningGlow(0.9).opacity, 0.85, 1e-12);
    EXPECT_NEAR(shellcomposer::listeningGlow(0.5).radius, 8, 1e-12);
}

class ShellRow : public ::testing::Test {
protected:
    void SetUp() override {
        composer.setStore(&store);
        composer.setSurface(Surface::notch);
        composer.setStyle(ComposerModel::Style::shell);
        hooks.stopTurn = [this] { calls << QStringLiteral("stop"); };
        composer.setHooks(hooks);
    }
    QVariantMap look() const { return composer.shell()->send(); }
    QString help() const { return look().value(QStringLiteral("help")).toString(); }
    void answerRuns() {
        store.setDraft(QStringLiteral("what changed"), Surface::notch, false);
        composer.send();
        ASSERT_TRUE(store.turnInFlight());
    }

    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    ComposerModel composer;
    ConversationHooks hooks;
    QStringList calls;
};

TEST_F(ShellRow, TextWhileAnAnswerRunsQueuesBesideTheSmallStop) {
    answerRuns();
    store.setDraft(QStringLiteral("and the tests?"), Surface::notch, false);
    EXPECT_FALSE(look().value(QStringLiteral("bigStopAlone")).toBool());
    EXPECT_TRUE(look().value(QStringLiteral("smallStop")).toBool());
    EXPECT_EQ(look().value(QStringLiteral("symbol")).toString(), QStringLiteral("text.append"));
    EXPECT_EQ(help(), QStringLiteral("Queue — sends right after the current answer"));
    EXPECT_TRUE(look().value(QStringLiteral("enabled")).toBool());
    EXPECT_FALSE(look().value(QStringLiteral("faint")).toBool());
    EXPECT_TRUE(composer.shell()->escapeStops());
    composer.shell()->stop();
    EXPECT_EQ(calls, QStringList{QStringLiteral("stop")});
}

TEST_F(ShellRow, AnEmptyDraftWhileAnAnswerRunsShowsTheBigStopAlone) {
    answerRuns();
    EXPECT_TRUE(composer.shell()->empty());
    EXPECT_TRUE(look().value(QStringLiteral("bigStopAlone")).toBool());
    EXPECT_FALSE(look().value(QStringLiteral("smallStop")).toBool());
    EXPECT_TRUE(composer.shell()->escapeStops());
    // An attachment is something to send.
    store.setDraftAttachments({DraftAttachment::filePath(QStringLiteral("a"), QStringLiteral("/tmp/notes.txt"))});
    EXPECT_FALSE(look().value(QStringLiteral("bigStopAlone")).toBool());
    EXPECT_TRUE(look().value(QStringLiteral("smallStop")).toBool());
}

TEST_F(ShellRow, WithoutTheHostsStopThereIsNoStop) {
    answerRuns();
    composer.setHooks({});
    EXPECT_FALSE(look().value(QStringLiteral("bigStopAlone")).toBool());
    EXPECT_FALSE(look().value(QStringLiteral("smallStop")).toBool());
    EXPECT_FALSE(composer.shell()->escapeStops());
    EXPECT_EQ(look().value(QStringLiteral("symbol")).toString(), QStringLiteral("arrow.up"));
    EXPECT_FALSE(look().value(QStringLiteral("enabled")).toBool());
}

TEST_F(ShellRow, SendsHelpTellsWhatSendingDoes) {
    store.setDraft(QStringLiteral("hello"), Surface::notch, false);
    EXPECT_EQ(help(), QStringLiteral("Send"));
    EXPECT_EQ(look().value(QStringLiteral("symbol")).toString(), QStringLiteral("arrow.up"));
    composer.setSendAvailable(false);
    EXPECT_EQ(help(), QStringLiteral("Queue — sends as soon as your AI is reachable"));
    hooks.openRepositoryStatus = [](RepositoryStatusQuery) {};
    composer.setHooks(hooks);
    composer.setStatusMatcher([](QStringView draft) -> std::optional<RepositoryStatusQuery> {
        return draft == u"git status" ? std::optional(RepositoryStatusQuery::github) : std::nullopt;
    });
    store.setDraft(QStringLiteral("git status"), Surface::notch, false);
    EXPECT_EQ(help(), QStringLiteral("Show repository status"));
}

TEST_F(ShellRow, SendIsOffWhileDictationListens) {
    store.setDraft(QStringLiteral("hello"), Surface::notch, false);
    store.setVoiceListening(true);
    EXPECT_FALSE(look().value(QStringLiteral("enabled")).toBool());
    EXPECT_EQ(composer.shell()->form(), ShellComposerModel::FieldForm);
    store.setVoiceTranscript(QStringLiteral("we ship"));
    EXPECT_EQ(composer.shell()->form(), ShellComposerModel::DictatingForm);
}

TEST_F(ShellRow, OffersOnlyTheHostsControlsAndCallsThem) {
    ShellComposerModel* shell = composer.shell();
    EXPECT_FALSE(shell->hasTalk());
    EXPECT_FALSE(shell->hasHold());
    EXPECT_FALSE(shell->hasAISettings());
    EXPECT_FALSE(shell->hasRepositoryStatus());
    std::optional<RepositoryStatusQuery> asked;
    hooks.toggleTalk = [this] { calls << QStringLiteral("talk"); };
    hooks.holdVoice = [this](bool down) { calls << (down ? QStringLiteral("down") : QStringLiteral("up")); };
    hooks.openAISettings = [this] { calls << QStringLiteral("settings"); };
    hooks.openRepositoryStatus = [&](RepositoryStatusQuery query) { asked = query; };
    composer.setHooks(hooks);
    EXPECT_TRUE(shell->hasTalk());
    EXPECT_FALSE(shell->talkUnavailable().isValid());
    shell->toggleTalk();
    shell->holdVoice(true);
    shell->holdVoice(false);
    shell->openAISettings();
    shell->openRepositoryStatus();
    EXPECT_EQ(asked, RepositoryStatusQuery::github);
    hooks.talkUnavailable = QStringLiteral("No microphone");
    composer.setHooks(hooks);
    EXPECT_EQ(shell->talkUnavailable().toString(), QStringLiteral("No microphone"));
    shell->toggleTalk();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("talk"), QStringLiteral("down"), QStringLiteral("up"),
                                  QStringLiteral("settings")}))
        << "talk mode is not started while it cannot be used";
}

}  // namespace shellcomposertest
