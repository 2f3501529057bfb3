// The message bubble's rules: which form a turn takes, what its meta line,
// header and footer say, which controls exist for the host's hooks, what
// the compact form leaves out, the steps disclosure, the copy button's
// look and the terminal offer over relayed strings.

#include "HelvaneUI/results/BubbleActions.h"
#include "HelvaneUI/results/BubbleLooks.h"
#include "HelvaneUI/results/MessageBubbleLook.h"
#include "HelvaneUI/results/ReplyDocuments.h"
#include "HelvaneUI/results/TerminalOffer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The default scope is where the "Tavro" in the expected meta lines and headers comes from, so
// renaming the project here breaks the tests that spell it out. The id and the time are fixed too,
// which keeps each look independent of the clock.
ConversationMessage turn(ConversationMessage::Author author, const QString& text,
                         MessageDelivery delivery = MessageDelivery::completed,
                         ProjectScope scope = ProjectScope::project(u"p1"_s, u"Tavro"_s)) {
    return ConversationMessage::make(u"r1"_s, author, text, std::move(scope), delivery,
                                     QDateTime(QDate(2026, 12, 20), QTime(9, 0), Qt::UTC));
}

// Delivery is accepted unless a test says otherwise, which is why user turns read "Sent" in their
// meta line. With the default of turn() they would read "Answered".
ConversationMessage user(const QString& text, MessageDelivery delivery = MessageDelivery::accepted) {
    return turn(ConversationMessage::Author::user, text, delivery);
}

// Keeps the completed delivery of turn(). That matters for the copy button, which a reply in the
// working state does not show.
ConversationMessage reply(const QString& text) {
    return turn(ConversationMessage::Author::assistant, text);
}

// With a list given, each call to a hook appends one line to it, such as "terminal claude a1b2".
// Without one the hooks are set but record nothing, which is enough where a look only depends on a
// hook being there. The lambdas keep the raw pointer, so the list must outlive whatever holds the
// hooks.
ConversationHooks everyHook(QStringList* heard = nullptr) {
    ConversationHooks hooks;
    hooks.editQueued = [heard](const QString& id) {
        if (heard) {
            *heard << u"edit "_s + id;
        }
    };
    hooks.openTerminal = [heard](const QString& adapter, const QString& session) {
        if (heard) {
            *heard << u"terminal "_s + adapter + u" "_s + session;
        }
    };
    hooks.quickLook = [heard](const QString& path) {
        if (heard) {
            *heard << u"look "_s + path;
        }
    };
    return hooks;
}

// Makes a new ReplyDocuments for each call, so no parsed reply carries over from one case to the
// next. Hooks are set by default; a test for a host that offers none passes {} instead.
QVariantMap lookOf(const ConversationMessage& message, bool compact = false,
                   const ConversationHooks& hooks = everyHook()) {
    ReplyDocuments documents;
    return messagebubblelook::of(message, compact, hooks, documents);
}

}  // namespace

// The marker alone does not decide the form. The author must be the user, so the same "resume"
// marker in an AI turn stays "assistant", and a "first hello" marker leaves the turn an ordinary
// "user" one.
TEST(MessageBubble, TheFormFollowsTheAuthorAndTheNoteMarker) {
    const struct {
        const char* name;
        ConversationMessage message;
        const char* form;
    } cases[] = {
        {"user turn", user(u"Hello"_s), "user"},
        {"AI turn", reply(u"Hi"_s), "assistant"},
        {"note from the platform", user(u"[Helvane · resume] Pick up the work\nBuild passed\n\nTests green"_s),
         "systemNote"},
        {"note marker in an AI turn", reply(u"[Helvane · resume] Build passed"_s), "assistant"},
        {"first hello", user(u"[Helvane · first hello] hi"_s), "user"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookOf(c.message).value(u"form"_s).toString(), QString::fromLatin1(c.form)) << c.name;
    }
}

