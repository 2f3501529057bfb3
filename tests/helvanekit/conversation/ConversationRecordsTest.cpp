/*
 * Checks the values a conversation is made of: how a message is classed and matched to its
 * question, how delivery states rank, how attachments are titled, and which JSON forms are
 * accepted. The turn() helper builds messages, and wire() parses JSON text with the real
 * WireReader before a fromWire() sees it. The tests share no state, so they can run in any order.
 */
#include "HelvaneKit/contracts/WireReader.h"
#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/DraftAttachment.h"
#include "HelvaneKit/conversation/MessageDelivery.h"
#include "HelvaneKit/conversation/PresentationPolicy.h"
#include "HelvaneKit/conversation/ProjectScope.h"
#include "HelvaneKit/conversation/Surface.h"

#include <gtest/gtest.h>

namespace {

// The id "c1", the scope, the delivery state and the time are fixed, so two turns differ just by
// author and text until a test sets more fields.
ConversationMessage turn(ConversationMessage::Author author, const QString& text) {
    return ConversationMessage::make(QStringLiteral("c1"), author, text, ProjectScope::autoScope(),
                                     MessageDelivery::draftOutbox, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
}

// The fatal checks of googletest need a function returning void, so a parse failure is recorded
// here and a default value handed on, which lets the calling test continue.
WireValue wire(const char* json) {
    auto read = WireReader::read(QByteArray(json));
    EXPECT_TRUE(read.ok()) << json;
    return read.ok() ? read.value() : WireValue();
}

TEST(ConversationMessage, TellsNotesNudgesAndNoticesApart) {
    using Author = ConversationMessage::Author;
    // The label inside the brackets decides: "first hello" makes a hidden nudge, "sync" a system
    // note, and neither text counts as both.
    const ConversationMessage nudge = turn(Author::user, QStringLiteral("[Helvane · first hello] Hi there"));
    EXPECT_TRUE(nudge.isHiddenNudge());
    EXPECT_FALSE(nudge.isSystemNote());

    const ConversationMessage note = turn(Author::user, QStringLiteral("[Helvane · sync] The repo moved."));
    EXPECT_TRUE(note.isSystemNote());
    EXPECT_FALSE(note.isHiddenNudge());
    EXPECT_EQ(note.systemNoteLine(), QStringLiteral("The repo moved."));

    // The same prefix written by the assistant has no special meaning; both checks also require
    // the user as author.
    const ConversationMessage fromAssistant = turn(Author::assistant, QStringLiteral("[Helvane · sync] x"));
    EXPECT_FALSE(fromAssistant.isSystemNote());
    EXPECT_FALSE(fromAssistant.isHiddenNudge());

    ConversationMessage notice = turn(Author::assistant, QStringLiteral("Welcome"));
    notice.adapter = QStringLiteral("helvane");
    EXPECT_TRUE(notice.isHelvaneNotice());
    // Setting replyTo is enough to end the notice, though author and adapter are unchanged: a
    // notice answers no message.
    notice.replyTo = QStringLiteral("c0");
    EXPECT_FALSE(notice.isHelvaneNotice());
}

TEST(ConversationMessage, SystemNoteLineKeepsThreeLinesWithoutPickUp) {
    using Author = ConversationMessage::Author;
    struct Case {
        QString text;
        QString line;
    };
    // In the first case the label goes, then the "Pick up" line and the empty line, and only then
    // is the rest cut to three: one, three, four, without five. Cutting first would lose three and
    // four. Without a closing bracket there is no label to remove, so the whole first line stays.
    // A label with nothing behind it gives an empty line.
    const Case cases[] = {
        {QStringLiteral("[Helvane · note] one\nPick up the work at 3\n\nthree\nfour\nfive"),
         QStringLiteral("one · three · four")},
        {QStringLiteral("[Helvane · plain\nsecond"), QStringLiteral("[Helvane · plain · second")},
        {QStringLiteral("[Helvane · note] "), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(turn(Author::user, c.text).systemNoteLine(), c.line) << c.text.toStdString();
    }
}

TEST(ConversationMessage, AnswersByClientOrServerIdentifier) {
    using Author = ConversationMessage::Author;
    ConversationMessage asked = turn(Author::user, QStringLiteral("question"));
    ConversationMessage reply = turn(Author::assistant, QStringLiteral("answer"));
    // Without a replyTo a reply answers nothing, even when it is the only reply around.
    EXPECT_FALSE(reply.answers(asked));
    reply.replyTo = QStringLiteral("c1");
    EXPECT_TRUE(reply.answers(asked));
    // The value "m-9" matches neither id of the question until messageId is set below; after that
    // the server id works as "c1" did.
    reply.replyTo = QStringLiteral("m-9");
    EXPECT_FALSE(reply.answers(asked));
    asked.messageId = QStringLiteral("m-9");
    EXPECT_TRUE(reply.answers(asked));
    // The ids still match in this copy, so the refusal comes from the author alone: a user turn is
    // not an answer.
    ConversationMessage userReply = reply;
    userReply.author = Author::user;
    EXPECT_FALSE(userReply.answers(asked));
}

TEST(ConversationMessage, EqualityCoversEveryField) {
    const ConversationMessage a = turn(ConversationMessage::Author::user, QStringLiteral("x"));
    ConversationMessage b = a;
    EXPECT_EQ(a, b);
    // Equal messages must hash alike, or a QHash or QSet could miss one that it holds.
    EXPECT_EQ(qHash(a), qHash(b));
    b.steps.append(QStringLiteral("reading"));
    EXPECT_NE(a, b);
}

// Completed and failed share the top rank, so neither is less than the other, yet they are not
// equal. Code must not take "not less either way" for equality: a std::set or std::map ordered by
// this operator would keep just one of the two.
TEST(MessageDelivery, OrdersByRankWithCompletedAndFailedTogether) {
    EXPECT_FALSE(MessageDelivery(MessageDelivery::completed) < MessageDelivery::failed);
    EXPECT_FALSE(MessageDelivery(MessageDelivery::failed) < MessageDelivery::completed);
    EXPECT_NE(MessageDelivery(MessageDelivery::failed), MessageDelivery::completed);
    EXPECT_TRUE(MessageDelivery(MessageDelivery::working) < MessageDelivery::failed);
    EXPECT_FALSE(MessageDelivery(MessageDelivery::failed) < MessageDelivery::draftOutbox);
    EXPECT_EQ(MessageDelivery(MessageDelivery::delivered).label(), QStringLiteral("Delivered to your AI"));
    EXPECT_EQ(MessageDelivery(MessageDelivery::failed).label(), QStringLiteral("Not delivered"));
}

TEST(MessageDelivery, TravelsAsItsRawValue) {
    // The inner quotes belong to the JSON, so a string value is read here, and its letter case
    // must match the raw value exactly.
    const auto read = MessageDelivery::fromWire(wire(R"("acknowledged")"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), MessageDelivery::acknowledged);
    EXPECT_FALSE(MessageDelivery::fromWire(wire(R"("Acknowledged")")).ok());
    EXPECT_EQ(MessageDelivery(MessageDelivery::draftOutbox).toWire(), WireValue::string(QStringLiteral("draftOutbox")));

    const auto surface = surfaces::fromWire(wire(R"("menuBar")"));
    ASSERT_TRUE(surface.ok());
    EXPECT_EQ(surface.value(), Surface::menuBar);
    EXPECT_FALSE(surfaces::fromWire(wire(R"("menubar")")).ok());
}

TEST(ProjectScope, DecodesExactlyOneCase) {
    const auto project = ProjectScope::fromWire(wire(R"({"project":{"id":"p1","name":"Brackwell"}})"));
    ASSERT_TRUE(project.ok());
    EXPECT_EQ(project.value(), ProjectScope::project(QStringLiteral("p1"), QStringLiteral("Brackwell")));
    EXPECT_EQ(project.value().label(), QStringLiteral("Brackwell"));

    // Keys that name no case are ignored and not counted, so "other" does no harm beside "auto".
    const auto automatic = ProjectScope::fromWire(wire(R"({"auto":{},"other":1})"));
    ASSERT_TRUE(automatic.ok());
    EXPECT_EQ(automatic.value(), ProjectScope::autoScope());
    EXPECT_EQ(automatic.value().label(), QStringLiteral("Auto"));
    EXPECT_FALSE(automatic.value().projectId());

    // Two known cases and none at all are refused with the same message; neither falls back to the
    // automatic scope.
    for (const char* json : {R"({"auto":{},"project":{"id":"p","name":"n"}})", "{}"}) {
        const auto refused = ProjectScope::fromWire(wire(json));
        ASSERT_FALSE(refused.ok()) << json;
        EXPECT_EQ(refused.error().message, QStringLiteral("Invalid number of keys found, expected one."));
    }
    // A project needs both id and name, and the value under "auto" must be an object even though
    // nothing is read from it.
    EXPECT_FALSE(ProjectScope::fromWire(wire(R"({"project":{"id":"p"}})")).ok());
    EXPECT_FALSE(ProjectScope::fromWire(wire(R"({"auto":true})")).ok());

    const ProjectScope scope = ProjectScope::project(QStringLiteral("p2"), QStringLiteral("Square One"));
    EXPECT_EQ(ProjectScope::fromWire(scope.toWire()).value(), scope);
    // The name takes part in equality, so a renamed project with the same id is a different scope.
    EXPECT_NE(scope, ProjectScope::project(QStringLiteral("p2"), QStringLiteral("Square 1")));
}

TEST(PresentationPolicy, NeedsEveryKey) {
    const PresentationPolicy defaults;
    EXPECT_EQ(defaults.shortcut, QStringLiteral("⌥Space"));
    EXPECT_EQ(defaults.maxVisibleRows, 3);

    PresentationPolicy custom;
    custom.quiet = true;
    custom.pinnedProjects = {QStringLiteral("p1")};
    // A negative row count survives the round trip: neither toWire() nor fromWire() limits the
    // range, so code that uses the value can't count on it being positive.
    custom.maxVisibleRows = -2;
    const auto roundTrip = PresentationPolicy::fromWire(custom.toWire());
    ASSERT_TRUE(roundTrip.ok());
    EXPECT_EQ(roundTrip.value(), custom);

    // Only maxVisibleRows is left out here. The default of 3 is not filled in; decoding fails, and
    // the error names the key.
    const auto missing = PresentationPolicy::fromWire(wire(
        R"({"quiet":false,"suppressFullscreenPreviews":true,"suppressSounds":true,"showSensitivePreview":false,"shortcut":"x","pinnedProjects":[]})"));
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().message.contains(QStringLiteral("maxVisibleRows")));
    // All keys are present this time, but the number 1 is not accepted as a boolean.
    EXPECT_FALSE(
        PresentationPolicy::fromWire(
            wire(
                R"({"quiet":1,"suppressFullscreenPreviews":true,"suppressSounds":true,"showSensitivePreview":false,"shortcut":"x","pinnedProjects":[],"maxVisibleRows":3})"))
            .ok());
}

TEST(DraftAttachment, TitlesAndImages) {
    struct Case {
        DraftAttachment attachment;
        QString title;
        bool image;
    };
    // The extension is matched without regard to case, a name that is only ".png" has none, and a
    // trailing slash is dropped before the name is taken. Pasted lines are line breaks plus one:
    // "a\nb\n" has two breaks and gives 3, an empty text gives 1. A "\r\n" is not counted as a
    // break, so "a\r\nb" gives 1. Pasted text is no image even when it reads "shot.png".
    const Case cases[] = {
        {DraftAttachment::filePath(QStringLiteral("a"), QStringLiteral("/home/u/Shot.PNG")), QStringLiteral("Shot.PNG"),
         true},
        {DraftAttachment::filePath(QStringLiteral("a"), QStringLiteral("/home/u/photo.jpeg")),
         QStringLiteral("photo.jpeg"), true},
        {DraftAttachment::filePath(QStringLiteral("a"), QStringLiteral("/home/u/.png")), QStringLiteral(".png"), false},
        {DraftAttachment::filePath(QStringLiteral("a"), QStringLiteral("/home/u/notes.txt")),
         QStringLiteral("notes.txt"), false},
        {DraftAttachment::filePath(QStringLiteral("a"), QStringLiteral("/home/u/Makefile")), QStringLiteral("Makefile"),
         false},
        {DraftAttachment::filePath(QStringLiteral("a"), QStringLiteral("/home/u/dir.png/")), QStringLiteral("dir.png"),
         true},
        {DraftAttachment::pastedText(QStringLiteral("t"), QStringLiteral("a\nb\n")),
         QStringLiteral("Pasted text · 3 lines"), false},
        {DraftAttachment::pastedText(QStringLiteral("t"), QString()), QStringLiteral("Pasted text · 1 lines"), false},
        {DraftAttachment::pastedText(QStringLiteral("t"), QStringLiteral("a\r\nb")),
         QStringLiteral("Pasted text · 1 lines"), false},
        {DraftAttachment::pastedText(QStringLiteral("t"), QStringLiteral("shot.png")),
         QStringLiteral("Pasted text · 1 lines"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.attachment.title(), c.title) << c.attachment.content.toStdString();
        EXPECT_EQ(c.attachment.isImage(), c.image) << c.attachment.content.toStdString();
    }
}

}  // namespace
