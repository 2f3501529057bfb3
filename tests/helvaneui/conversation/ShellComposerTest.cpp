// The notch shell's composer row: its field's three forms, what counts as
// nothing to send, the Stop and Send group with its help in every state
// (over the real conversation store, a submitted turn being the answer that
// runs), the listening ring and glow, and the host's controls it offers
// and calls; files dropped on it as attachments, and the store told while
// a drag hovers.

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/ShellComposerLook.h"
#include "HelvaneUI/conversation/ShellComposerModel.h"
#include "HelvaneUI/foundation/DroppedFiles.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace shellcomposertest {

using shellcomposer::FieldForm;

// Heard words count only while listening, and there they win over a draft: "we ship" beside "Dear
// team," still gives the dictating form. Listening with nothing heard shows the draft if there is
// one, and the listening form only when both are empty.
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
    // The same kind of blank text as above, now with one attachment: the count alone makes it
    // something to send.
    EXPECT_FALSE(shellcomposer::empty(QStringLiteral(" \n"), 1));
    EXPECT_FALSE(shellcomposer::empty(QStringLiteral("a"), 0));
}

TEST(ShellComposerLook, TheRingAndTheListeningGlowFollowTheLevel) {
    // With listening off only the two opacities drop to 0; width and glow radius still follow the
    // level, here 0.8 * 1.2 + 1 = 1.96 and 0.8 * 12 + 5 = 14.6. The expected values are written as
    // sums because this comparison is exact, while the decimals below need a tolerance.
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

// A shell composer on the notch surface over a real store, with stopTurn as the one hook set.
// Tests that need more add to hooks and pass it to setHooks again.
class ShellRow : public ::testing::Test {
protected:
    void SetUp() override {
        composer.setStore(&store);
        composer.setSurface(Surface::notch);
        composer.setStyle(ComposerModel::Style::shell);
        hooks.stopTurn = [this] { calls << QStringLiteral("stop"); };
        composer.setHooks(hooks);
    }
    // Asks the model anew on each call, so a check made after a change of draft, hooks or voice
    // sees the new state and not an old copy.
    QVariantMap look() const { return composer.shell()->send(); }
    QString help() const { return look().value(QStringLiteral("help")).toString(); }
    // Leaves a turn in flight and the draft empty. Nothing in this fixture answers the turn, so it
    // stays in flight until the test ends. A failed ASSERT here returns from this helper only; the
    // calling test would run on.
    void answerRuns() {
        store.setDraft(QStringLiteral("what changed"), Surface::notch, false);
        composer.send();
        ASSERT_TRUE(store.turnInFlight());
    }

    // Declared before the composer so that it is destroyed after it: a composer that goes while a
    // drag hovers still reports to its store. The second argument gives r1, r2 and so on, its
    // count kept inside the lambda.
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    ComposerModel composer;
    ConversationHooks hooks;
    QStringList calls;
};

TEST_F(ShellRow, TextWhileAnAnswerRunsQueuesBesideTheSmallStop) {
    answerRuns();
    // A second text, written while the first turn is still running, is what turns Send into Queue.
    store.setDraft(QStringLiteral("and the tests?"), Surface::notch, false);
    EXPECT_FALSE(look().value(QStringLiteral("bigStopAlone")).toBool());
    EXPECT_TRUE(look().value(QStringLiteral("smallStop")).toBool());
    EXPECT_EQ(look().value(QStringLiteral("symbol")).toString(), QStringLiteral("text.append"));
    EXPECT_EQ(help(), QStringLiteral("Queue — sends right after the current answer"));
    EXPECT_TRUE(look().value(QStringLiteral("enabled")).toBool());
    EXPECT_FALSE(look().value(QStringLiteral("faint")).toBool());
    EXPECT_TRUE(composer.shell()->escapeStops());
    // Goes through the host's stopTurn hook, which the fixture records as "stop".
    composer.shell()->stop();
    EXPECT_EQ(calls, QStringList{QStringLiteral("stop")});
}

TEST_F(ShellRow, AnEmptyDraftWhileAnAnswerRunsShowsTheBigStopAlone) {
    answerRuns();
    // Sending took the text out of the draft, so there is nothing to queue and Stop can stand
    // alone.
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
    // Only the hooks go; the turn is still in flight. The Stop buttons and Escape therefore depend
    // on the host's stopTurn as well as on a running answer. With the draft empty, Send falls back
    // to its plain arrow, switched off.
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
    // Stays false to the end of the test, so the last check also shows that a recognised status
    // query takes precedence over the "Queue" help for an AI out of reach.
    composer.setSendAvailable(false);
    EXPECT_EQ(help(), QStringLiteral("Queue — sends as soon as your AI is reachable"));
    hooks.openRepositoryStatus = [](RepositoryStatusQuery) {};
    composer.setHooks(hooks);
    // Matches the whole draft and nothing less. The help changes only once the draft is "git
    // status", with the host's openRepositoryStatus hook set as well.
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
    // Listening alone does not take the field away from a draft that has text; Send is off all the
    // same. The first words heard then switch the form to dictating, with "hello" still in the
    // draft.
    EXPECT_EQ(composer.shell()->form(), ShellComposerModel::FieldForm);
    store.setVoiceTranscript(QStringLiteral("we ship"));
    EXPECT_EQ(composer.shell()->form(), ShellComposerModel::DictatingForm);
}

TEST_F(ShellRow, OffersOnlyTheHostsControlsAndCallsThem) {
    ShellComposerModel* shell = composer.shell();
    // The fixture sets stopTurn alone, so each of these controls starts out absent.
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
    // Called without a query, it asks the host for the github one.
    shell->openRepositoryStatus();
    EXPECT_EQ(asked, RepositoryStatusQuery::github);
    // The toggleTalk hook is still set; the reason alone must hold the call back. So calls keeps
    // the single "talk" from before.
    hooks.talkUnavailable = QStringLiteral("No microphone");
    composer.setHooks(hooks);
    EXPECT_EQ(shell->talkUnavailable().toString(), QStringLiteral("No microphone"));
    shell->toggleTalk();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("talk"), QStringLiteral("down"), QStringLiteral("up"),
                                  QStringLiteral("settings")}))
        << "talk mode is not started while it cannot be used";
}

