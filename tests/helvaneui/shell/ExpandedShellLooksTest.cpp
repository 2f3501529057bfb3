// The looks of the expanded shell's request card and turn strip, as plain
// values: the approval's title without its warning mark, the payment test
// over the wording (case-sensitive, unanchored, one character per currency
// sign), the symbol, the main button's word, the waiting line and the
// keystroke refused to a payment; the strip's thinking and answer rows, its
// 90 seconds, the live status, the provider's mark and the files chip.

#include "HelvaneUI/shell/ApprovalPromptLook.h"
#include "HelvaneUI/shell/TurnStripLook.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The defaults give a request with no detail and no standing permission, so a test names only what
// it is about.
ApprovalPrompt approvalNamed(const QString& summary, std::optional<QString> detail = std::nullopt,
                             bool always = false) {
    ApprovalPrompt prompt;
    prompt.id = u"a1"_s;
    prompt.summary = summary;
    prompt.detail = std::move(detail);
    prompt.alwaysAllowed = always;
    return prompt;
}

}  // namespace

TEST(ApprovalPromptLook, TellsAPaymentFromTheWordingAlone) {
    // The last column is what the wording test must give. EUROPE and TRYOUT count as payments
    // because EUR and TRY match inside longer words, while lower-case usd, eur and try do not. A
    // period matches with no space or one space around the slash, so the two spaces in the last
    // row make it fail. A currency sign is enough by itself, with no amount.
    const struct {
        const char* summary;
        bool payment;
    } cases[] = {
        {"Subscribe to the Pro plan for $20", true},
        {"Pay 20 € for the domain", true},
        {"Renew for £4", true},
        {"Buy the course for 300 ₺", true},
        {"Charge 12 EUR to the card", true},
        {"Charge 12 USD to the card", true},
        {"Send 400 TRY", true},
        {"Book the EUROPE tour", true},
        {"Start the TRYOUT", true},
        {"Keep it at 9/month", true},
        {"Keep it at 9 / month", true},
        {"Billed 90 / year", true},
        {"Billed 90/year", true},
        {"€", true},
        {"£", true},
        {"₺", true},
        {"Pay 20 dollars", false},
        {"Charge 12 usd", false},
        {"Charge 12 eur or try later", false},
        {"Run the month-end report", false},
        {"Delete the build folder", false},
        {"Billed 90 /  year", false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.summary);
        // The table holds UTF-8 bytes, and the signs for euro, pound and lira take two or three
        // bytes each. Read as Latin-1 they would become several wrong characters and the payment
        // rows with only a sign would fail.
        const ApprovalPromptLook look = ApprovalPromptLook::of(approvalNamed(QString::fromUtf8(one.summary)), 0);
        EXPECT_EQ(look.payment, one.payment);
        // Symbol and button word both follow the payment flag, so a card cannot show one kind's
        // symbol with the other kind's word.
        EXPECT_EQ(look.symbol, one.payment ? u"creditcard"_s : u"hand.raised"_s);
        EXPECT_EQ(look.mainTitle, one.payment ? u"Pay"_s : u"Allow"_s);
    }
}

TEST(ApprovalPromptLook, TheTitleLosesTheWarningMarkAndTheLabelKeepsIt) {
    // The mark is two code points, the warning sign and a selector for its emoji form, followed by
    // a space. All three leave the title, while the accessible label is built from the untouched
    // summary.
    const QString summary = u"\u26A0\uFE0F Subscribe monthly for $9/month"_s;
    const ApprovalPromptLook look = ApprovalPromptLook::of(approvalNamed(summary), 0);
    EXPECT_EQ(look.title, u"Subscribe monthly for $9/month"_s);
    EXPECT_TRUE(look.payment);
    EXPECT_EQ(look.symbol, u"creditcard"_s);
    EXPECT_EQ(look.mainTitle, u"Pay"_s);
    EXPECT_EQ(look.accessibleLabel, u"Approval needed: "_s + summary);

    // Either selector counts, the text form (FE0E) or the emoji form (FE0F), and a mark in the
    // middle goes as well as one at the start. Each takes its own following space along, which
    // leaves a single space after the comma.
    EXPECT_EQ(ApprovalPromptLook::titleOf(u"\u26A0\uFE0E Drop the table, \u26A0\uFE0F twice"_s),
              u"Drop the table, twice"_s);
    // Only the mark with a selector and a space goes; nothing is trimmed.
    EXPECT_EQ(ApprovalPromptLook::titleOf(u"\u26A0 Drop it "_s), u"\u26A0 Drop it "_s);
}