// The first line, with the marker and the request, is dropped, blank lines are skipped and the
// rest is joined with " · ". So "Build passed", an empty line and "Tests green" become "Build
// passed · Tests green". The accessible label puts "Helvane: " in front of that same line.
TEST(MessageBubble, ANoteIsOneMutedLineReadWithThePlatformsName) {
    const ConversationMessage note = user(u"[Helvane · resume] Pick up the work\nBuild passed\n\nTests green"_s);
    const QVariantMap full = lookOf(note);
    EXPECT_EQ(full.value(u"noteLine"_s).toString(), u"Build passed · Tests green"_s);
    EXPECT_EQ(full.value(u"accessibleLabel"_s).toString(), u"Helvane: Build passed · Tests green"_s);
    // The same note gives 4 in the full form and 2 in the compact one, so this value follows the
    // form and not just the text. The font shrinks with it, from 12 to 11 pixels.
    EXPECT_EQ(full.value(u"noteLines"_s).toInt(), 4);
    EXPECT_EQ(lookOf(note, true).value(u"noteLines"_s).toInt(), 2);
    EXPECT_EQ(full.value(u"noteFont"_s).value<QFont>().pixelSize(), 12);
    EXPECT_EQ(lookOf(note, true).value(u"noteFont"_s).value<QFont>().pixelSize(), 11);
}

// Files travel inside the text, on lines that open with a paperclip sign, and the look has to take
// them apart. For a pasted text only the path after the colon counts as the attachment, and the
// body is left as "Look" with no trailing line break.
TEST(MessageBubble, AUserTurnsFilesTextAndMetaLine) {
    const QString attachment = u"\U0001F4CE /tmp/plan.png"_s;
    const struct {
        const char* name;
        QString text;
        QStringList attachments;
        QString body;
    } cases[] = {
        {"text only", u"Ship it"_s, {}, u"Ship it"_s},
        {"attachments only", attachment, {u"/tmp/plan.png"_s}, QString()},
        {"text and a pasted text",
         u"Look\n\U0001F4CE Pasted text (3 lines): /tmp/p.txt"_s,
         {u"/tmp/p.txt"_s},
         u"Look"_s},
        {"neither", QString(), {}, QString()},
    };
    // The meta line is checked for every case because it must not depend on the content: even a
    // turn with neither text nor files reads "Tavro · Sent".
    for (const auto& c : cases) {
        const QVariantMap look = lookOf(user(c.text));
        EXPECT_EQ(look.value(u"attachments"_s).toStringList(), c.attachments) << c.name;
        EXPECT_EQ(look.value(u"body"_s).toString(), c.body) << c.name;
        EXPECT_EQ(look.value(u"metaText"_s).toString(), u"Tavro · Sent"_s) << c.name;
    }
    // The height is for one attachment in both calls, so the difference between 72 and 44 comes
    // from the compact form alone.
    EXPECT_EQ(lookOf(user(attachment)).value(u"attachmentsHeight"_s).toInt(), 72);
    EXPECT_EQ(lookOf(user(attachment), true).value(u"attachmentsHeight"_s).toInt(), 44);
}

TEST(MessageBubble, TheMetaLineNamesTheProviderScopeAndDelivery) {
    ConversationMessage withProvider = user(u"Hi"_s);
    // The name carries its own separator, "Codex ·", because the meta text follows it. The
    // accessible label joins body, provider name and meta text with commas, which gives "Hi, Codex
    // ·, Tavro · Sent".
    withProvider.provider = ProviderKind::codex;
    const QVariantMap named = lookOf(withProvider);
    EXPECT_EQ(named.value(u"providerMark"_s).toString(), u"codex"_s);
    EXPECT_EQ(named.value(u"providerName"_s).toString(), u"Codex ·"_s);
    EXPECT_EQ(named.value(u"accessibleLabel"_s).toString(), u"Hi, Codex ·, Tavro · Sent"_s);

    // The opposite case: no provider and no project. The mark and the name must be empty rather
    // than hold a placeholder, and the scope still shows, as "Auto".
    ConversationMessage unscoped =
        turn(ConversationMessage::Author::user, u"Hi"_s, MessageDelivery::failed, ProjectScope::autoScope());
    const QVariantMap plain = lookOf(unscoped);
    EXPECT_TRUE(plain.value(u"providerMark"_s).toString().isEmpty());
    EXPECT_TRUE(plain.value(u"providerName"_s).toString().isEmpty());
    EXPECT_EQ(plain.value(u"metaText"_s).toString(), u"Auto · Not delivered"_s);

    const struct {
        MessageDelivery delivery;
        const char* label;
    } states[] = {{MessageDelivery::draftOutbox, "Waiting to send"},
                  {MessageDelivery::accepted, "Sent"},
                  {MessageDelivery::delivered, "Delivered to your AI"},
                  {MessageDelivery::acknowledged, "Your AI has it"},
                  {MessageDelivery::working, "Working on it"},
                  {MessageDelivery::completed, "Answered"},
                  {MessageDelivery::failed, "Not delivered"}};
    // Each label is checked behind the scope, so the working state reads "Tavro · Working on it".
    // The strings are read as UTF-8, like the other labels that may hold signs outside ASCII.
    for (const auto& state : states) {
        const QVariantMap look = lookOf(user(u"Hi"_s, state.delivery));
        EXPECT_EQ(look.value(u"metaText"_s).toString(), u"Tavro · "_s + QString::fromUtf8(state.label));
        // Only a turn being worked on shows the dot.
        EXPECT_EQ(look.value(u"workingDot"_s).toBool(), state.delivery == MessageDelivery::working) << state.label;
    }
}

