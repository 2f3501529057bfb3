// The asked line and the news line over the real store on a manual clock:
// the held question with the news line under it, a question from before
// the home's start, the note row of a system note, one unfolded question
// at a time, attachments without a body, and the delivery line of every
// state.

#include "HomeScene.h"

#include "HelvaneUI/shell/AskedLineModel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The bracketed opening marks the text as a system note, though it is sent as a user's turn. The
// line on display is the rest of the first line, without the opening; the second line is left out.
const QString note = u"[Helvane · jobs] The nightly build finished.\nPick up the work when you can."_s;

// The scene is declared first, so it outlives the model that is given its shell.
class AskedLine : public ::testing::Test {
protected:
    AskedLine() { asked.setShell(&scene.shell()); }

    HomeScene scene;
    AskedLineModel asked;
};

}  // namespace

TEST_F(AskedLine, TheHeldQuestionStandsWithTheNewsLineUnderIt) {
    EXPECT_EQ(asked.kind(), u"none"_s);
    // The scene returns the id of the new message, by which the test later tells the question and
    // the note apart.
    const QString question = scene.say(u"Is the venue booked?"_s);
    EXPECT_EQ(asked.kind(), u"question"_s);
    EXPECT_TRUE(asked.held());
    EXPECT_EQ(asked.question().id, question);
    EXPECT_EQ(asked.question().body, u"Is the venue booked?"_s);
    EXPECT_FALSE(asked.news().shown) << "no news, no line";

    // Time passes so that the note is clearly later than the question.
    scene.pass(5);
    // The note goes in by the same way as the question; its text alone makes it news instead of a
    // new question.
    const QString told = scene.say(note);
    ASSERT_TRUE(asked.news().shown);
    EXPECT_EQ(asked.question().id, question) << "the question keeps the home";
    EXPECT_EQ(asked.news().line, u"The nightly build finished."_s);
    EXPECT_EQ(asked.news().state, u"your AI is on it…"_s);
    EXPECT_EQ(asked.news().help,
              u"Helvane told your AI something meanwhile; your answer stays here. Open it in Chat."_s);

    // The answer names the note it belongs to. It changes the state of the news line, not the
    // question above it.
    scene.answer(u"Noted, the build is green."_s, told);
    EXPECT_EQ(asked.news().state, u"answered · Chat"_s) << "answered at once";

    asked.openNews();
    EXPECT_EQ(scene.calls(), QStringList{u"route chat"_s});
}

// Works on a hand-made focus without a scene, as the look is worked out from the focus alone.
// Without news in it, nothing is shown.
TEST(NewsLineLook, ItsStateFollowsTheNoteAndItsReply) {
    HomeFocus focus;
    EXPECT_FALSE(NewsLineLook::of(focus).shown);
    ConversationMessage told = ConversationMessage::make(u"n1"_s, ConversationMessage::Author::user, note, {},
                                                         MessageDelivery::delivered, QDateTime::currentDateTimeUtc());
    focus.news = told;
    EXPECT_EQ(NewsLineLook::of(focus).state, u"your AI is on it…"_s);
    focus.newsReply = ConversationMessage::make(u"r1"_s, ConversationMessage::Author::assistant, u"Ok"_s, {},
                                                MessageDelivery::completed, told.createdAt);
    EXPECT_EQ(NewsLineLook::of(focus).state, u"answered · Chat"_s);
    ConversationMessage notice = ConversationMessage::make(u"h1"_s, ConversationMessage::Author::assistant,
                                                           u"[Helvane · update] Version 2 is out."_s, {},
                                                           MessageDelivery::completed, told.createdAt);
    // A notice that comes from the assistant's side through this adapter awaits no reply, so its
    // state is "in Chat" and not "on it".
    notice.adapter = u"helvane"_s;
    focus.news = notice;
    // The reply of the earlier note has to go, or it would still be part of the focus when the
    // notice is judged.
    focus.newsReply.reset();
    EXPECT_EQ(NewsLineLook::of(focus).state, u"in Chat"_s);
}

TEST_F(AskedLine, AQuestionFromBeforeTheHomesStartIsNotShownAndANoteAfterItIsTheNoteRow) {
    scene.say(u"What did the printer say?"_s);
    scene.pass(10);
    // The start is set to a time after the question, which puts the question out of sight though
    // it is still in the store.
    scene.change([&](ShellActions& actions) { actions.canvasSince = scene.clock().now(); });
    EXPECT_EQ(asked.kind(), u"none"_s);

    scene.pass(10);
    // The same note that was a news line under a held question becomes a row of its own here, as
    // no question is held.
    scene.say(note);
    EXPECT_EQ(asked.kind(), u"note"_s);
    EXPECT_FALSE(asked.held());
    EXPECT_EQ(asked.noteValue().value(u"title"_s).toString(), u"Helvane → your AI"_s);
    EXPECT_EQ(asked.noteLine(), u"The nightly build finished."_s);

    scene.pass(10);
    // A question later than both the start and the note takes the place of the note row.
    scene.say(u"Is parking free?"_s);
    EXPECT_EQ(asked.kind(), u"question"_s);
}