TEST(ApprovalPromptLook, TheSubtitleJoinsTheDetailAndTheWaitingCount) {
    // An empty detail counts as none, and a negative count as zero. The default sentence appears
    // only when both parts are missing; with a count alone there is no separator dot.
    const struct {
        std::optional<QString> detail;
        qint64 more;
        QString subtitle;
    } cases[] = {
        {std::nullopt, 0, u"Your AI asks before doing this"_s},
        {u""_s, 0, u"Your AI asks before doing this"_s},
        {std::nullopt, 1, u"+1 more waiting"_s},
        {u"In the Offsite project"_s, 2, u"In the Offsite project · +2 more waiting"_s},
        {u"In the Offsite project"_s, 0, u"In the Offsite project"_s},
        {std::nullopt, -1, u"Your AI asks before doing this"_s},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.subtitle.toStdString());
        EXPECT_EQ(ApprovalPromptLook::of(approvalNamed(u"Deploy"_s, one.detail), one.more).subtitle, one.subtitle);
    }
}

TEST(ApprovalPromptLook, CtrlReturnNeverAnswersAPaymentNorIntoATextField) {
    const ApprovalPromptLook plain = ApprovalPromptLook::of(approvalNamed(u"Deploy the site"_s), 0);
    const ApprovalPromptLook payment = ApprovalPromptLook::of(approvalNamed(u"Pay $5"_s), 0);
    // The argument says whether a text field has the keyboard. A plain request is answered only
    // when it is false, a payment in neither case.
    EXPECT_TRUE(plain.keystrokeAnswers(false));
    EXPECT_FALSE(plain.keystrokeAnswers(true));
    EXPECT_FALSE(payment.keystrokeAnswers(false));
    EXPECT_FALSE(payment.keystrokeAnswers(true));
    EXPECT_FALSE(plain.alwaysAllowed);
    EXPECT_TRUE(ApprovalPromptLook::of(approvalNamed(u"Deploy"_s, std::nullopt, true), 0).alwaysAllowed);
}

namespace {

// A fixed moment instead of the real time, so that an age of 89 or 90 seconds is exact however
// long the test runs.
const QDateTime stripNow = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);

// The first argument takes four letters of the text. Both the question and the answer below begin
// with Book, so both get c-Book.
ConversationMessage stripTurn(ConversationMessage::Author author, const QString& text, MessageDelivery delivery,
                              qint64 secondsAgo) {
    return ConversationMessage::make(u"c-"_s + text.left(4), author, text, ProjectScope::autoScope(), delivery,
                                     stripNow.addSecs(-secondsAgo));
}

ConversationMessage stripAsked(qint64 secondsAgo = 5) {
    return stripTurn(ConversationMessage::Author::user, u"Book the room"_s, MessageDelivery::delivered, secondsAgo);
}

ConversationMessage stripAnswer(MessageDelivery delivery, qint64 secondsAgo) {
    return stripTurn(ConversationMessage::Author::assistant, u"Booked the loft for Thursday."_s, delivery, secondsAgo);
}

}  // namespace