// Two conditions must hold together: the turn still waits in the outbox, and the host has set a
// hook for editing. The second and third checks each take away one of them.
TEST(MessageBubble, EditIsOfferedForAWaitingTurnOnlyWhenTheHostCanTakeItBack) {
    QStringList heard;
    EXPECT_TRUE(lookOf(user(u"Hi"_s, MessageDelivery::draftOutbox)).value(u"showsEdit"_s).toBool());
    EXPECT_FALSE(lookOf(user(u"Hi"_s, MessageDelivery::draftOutbox), false, {}).value(u"showsEdit"_s).toBool());
    EXPECT_FALSE(lookOf(user(u"Hi"_s, MessageDelivery::accepted)).value(u"showsEdit"_s).toBool());

    // The first call comes before any hooks are set and must simply do nothing. Only the call
    // after setHooks is heard, so the list holds one entry and not two.
    BubbleActions actions;
    actions.editQueued(u"r1"_s);
    actions.setHooks(everyHook(&heard));
    actions.editQueued(u"r1"_s);
    EXPECT_EQ(heard, QStringList{u"edit r1"_s});
}

// The adapter is matched exactly, letter case included, so "Claude" is as unknown as "sh". An
// unknown or absent adapter falls back to "Your AI" with an empty mark, and the relayed string
// itself never shows up in the header.
TEST(MessageBubble, AnAITurnsHeaderNamesTheScopeAndTheAnsweringAI) {
    const struct {
        const char* name;
        std::optional<QString> adapter;
        const char* header;
        const char* mark;
    } cases[] = {{"known adapter", u"claude"_s, "Tavro · Claude", "claude"},
                 {"unknown adapter", u"sh"_s, "Tavro · Your AI", ""},
                 {"no adapter", std::nullopt, "Tavro · Your AI", ""},
                 {"letter case differs", u"Claude"_s, "Tavro · Your AI", ""}};
    for (const auto& c : cases) {
        ConversationMessage message = reply(u"Done."_s);
        message.adapter = c.adapter;
        const QVariantMap look = lookOf(message);
        EXPECT_EQ(look.value(u"header"_s).toString(), QString::fromUtf8(c.header)) << c.name;
        EXPECT_EQ(look.value(u"markProvider"_s).toString(), QString::fromLatin1(c.mark)) << c.name;
        // A screen reader hears the header first and then the reply, so the fallback wording
        // reaches the accessible label as well: "Tavro · Your AI, Done."
        EXPECT_EQ(look.value(u"accessibleLabel"_s).toString(), QString::fromUtf8(c.header) + u", Done."_s) << c.name;
    }
}