TEST_F(AskedLine, UnfoldingASecondQuestionFoldsTheFirst) {
    // Four lines are one more than the folded limit of three. Unfolded, the limit is 0, which
    // stands for no limit.
    const QString first = scene.say(u"Line one\nline two\nline three\nline four"_s);
    EXPECT_TRUE(asked.question().folded);
    EXPECT_EQ(asked.question().lineLimit, 3);
    EXPECT_EQ(asked.question().help, u"Show your whole message"_s);
    // Unfolding writes the question's id into the view, and folding empties it. The model reads
    // its folded state from there, so one id can keep only one question open.
    asked.toggleQuestion();
    EXPECT_EQ(scene.view().wholeAsk(), first);
    EXPECT_FALSE(asked.question().folded);
    EXPECT_EQ(asked.question().lineLimit, 0);
    EXPECT_EQ(asked.question().help, u"Show less"_s);
    asked.toggleQuestion();
    EXPECT_TRUE(scene.view().wholeAsk().isEmpty());
    // Unfolded once more on purpose: the next question has to arrive while this one is still open.
    asked.toggleQuestion();

    scene.pass(3);
    const QString second = scene.say(u"And the catering?"_s);
    // The view still holds the first id, which is not this question's. Folded means not opened by
    // the user, so it is true even for a text of one line.
    EXPECT_TRUE(asked.question().folded) << "a new question starts folded";
    asked.toggleQuestion();
    EXPECT_EQ(scene.view().wholeAsk(), second) << "only one question is unfolded";
    EXPECT_NE(scene.view().wholeAsk(), first);
}

TEST_F(AskedLine, AttachmentsWithoutABodyShowTheFilesAndTheDeliveryLineButNoBubble) {
    // The paper clip line is taken out of the body and its path goes to the attachments. The turn
    // remains a question although no text is left.
    scene.say(u"📎 /tmp/venue-plan.pdf"_s);
    EXPECT_EQ(asked.kind(), u"question"_s);
    EXPECT_TRUE(asked.question().body.isEmpty());
    EXPECT_EQ(asked.question().attachments, QStringList{u"/tmp/venue-plan.pdf"_s});
    EXPECT_EQ(asked.question().delivery, u"Waiting to send"_s);
}

TEST_F(AskedLine, TheDeliveryLineOfEveryState) {
    const QString question = scene.say(u"Is the venue booked?"_s);
    // The state before all of these, "Waiting to send", is not in the table, as the question has
    // it from the moment it is sent.
    const struct {
        MessageDelivery delivery;
        const char16_t* text;
        bool failed;
    } states[] = {{MessageDelivery::accepted, u"Sent", false},
                  {MessageDelivery::delivered, u"Delivered to your AI", false},
                  {MessageDelivery::acknowledged, u"Your AI has it", false},
                  {MessageDelivery::working, u"Working on it", false},
                  {MessageDelivery::completed, u"Answered", false},
                  {MessageDelivery::failed, u"Not delivered", true}};
    EXPECT_EQ(asked.question().delivery, u"Waiting to send"_s);
    EXPECT_TRUE(asked.question().deliverySymbol.isEmpty());
    for (const auto& state : states) {
        SCOPED_TRACE(state.delivery.rawValue().toStdString());
        // A copy of the turn is changed and the look taken from it, so the stored question keeps
        // its first state throughout the loop.
        ConversationMessage turn = scene.turn(question);
        turn.delivery = state.delivery;
        const AskedQuestionLook look = AskedQuestionLook::of(turn, {});
        EXPECT_EQ(look.delivery, QString::fromUtf16(state.text));
        EXPECT_EQ(look.failed, state.failed);
        EXPECT_EQ(look.deliverySymbol, state.failed ? u"exclamationmark.circle.fill"_s : QString());
    }
    // Now the failure goes through the scene, to show that the model follows the store and ends at
    // the same look as the copy did.
    scene.deliver(question, MessageDelivery::failed);
    EXPECT_EQ(asked.question().delivery, u"Not delivered"_s);
    EXPECT_TRUE(asked.question().failed);
}
