/*
 * Covers the way from a draft to a submitted turn and the state around it: attachments, attached
 * result, scope, spoken flag, surface and drop hover. Submitting composes one text from draft and
 * attachments, appends the turn, hands it to the host callback and clears what was used up. Much
 * of the checking goes through the draft revision, a counter that can move even when the visible
 * draft stays the same. Refusals are tested for what they leave untouched as much as for their
 * error.
 */
#include "StoreFixture.h"

#include <QSignalSpy>

namespace {

using namespace std::chrono_literals;

TEST_F(StoreTest, SubmitsDraftWithPastedTextAndFile) {
    const ResultRef result{QStringLiteral("result-0001"), 2, QStringLiteral("p1")};
    store->setDraft(QStringLiteral("  Look at these \n"), Surface::workspace, false);
    store->setDraftAttachments({DraftAttachment::pastedText(QStringLiteral("a1"), QStringLiteral("one\ntwo\nthree")),
                                DraftAttachment::filePath(QStringLiteral("a2"), QStringLiteral("/tmp/shot.png"))});
    // The result names project p1, so asking about it also moves the selection there; as no
    // project name is passed, the id serves as the name too.
    store->ask(result, std::nullopt, Surface::workspace);
    store->setPreferredProvider(ProviderKind::codex);
    store->setNextIsSpoken(true);
    EXPECT_EQ(store->selectedScope(), ProjectScope::project(QStringLiteral("p1"), QStringLiteral("p1")));

    const auto sent = store->submit();
    ASSERT_TRUE(sent.ok());
    const ConversationMessage& turn = sent.value();
    // The draft is trimmed first, then the attachments follow in list order: pasted text inside a
    // code fence, a file as a line with its path.
    EXPECT_EQ(turn.text, QStringLiteral("Look at these\n```\none\ntwo\nthree\n```\n📎 /tmp/shot.png"));
    EXPECT_EQ(turn.clientRequestId, QStringLiteral("r1"));
    EXPECT_EQ(turn.delivery, MessageDelivery::draftOutbox);
    // The match can be exact because the fake clock stands still until a test advances it.
    EXPECT_EQ(turn.createdAt, clock.now());
    EXPECT_EQ(turn.resultRefs, QList<ResultRef>{result});
    EXPECT_EQ(turn.provider, ProviderKind::codex);
    EXPECT_TRUE(turn.spoken);
    // The file's path went into the text, so it is not listed a second time as a reference.
    EXPECT_TRUE(turn.fileRefs.isEmpty());

    // A successful submit uses up the spoken flag, the draft, the attached result and the
    // attachments, so none of them leaks into the next turn.
    EXPECT_FALSE(store->nextIsSpoken());
    EXPECT_TRUE(store->draft().isEmpty());
    EXPECT_FALSE(store->attachedResult());
    EXPECT_TRUE(store->draftAttachments().isEmpty());
    EXPECT_EQ(store->messages().constLast(), turn);
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted.constFirst(), turn);
}

TEST_F(StoreTest, PastedTextGoesThroughTheHostHook) {
    QStringList saved;
    store->setSaveAttachmentText([&](const QString& text) -> std::optional<QString> {
        saved.append(text);
        return QStringLiteral("paste://7");
    });
    store->setDraft(QStringLiteral("word"), Surface::notch, false);
    store->setDraftAttachments({DraftAttachment::pastedText(QStringLiteral("a1"), QStringLiteral("a\nb\nc"))});
    const auto sent = store->submit();
    ASSERT_TRUE(sent.ok());
    EXPECT_EQ(sent.value().text, QStringLiteral("word\n📎 Pasted text (3 lines): paste://7"));
    EXPECT_EQ(saved, QStringList{QStringLiteral("a\nb\nc")});
}

TEST_F(StoreTest, EmptyDraftIsRefusedUnlessSomethingIsAttached) {
    // The paragraph separator U+2029 counts as blank, just like the space, newline and tab around
    // it.
    store->setDraft(QStringLiteral(" \n\t\u2029 "), Surface::notch, false);
    const qint64 revision = store->draftRevision();
    const auto refused = store->submit();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), PresentationError{PresentationError::emptyDraft});
    // The refusal comes before an identifier is drawn, the host is called or the revision moves.
    EXPECT_EQ(idsMade, 0);
    EXPECT_TRUE(submitted.isEmpty());
    EXPECT_EQ(store->draftRevision(), revision);

    // The draft is still blank here; an attachment alone is enough, and its line then starts the
    // text with no empty line before it.
    store->setDraftAttachments({DraftAttachment::filePath(QStringLiteral("f"), QStringLiteral("/tmp/a.pdf"))});
    const auto sent = store->submit();
    ASSERT_TRUE(sent.ok());
    EXPECT_EQ(sent.value().text, QStringLiteral("📎 /tmp/a.pdf"));
}