// The adapter must be a known provider, and the session must be non-empty and hold only plain
// characters: letters, digits and signs such as "-", "_", "." and ":". A length of 128 passes and
// 200 does not. The case with a line break at the end matters because in many pattern engines "$"
// also matches just before a final newline.
TEST(MessageBubble, TheTerminalIsOfferedOnlyForAKnownProviderAndAPlainSession) {
    const struct {
        const char* name;
        // An absent value and an empty one are separate cases: std::nullopt holds no session,
        // while QString() is a session that is present but empty. Both must be refused.
        std::optional<QString> adapter;
        std::optional<QString> session;
        bool offered;
    } cases[] = {
        {"claude and a1b2", u"claude"_s, u"a1b2"_s, true},
        {"every allowed character", u"codex"_s, u"A-z_0.9:x"_s, true},
        {"128 characters", u"gemini"_s, QString(128, u'a'), true},
        {"a shell command for a session", u"claude"_s, u"x; rm -rf ~"_s, false},
        {"an unknown adapter", u"sh"_s, u"a1b2"_s, false},
        {"200 characters", u"claude"_s, QString(200, u'a'), false},
        {"an empty session", u"claude"_s, QString(), false},
        {"a line break after the session", u"claude"_s, u"a1b2\n"_s, false},
        {"no adapter", std::nullopt, u"a1b2"_s, false},
        {"no session", u"claude"_s, std::nullopt, false},
    };
    for (const auto& c : cases) {
        // The rule is checked on its own and then through the look, so the two cannot drift apart.
        EXPECT_EQ(terminaloffer::allows(c.adapter, c.session), c.offered) << c.name;
        ConversationMessage message = reply(u"Done."_s);
        message.adapter = c.adapter;
        message.providerSession = c.session;
        EXPECT_EQ(lookOf(message).value(u"showsTerminal"_s).toBool(), c.offered) << c.name;
        // A pair that passes the rule is still not offered when the host has no hook for it, nor
        // in the compact form. These two checks therefore expect false for every case, the allowed
        // ones included.
        EXPECT_FALSE(lookOf(message, false, {}).value(u"showsTerminal"_s).toBool()) << c.name;
        EXPECT_FALSE(lookOf(message, true).value(u"showsTerminal"_s).toBool()) << c.name;
    }

    // The action checks again whatever the view asks, and passes both strings unchanged.
    QStringList heard;
    // Declared after the list its hooks write to, so it is destroyed first. Of the three terminal
    // calls the first fails on its session and the second on its adapter; only the third is heard,
    // followed by the quick look with its path.
    BubbleActions actions;
    actions.setHooks(everyHook(&heard));
    actions.openTerminal(u"claude"_s, u"x; rm -rf ~"_s);
    actions.openTerminal(u"sh"_s, u"a1b2"_s);
    actions.openTerminal(u"claude"_s, u"a1b2"_s);
    actions.quickLook(u"/tmp/report.pdf"_s);
    EXPECT_EQ(heard, (QStringList{u"terminal claude a1b2"_s, u"look /tmp/report.pdf"_s}));
}

// Both replies are completed and come with the same hooks, so the empty text alone takes the
// button away.
TEST(MessageBubble, AnEmptyReplyHasNoCopyButton) {
    EXPECT_TRUE(lookOf(reply(u"Done."_s)).value(u"showsCopy"_s).toBool());
    EXPECT_FALSE(lookOf(reply(QString())).value(u"showsCopy"_s).toBool());
}

// Only the working state holds the button back, since the text may still grow. A failed reply can
// be copied although it may be cut short. The text is the same in all three cases, so nothing but
// the delivery decides.
TEST(MessageBubble, AReplyStillBeingWrittenHasNoCopyButtonUntilItIsWhole) {
    const struct {
        MessageDelivery delivery;
        bool copies;
    } cases[] = {
        {MessageDelivery::working, false},
        {MessageDelivery::completed, true},
        {MessageDelivery::failed, true},
    };
    for (const auto& c : cases) {
        const ConversationMessage message = turn(ConversationMessage::Author::assistant, u"Half of it"_s, c.delivery);
        EXPECT_EQ(lookOf(message).value(u"showsCopy"_s).toBool(), c.copies) << c.delivery.label().toStdString();
    }
}