TEST(DroppedFiles, OnlyLocalFilesNotYetAttachedEachOnce) {
    // The second attachment is pasted text whose content reads like a path. It must not block the
    // real file /tmp/b.pdf, so the comparison has to look at an attachment's kind and not just its
    // content.
    const QList<DraftAttachment> attached{
        DraftAttachment::filePath(QStringLiteral("1"), QStringLiteral("/tmp/a.pdf")),
        DraftAttachment::pastedText(QStringLiteral("2"), QStringLiteral("/tmp/b.pdf"))};
    // Builds the URL as a local file, so a path with a space, such as "/tmp/c d.png", has to come
    // back with the plain space and not as %20.
    const auto file = [](const char* path) { return QUrl::fromLocalFile(QString::fromUtf8(path)); };
    const struct {
        const char* name;
        QList<QUrl> dropped;
        QStringList paths;
    } cases[] = {
        {"a file already attached", {file("/tmp/a.pdf")}, {}},
        {"pasted text of the same words is no file", {file("/tmp/b.pdf")}, {QStringLiteral("/tmp/b.pdf")}},
        {"a web link", {QUrl(QStringLiteral("https://example.com/c.pdf"))}, {}},
        {"an empty address", {QUrl()}, {}},
        {"one file twice in one drop", {file("/tmp/c d.png"), file("/tmp/c d.png")}, {QStringLiteral("/tmp/c d.png")}},
        {"the drop's order, the link left out",
         {file("/tmp/z.txt"), QUrl(QStringLiteral("https://example.com")), file("/tmp/y.txt")},
         {QStringLiteral("/tmp/z.txt"), QStringLiteral("/tmp/y.txt")}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(droppedfiles::newPaths(attached, c.dropped), c.paths) << c.name;
    }
}

TEST_F(ShellRow, DroppedFilesBecomeAttachmentsOnce) {
    ShellComposerModel* shell = composer.shell();
    store.setDraft(QStringLiteral("Have a look"), Surface::notch, false);
    const QUrl report = QUrl::fromLocalFile(QStringLiteral("/home/me/report.pdf"));
    const QUrl picture = QUrl::fromLocalFile(QStringLiteral("/home/me/harbour.png"));
    // The web link sits between the two files to show that it is skipped without ending the drop
    // or shifting the order of the rest.
    EXPECT_TRUE(shell->dropFiles({report, QUrl(QStringLiteral("https://example.com/page")), picture}));
    ASSERT_EQ(store.draftAttachments().size(), 2);
    EXPECT_EQ(store.draftAttachments().at(0).kind, DraftAttachment::file);
    EXPECT_EQ(store.draftAttachments().at(0).content, QStringLiteral("/home/me/report.pdf"));
    EXPECT_EQ(store.draftAttachments().at(1).content, QStringLiteral("/home/me/harbour.png"));
    for (const DraftAttachment& attachment : store.draftAttachments()) {
        // 36 characters is a UUID without braces; with them it would be 38. The length is checked
        // apart because fromString accepts both spellings, and gives a null UUID for text that is
        // neither.
        EXPECT_EQ(attachment.id.size(), 36);
        EXPECT_FALSE(QUuid::fromString(attachment.id).isNull()) << attachment.id.toStdString();
    }
    EXPECT_NE(store.draftAttachments().at(0).id, store.draftAttachments().at(1).id);
    EXPECT_TRUE(shell->hasAttachments());

    EXPECT_TRUE(shell->dropFiles({report})) << "taken, though it adds nothing";
    EXPECT_TRUE(shell->dropFiles({})) << "an empty drop is taken too";
    EXPECT_EQ(store.draftAttachments().size(), 2) << "the same file dropped again is not added";
    EXPECT_EQ(store.draft(), QStringLiteral("Have a look")) << "the draft's text stays";
}

TEST_F(ShellRow, AHoveringDragIsToldToTheStoreUnderTheComposersOwnName) {
    ShellComposerModel* shell = composer.shell();
    shell->hoverDrop(true);
    EXPECT_TRUE(store.dropHover());
    // The test withdraws the hover itself under the expected name. The store goes quiet only if
    // the composer had entered under exactly that owner.
    store.setDropHover(false, QStringLiteral("composer-notch"));
    EXPECT_FALSE(store.dropHover()) << "the owner is \"composer-\" and the surface's name";

    // The composer has not been told that its hover ended, so it leaves here before the next
    // steps; otherwise its next enter would not start from a clean state.
    shell->hoverDrop(false);
    store.setDropHover(true, QStringLiteral("shelf"));
    shell->hoverDrop(true);
    // Entered twice and left once. If the enters were counted, one would remain and the store
    // would still hover after the shelf leaves below.
    shell->hoverDrop(true);
    shell->hoverDrop(false);
    EXPECT_TRUE(store.dropHover()) << "another owner's drag still hovers";
    store.setDropHover(false, QStringLiteral("shelf"));
    EXPECT_FALSE(store.dropHover()) << "the composer left once, for all its enters";

    // The owner's name follows the surface. It is changed while no drag hovers, so no enter is
    // left behind under the old name.
    composer.setSurface(Surface::menuBar);
    shell->hoverDrop(true);
    store.setDropHover(false, QStringLiteral("composer-menuBar"));
    EXPECT_FALSE(store.dropHover());
    shell->hoverDrop(false);

    // Held by pointer so that the test decides when it is destroyed. The first composer has just
    // left, so the store's hover comes from this one alone, and reset() without a hoverDrop(false)
    // must end it.
    auto gone = std::make_unique<ComposerModel>();
    gone->setStore(&store);
    gone->shell()->hoverDrop(true);
    EXPECT_TRUE(store.dropHover());
    gone.reset();
    EXPECT_FALSE(store.dropHover()) << "a composer that goes while a drag hovers leaves the store";
}

}  // namespace shellcomposertest