TEST_F(StoreTest, SecondSubmitOfOneDraftSendsNothingMore) {
    store->setDraft(QStringLiteral("hello"), Surface::notch, false);
    ASSERT_TRUE(store->submit().ok());
    // The first submit emptied the draft, so a doubled key press or click ends in the ordinary
    // empty-draft refusal and not in a second turn.
    const auto again = store->submit();
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error().kind, PresentationError::emptyDraft);
    EXPECT_EQ(store->messages().size(), 1);
    EXPECT_EQ(submitted.size(), 1);
    EXPECT_EQ(idsMade, 1);
}

TEST_F(StoreTest, SendChosenKeepsTheUsersDraft) {
    const ResultRef result{QStringLiteral("result-0002"), 1, std::nullopt};
    const QList<DraftAttachment> attachments{
        DraftAttachment::filePath(QStringLiteral("f1"), QStringLiteral("/tmp/a.png")),
        DraftAttachment::pastedText(QStringLiteral("t1"), QStringLiteral("x"))};
    store->setDraft(QStringLiteral("my draft"), Surface::notch, false);
    store->setDraftAttachments(attachments);
    store->ask(result, std::nullopt, Surface::notch);
    store->select(brackwell());
    store->setNextIsSpoken(true);
    store->setPreferredProvider(ProviderKind::gemini);
    const qint64 revision = store->draftRevision();

    // The text and scope come from the arguments and the preferred provider from the store, while
    // the attached result, attachments and spoken flag stay out of the turn and remain for the
    // user's own draft.
    const auto sent = store->sendChosen(QStringLiteral("Yes, go ahead"), ProjectScope::autoScope());
    ASSERT_TRUE(sent.ok());
    EXPECT_EQ(sent.value().text, QStringLiteral("Yes, go ahead"));
    EXPECT_EQ(sent.value().scope, ProjectScope::autoScope());
    EXPECT_FALSE(sent.value().spoken);
    EXPECT_TRUE(sent.value().resultRefs.isEmpty());
    EXPECT_EQ(sent.value().provider, ProviderKind::gemini);
    // The draft reads the same before and after, but the revision moves by three, so code that
    // compares revisions sees a change.
    EXPECT_EQ(store->draftRevision(), revision + 3);
    EXPECT_EQ(store->draft(), QStringLiteral("my draft"));
    EXPECT_EQ(store->draftAttachments(), attachments);
    EXPECT_EQ(store->attachedResult(), result);
    EXPECT_EQ(store->selectedScope(), brackwell());
    EXPECT_TRUE(store->nextIsSpoken());

    const auto refused = store->sendChosen(QStringLiteral("  "), ProjectScope::autoScope());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, PresentationError::emptyDraft);
    // A refused call moves the revision too, by two: 3 from the call that was sent plus 2 gives 5.
    EXPECT_EQ(store->draftRevision(), revision + 5);
    EXPECT_EQ(store->draft(), QStringLiteral("my draft"));
    EXPECT_EQ(store->draftAttachments(), attachments);
    EXPECT_EQ(store->selectedScope(), brackwell());
    EXPECT_TRUE(store->nextIsSpoken());
}

TEST_F(StoreTest, EditQueuedTakesOnlyUnsentTurnsBack) {
    store->select(brackwell());
    const ConversationMessage queued = submitText(QStringLiteral("first"));
    store->select(ProjectScope::autoScope());
    const ConversationMessage accepted = submitText(QStringLiteral("second"));
    store->reconcile(accepted.clientRequestId, QStringLiteral("m2"), std::nullopt, MessageDelivery::accepted);
    const ConversationMessage known = submitText(QStringLiteral("third"));
    // The state is still draftOutbox, but the turn now has a server id, and that alone is enough
    // to bar it from being taken back.
    store->reconcile(known.clientRequestId, QStringLiteral("m3"), std::nullopt, MessageDelivery::draftOutbox);

    const QList<ConversationMessage> before = store->messages();
    const qint64 revision = store->draftRevision();
    // An accepted turn, one with a server id and an unknown id are all refused, and a refusal does
    // not even switch to the surface passed in.
    EXPECT_FALSE(store->editQueued(accepted.clientRequestId, Surface::phone));
    EXPECT_FALSE(store->editQueued(known.clientRequestId, Surface::phone));
    EXPECT_FALSE(store->editQueued(QStringLiteral("nobody"), Surface::phone));
    EXPECT_EQ(store->messages(), before);
    EXPECT_EQ(store->draftRevision(), revision);
    EXPECT_EQ(store->activeSurface(), Surface::notch);

    // Taking a turn back removes it from the messages, puts its text in the draft and restores the
    // scope it was sent with, though another scope is selected by now.
    EXPECT_TRUE(store->editQueued(queued.clientRequestId, Surface::phone));
    EXPECT_EQ(store->messages().size(), 2);
    EXPECT_EQ(store->draft(), QStringLiteral("first"));
    EXPECT_EQ(store->selectedScope(), brackwell());
    EXPECT_EQ(store->activeSurface(), Surface::phone);
}