TEST(TurnStripLook, ThinksWhileATurnIsInFlightAndAnswersOnceTheReplyStreams) {
    // The arguments are the turn in flight, the latest answer, the live status, whether the host
    // can show files, and the current time. With neither turn nor answer there is no strip.
    EXPECT_FALSE(TurnStripLook::of(std::nullopt, std::nullopt, std::nullopt, true, stripNow).visible);

    TurnStripLook look = TurnStripLook::of(stripAsked(), std::nullopt, std::nullopt, true, stripNow);
    EXPECT_TRUE(look.visible);
    EXPECT_TRUE(look.thinking);
    EXPECT_EQ(look.thinkingText, u"Thinking…"_s);
    // A live status replaces the default word in the thinking row.
    look = TurnStripLook::of(stripAsked(), std::nullopt, u"Reading the calendar"_s, true, stripNow);
    EXPECT_EQ(look.thinkingText, u"Reading the calendar"_s);

    // The answer streams: the answer row, with the status over it while set.
    look = TurnStripLook::of(stripAsked(), stripAnswer(MessageDelivery::working, 1), u"Writing"_s, true, stripNow);
    EXPECT_FALSE(look.thinking);
    EXPECT_EQ(look.status, u"Writing"_s);
    EXPECT_EQ(look.answer, u"Booked the loft for Thursday."_s);
    look = TurnStripLook::of(stripAsked(), stripAnswer(MessageDelivery::working, 1), std::nullopt, true, stripNow);
    EXPECT_TRUE(look.status.isEmpty());

    // An earlier, finished answer with a new turn in flight: thinking again.
    look = TurnStripLook::of(stripAsked(), stripAnswer(MessageDelivery::completed, 30), u"Writing"_s, true, stripNow);
    // At 30 seconds this answer would still be shown if it stood alone, so it is the turn in
    // flight that takes the row from it.
    EXPECT_TRUE(look.thinking);
}

TEST(TurnStripLook, AFinishedAnswerStaysNinetySecondsUnlessItStillStreams) {
    // The limit is exclusive: 89 seconds shows and 90 does not. An answer still streaming has no
    // limit, so 400 seconds shows.
    const struct {
        qint64 age;
        MessageDelivery delivery;
        bool visible;
    } cases[] = {
        {89, MessageDelivery::completed, true},
        {90, MessageDelivery::completed, false},
        {400, MessageDelivery::completed, false},
        {400, MessageDelivery::working, true},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.age);
        const TurnStripLook look =
            TurnStripLook::of(std::nullopt, stripAnswer(one.delivery, one.age), u"Done"_s, true, stripNow);
        EXPECT_EQ(look.visible, one.visible);
        if (one.visible) {
            EXPECT_FALSE(look.thinking);
            // The same status is passed in every case, but it appears only over an answer that
            // still streams; a finished one drops it.
            EXPECT_EQ(look.status.isEmpty(), one.delivery != MessageDelivery::working);
        }
    }
}

TEST(TurnStripLook, TheMarkIsTheAnswersProviderAndTheChipCountsItsFiles) {
    // Ten seconds old, well within the 90, so the strip is visible and the checks that follow turn
    // on the provider and the files alone.
    ConversationMessage reply = stripAnswer(MessageDelivery::completed, 10);
    EXPECT_TRUE(TurnStripLook::of(std::nullopt, reply, std::nullopt, true, stripNow).provider.isEmpty())
        << "no provider leaves the mark to the window's";
    reply.provider = ProviderKind::codex;
    EXPECT_EQ(TurnStripLook::of(std::nullopt, reply, std::nullopt, true, stripNow).provider, u"codex"_s);

    // A provider but no files yet: the host's permission alone gives no chip.
    EXPECT_FALSE(TurnStripLook::of(std::nullopt, reply, std::nullopt, true, stripNow).fileChip);
    reply.fileRefs = {u"/work/a.pdf"_s, u"/work/b.pdf"_s, u"/work/c.txt"_s};
    const TurnStripLook look = TurnStripLook::of(std::nullopt, reply, std::nullopt, true, stripNow);
    EXPECT_TRUE(look.fileChip);
    EXPECT_EQ(look.fileChipText, u"Show 3 in Files"_s);
    EXPECT_EQ(look.fileRefs, reply.fileRefs);
    EXPECT_FALSE(TurnStripLook::of(std::nullopt, reply, std::nullopt, false, stripNow).fileChip)
        << "without the host's callback";
    // Files and permission are both still there; only the age, 95 seconds, has passed the limit.
    reply.createdAt = stripNow.addSecs(-95);
    EXPECT_FALSE(TurnStripLook::of(std::nullopt, reply, std::nullopt, true, stripNow).fileChip) << "no strip, no chip";
}