// The message has steps, an adapter, a valid session and a file, so whatever the compact look
// lacks is left out by the form and not for want of data.
TEST(MessageBubble, TheCompactFormLeavesOutStepsAndFooterAndCutsTheReply) {
    ConversationMessage message = reply(u"# Plan\nFirst this.\n\n- one\n- two"_s);
    message.steps = {u"Read the brief"_s, u"Wrote the plan"_s};
    message.adapter = u"claude"_s;
    message.providerSession = u"a1b2"_s;
    message.fileRefs = {u"/tmp/plan.md"_s};
    const QVariantMap full = lookOf(message);
    const QVariantMap compact = lookOf(message, true);
    EXPECT_EQ(full.value(u"steps"_s).toStringList().size(), 2);
    EXPECT_TRUE(compact.value(u"steps"_s).toStringList().isEmpty());
    EXPECT_TRUE(full.value(u"showsCopy"_s).toBool());
    EXPECT_FALSE(compact.value(u"showsCopy"_s).toBool());
    EXPECT_FALSE(compact.value(u"showsTerminal"_s).toBool());
    EXPECT_EQ(compact.value(u"replyLines"_s).toInt(), 3);
    // Unlike the steps and the footer's buttons, the file references stay in the compact form.
    EXPECT_EQ(compact.value(u"fileRefs"_s).toStringList(), QStringList{u"/tmp/plan.md"_s});
    EXPECT_EQ(full.value(u"maxWidth"_s).toInt(), 560);
    // Only the sign is checked: the compact form gives a negative width where the full form gives
    // 560.
    EXPECT_LT(compact.value(u"maxWidth"_s).toInt(), 0);
    EXPECT_EQ(full.value(u"markSize"_s).toInt(), 20);
    EXPECT_EQ(compact.value(u"markSize"_s).toInt(), 16);
    // The full form reads the reply as a document: heading, paragraph, list.
    const QVariantList paragraphs = full.value(u"replyParagraphs"_s).toList();
    // Three and not four, because both list items share one paragraph with a line break between
    // them. This is an ASSERT since the lines below index into the list.
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs.at(0).toMap().value(u"kind"_s).toString(), u"heading"_s);
    EXPECT_EQ(paragraphs.at(0).toMap().value(u"text"_s).toString(), u"Plan"_s);
    EXPECT_EQ(paragraphs.at(2).toMap().value(u"text"_s).toString(), u"• one\n• two"_s);
    // The compact form has no parsed paragraphs and hands on the raw text instead, with its "#"
    // and "-" signs still in it.
    EXPECT_TRUE(compact.value(u"replyParagraphs"_s).toList().isEmpty());
    EXPECT_EQ(compact.value(u"reply"_s).toString(), message.text);
}

// The store outlives the single draws, so a redraw with unchanged text costs no parse. The counter
// goes 1 after five draws, 2 after the text changes, and 3 after the entry is dropped.
TEST(MessageBubble, ARepliesDocumentIsParsedOncePerText) {
    ReplyDocuments documents;
    ConversationMessage message = reply(u"Hello **there**"_s);
    for (int draw = 0; draw < 5; ++draw) {
        messagebubblelook::of(message, false, {}, documents);
    }
    EXPECT_EQ(documents.parses(), 1);
    message.text += u" and more"_s;
    messagebubblelook::of(message, false, {}, documents);
    EXPECT_EQ(documents.parses(), 2);
    // Keeping nothing empties the store, so the next draw parses again although the text is the
    // one parsed just before.
    documents.keepOnly({});
    messagebubblelook::of(message, false, {}, documents);
    EXPECT_EQ(documents.parses(), 3);
}

// A single step is its own summary, so there is nothing to open and no chevron. From several steps
// on the summary is a count, "3 steps", and the list shows only when opened.
TEST(MessageBubble, TheStepsDisclosure) {
    const QVariantMap one = BubbleLooks::doneSteps({u"Ran the tests"_s}, false);
    EXPECT_EQ(one.value(u"summary"_s).toString(), u"Ran the tests"_s);
    EXPECT_FALSE(one.value(u"showsChevron"_s).toBool());
    // Opened, a single step still shows no list.
    EXPECT_FALSE(BubbleLooks::doneSteps({u"Ran the tests"_s}, true).value(u"showsList"_s).toBool());

    const QStringList three{u"Read"_s, u"Wrote"_s, u"Checked"_s};
    const QVariantMap closed = BubbleLooks::doneSteps(three, false);
    EXPECT_EQ(closed.value(u"summary"_s).toString(), u"3 steps"_s);
    EXPECT_TRUE(closed.value(u"showsChevron"_s).toBool());
    EXPECT_EQ(closed.value(u"chevronRotation"_s).toInt(), 0);
    EXPECT_FALSE(closed.value(u"showsList"_s).toBool());
    const QVariantMap open = BubbleLooks::doneSteps(three, true);
    // A quarter turn marks the open state; closed it is 0.
    EXPECT_EQ(open.value(u"chevronRotation"_s).toInt(), 90);
    const QVariantList rows = open.value(u"rows"_s).toList();
    ASSERT_EQ(rows.size(), 3);
    // Only the last row's connector ends at its curve.
    const QString curve = u"M 4 0 L 4 7 Q 4 9 10 9"_s;
    // Each connector is an SVG path: down from (4,0) to (4,7), then a curve that ends at (10,9)
    // beside the text. A row with another below it adds a straight line from (4,7) down to y 18,
    // which leads on to the next row.
    EXPECT_EQ(rows.at(0).toMap().value(u"connector"_s).toString(), curve + u" M 4 7 L 4 18"_s);
    EXPECT_EQ(rows.at(1).toMap().value(u"connector"_s).toString(), curve + u" M 4 7 L 4 18"_s);
    EXPECT_EQ(rows.at(2).toMap().value(u"connector"_s).toString(), curve);
    EXPECT_EQ(rows.at(2).toMap().value(u"text"_s).toString(), u"Checked"_s);
}