TEST_F(StoreTest, DraftIsCutAtSixteenThousandCharacters) {
    // One visible character made of three emoji and two joiners, 8 UTF-16 units in all. The limit
    // counts visible characters, so 16000 families stay, which is 128000 units, and no family is
    // split.
    const QString family = QStringLiteral("👨‍👩‍👧");
    const QString text = family.repeated(16001);
    QSignalSpy draftChanged(store.get(), &PresentationStore::draftChanged);
    store->setDraft(text, Surface::notch, false);
    EXPECT_EQ(store->draft(), family.repeated(16000));
    EXPECT_EQ(store->draftRevision(), 1);
    // The uncut text differs from the stored draft, so the revision moves to 2; after the cut the
    // draft is equal again, so draftChanged stays at one.
    store->setDraft(text, Surface::notch, false);
    EXPECT_EQ(store->draftRevision(), 2);
    EXPECT_EQ(draftChanged.count(), 1);

    clock.advance(5s);
    // Passing the draft its own text leaves the revision alone but still records the time of voice
    // input and the surface.
    store->setDraft(store->draft(), Surface::menuBar, true);
    EXPECT_EQ(store->draftRevision(), 2);
    EXPECT_EQ(store->lastVoiceDraft(), clock.now());
    EXPECT_EQ(store->activeSurface(), Surface::menuBar);
}

TEST_F(StoreTest, AskAndDetachAlwaysMoveTheRevision) {
    store->select(brackwell());
    // This result has no project, so the selection stays and the project name passed along is not
    // used.
    store->ask(ResultRef{QStringLiteral("result-0003"), 1, std::nullopt}, QStringLiteral("ignored"), Surface::phone);
    EXPECT_EQ(store->selectedScope(), brackwell());
    EXPECT_EQ(store->draftRevision(), 1);
    store->ask(ResultRef{QStringLiteral("result-0003"), 1, QStringLiteral("p9")}, QStringLiteral("Crew"),
               Surface::phone);
    EXPECT_EQ(store->selectedScope(), ProjectScope::project(QStringLiteral("p9"), QStringLiteral("Crew")));
    EXPECT_EQ(store->draftRevision(), 2);
    store->detachResult();
    // Nothing is attached any more, yet the revision moves again: two asks and two detaches give
    // 4.
    store->detachResult();
    EXPECT_FALSE(store->attachedResult());
    EXPECT_EQ(store->draftRevision(), 4);
}

TEST_F(StoreTest, DropHoverHoldsWhileAnyOwnerHovers) {
    QSignalSpy changed(store.get(), &PresentationStore::dropHoverChanged);
    // A release from an owner that never hovered is ignored.
    store->setDropHover(false, QStringLiteral("nobody"));
    EXPECT_EQ(changed.count(), 0);
    store->setDropHover(true, QStringLiteral("composer"));
    store->setDropHover(true, QStringLiteral("shelf"));
    // Owners are tracked by name, so the composer leaving does not end the hover while the shelf
    // still holds it. The signal comes only when the first owner enters and the last one leaves,
    // twice in all.
    store->setDropHover(false, QStringLiteral("composer"));
    EXPECT_TRUE(store->dropHover());
    store->setDropHover(false, QStringLiteral("shelf"));
    EXPECT_FALSE(store->dropHover());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(StoreTest, ShownLeavesOutOnlyUserNudges) {
    // Both messages start with the same prefix; only the one written by the user is hidden, so the
    // author matters as well as the text.
    submitText(ConversationMessage::helloPrefix + QStringLiteral(" hi"));
    store->appendAssistant(reply(QStringLiteral("m1"), ConversationMessage::helloPrefix + QStringLiteral(" back")));
    const QList<ConversationMessage> visible = store->shown();
    ASSERT_EQ(visible.size(), 1);
    EXPECT_EQ(visible.constFirst().author, ConversationMessage::Author::assistant);
}

}  // namespace