TEST(MessageBubble, TheCopyButtonsLook) {
    const Palette palette = Palette::dark();
    // The first flag says that the reply has just been copied, the second that the pointer is over
    // the button.
    const QVariantMap idle = BubbleLooks::copyButton(false, false, palette);
    EXPECT_EQ(idle.value(u"text"_s).toString(), u"Copy"_s);
    EXPECT_EQ(idle.value(u"symbol"_s).toString(), u"doc.on.doc"_s);
    EXPECT_EQ(idle.value(u"accessibleLabel"_s).toString(), u"Copy reply"_s);
    EXPECT_EQ(idle.value(u"help"_s).toString(), u"Copy the whole reply"_s);
    EXPECT_EQ(idle.value(u"color"_s).value<QColor>(), palette.secondary);
    // The tolerance of 0.002 is just over half a step of an 8-bit channel (1/255 is about 0.0039),
    // so an alpha rounded to 8 bits still passes.
    EXPECT_NEAR(idle.value(u"fill"_s).value<QColor>().alphaF(), 0.06, 0.002);
    const QVariantMap hovered = BubbleLooks::copyButton(false, true, palette);
    EXPECT_EQ(hovered.value(u"color"_s).value<QColor>(), palette.primary);
    EXPECT_NEAR(hovered.value(u"fill"_s).value<QColor>().alphaF(), 0.1, 0.002);
    // Both flags are set here to show that copied wins over hovered: the colour is the success
    // colour and not the primary one.
    const QVariantMap copied = BubbleLooks::copyButton(true, true, palette);
    EXPECT_EQ(copied.value(u"text"_s).toString(), u"Copied"_s);
    EXPECT_EQ(copied.value(u"symbol"_s).toString(), u"checkmark"_s);
    EXPECT_EQ(copied.value(u"accessibleLabel"_s).toString(), u"Copied"_s);
    EXPECT_EQ(copied.value(u"color"_s).value<QColor>(), palette.success);
}

// The capsule shows on the window's ground in either scheme: white at 0.06
// and 0.1 on the dark one, and as far from the light one's ground.
TEST(MessageBubble, TheCopyCapsuleShowsOnBothWindows) {
    struct Case {
        const char* scheme;
        Palette palette;
    };
    for (const Case& c : {Case{"dark", Palette::dark()}, Case{"light", Palette::light()}}) {
        for (const bool hovered : {false, true}) {
            const QColor fill = BubbleLooks::copyButton(false, hovered, c.palette).value(u"fill"_s).value<QColor>();
            const QColor ground = c.palette.background;
            // Lays the translucent fill over the ground by the usual alpha blend and compares
            // lightness in steps of 255. White at 0.06 shifts a ground of lightness g by 0.06 * (1
            // - g) * 255, so at most 15.3 on black, and reaches 12 up to a g of about 0.21. At 0.1
            // the shift is at most 25.5 against 20, with about the same limit.
            const double over = fill.alphaF() * fill.lightnessF() + (1 - fill.alphaF()) * ground.lightnessF();
            EXPECT_GE(std::abs(over - ground.lightnessF()) * 255, hovered ? 20 : 12) << c.scheme << hovered;
        }
    }
    // The check above would accept any fill that stands out enough; this one pins the exact idle
    // colour on the dark scheme.
    EXPECT_EQ(BubbleLooks::copyButton(false, false, Palette::dark()).value(u"fill"_s).value<QColor>(),
              QColor::fromRgbF(1, 1, 1, 0.06F));
}
