#include "HelvaneKit/link/ApprovalAnswer.h"
#include "HelvaneKit/link/CommandOutput.h"
#include "HelvaneKit/link/CommandRun.h"
#include "HelvaneKit/link/CommandStop.h"
#include "HelvaneKit/link/DirectAccepted.h"
#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/DirectMessage.h"
#include "HelvaneKit/link/PhoneApproval.h"
#include "HelvaneKit/link/PrompterAnswerChunk.h"
#include "HelvaneKit/link/PrompterAsk.h"
#include "HelvaneKit/link/PrompterMirrorStart.h"
#include "HelvaneKit/link/PrompterMirrorState.h"
#include "HelvaneKit/link/PrompterMirrorStop.h"

#include <gtest/gtest.h>

namespace {

const QDateTime sentAt = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);  // 2026-01-31T09:05:07.250Z
const ActionProof proof{"AAAAAAAAAAAAAAAAAAAAAA", sentAt, "MEUCIQ=="};

template <typename Body>
QByteArray encoded(const Body& body) {
    return DirectCoding::encodeBody(body);
}

template <typename Body>
Body decoded(const QByteArray& json) {
    const auto record = DirectCoding::decodeBody<Body>(json);
    EXPECT_TRUE(record.ok()) << json.toStdString() << " "
                             << (record.ok() ? "" : record.error().description.toStdString());
    return record.ok() ? record.value() : Body{};
}

template <typename Body>
std::optional<DecodingError> failure(const QByteArray& json) {
    const auto record = DirectCoding::decodeBody<Body>(json);
    if (record.ok()) {
        return std::nullopt;
    }
    return record.error();
}

TEST(DirectBodies, AreWrittenInSortedKeyOrder) {
    EXPECT_EQ(
        encoded(PrompterAsk{"q1", "Why?", "short", "brief", "en", sentAt}),
        R"({"brief":"brief","id":"q1","language":"en","question":"Why?","sent_at":"2026-01-31T09:05:07.250Z","style":"short"})");
    EXPECT_EQ(encoded(PrompterAnswerChunk{"q1", 2, "So.", true, "m", "e"}),
              R"({"ask_id":"q1","done":true,"error":"e","model":"m","seq":2,"text":"So."})");
    EXPECT_EQ(
        encoded(PhoneApproval{"r-1", "Bash", "Run ls", "all", "/home/a", "low", true, sentAt, sentAt.addSecs(600)}),
        R"({"always_allowed":true,"created_at":"2026-01-31T09:05:07.250Z","detail":"all","expires_at":"2026-01-31T09:15:07.250Z","folder":"/home/a","id":"r-1","risk":"low","summary":"Run ls","tool":"Bash"})");
    EXPECT_EQ(
        encoded(ApprovalAnswer{"r-1", true, false, sentAt, proof}),
        R"({"allow":true,"always":false,"answered_at":"2026-01-31T09:05:07.250Z","id":"r-1","proof":{"issued_at":"2026-01-31T09:05:07.250Z","nonce":"AAAAAAAAAAAAAAAAAAAAAA","signature":"MEUCIQ=="}})");
    EXPECT_EQ(encoded(CommandRun{"c1", "ls", "~", sentAt, proof}).left(53),
              R"({"command":"ls","folder":"~","id":"c1","proof":{"issu)");
    EXPECT_EQ(encoded(CommandStop{"c1", sentAt}), R"({"command_id":"c1","sent_at":"2026-01-31T09:05:07.250Z"})");
    EXPECT_EQ(
        encoded(CommandOutput{"c1", 3, "out", "err", true, 137, "Stopped.", true}),
        R"({"command_id":"c1","done":true,"error":"Stopped.","exit_code":137,"seq":3,"stderr":"err","stdout":"out","truncated":true})");
    EXPECT_EQ(encoded(PrompterMirrorStart{sentAt, sentAt}),
              R"({"sent_at":"2026-01-31T09:05:07.250Z","until":"2026-01-31T09:05:07.250Z"})");
    EXPECT_EQ(encoded(PrompterMirrorStop{sentAt}), R"({"sent_at":"2026-01-31T09:05:07.250Z"})");
    EXPECT_EQ(
        encoded(PrompterMirrorState{7, true, "call", "Hello", "Next", 1, 2, 3, 4, "ok", sentAt}),
        R"({"active":true,"heard_ahead":2,"line":"Hello","mode":"call","next_line":"Next","part":3,"parts":4,"read_words":1,"sent_at":"2026-01-31T09:05:07.250Z","seq":7,"status":"ok"})");
}

TEST(DirectBodies, LeaveAbsentOptionalsOut) {
    EXPECT_EQ(encoded(CommandOutput{"c1", 0, "", "", false, std::nullopt, std::nullopt, std::nullopt}),
              R"({"command_id":"c1","done":false,"seq":0,"stderr":"","stdout":""})");
    EXPECT_EQ(encoded(ApprovalAnswer{"r", false, false, sentAt, std::nullopt}),
              R"({"allow":false,"always":false,"answered_at":"2026-01-31T09:05:07.250Z","id":"r"})");
}

TEST(DirectBodies, ReadNullsExtrasAndBothDateForms) {
    const auto answer = decoded<ApprovalAnswer>(
        R"({"allow":true,"always":false,"answered_at":"2026-01-31T09:05:07Z","id":"r","proof":null,"extra":1})");
    EXPECT_FALSE(answer.proof);
    EXPECT_EQ(answer.answeredAt, sentAt.addMSecs(-250));
    EXPECT_EQ(encoded(answer), R"({"allow":true,"always":false,"answered_at":"2026-01-31T09:05:07.000Z","id":"r"})");
    EXPECT_TRUE(failure<ApprovalAnswer>(R"({"allow":true,"always":false,"id":"r"})"));
    // A key in the field's own spelling reads too.
    EXPECT_EQ(decoded<PrompterAnswerChunk>(R"({"askId":"q","seq":0,"text":"","done":false})").askId, "q");
    const auto proofBack = decoded<ApprovalAnswer>(encoded(ApprovalAnswer{"r", true, true, sentAt, proof}));
    EXPECT_EQ(proofBack.proof, proof);
}

TEST(DirectBodies, RefuseWhatDoesNotFit) {
    struct Case {
        const char* json;
        const char* why;
    };
    const Case cases[] = {
        {R"({"command_id":"c","seq":0,"stdout":"","stderr":"","done":"yes"})", "string for a bool"},
        {R"({"command_id":"c","seq":1.5,"stdout":"","stderr":"","done":true})", "fraction for an int"},
        {R"({"command_id":"c","seq":0,"stdout":"","stderr":"","done":true,"exit_code":2147483648})", "int32 overflow"},
        {R"({"command_id":null,"seq":0,"stdout":"","stderr":"","done":true})", "null for a required field"},
        {R"({"command_id":"c","seq":0,"stdout":"","done":true})", "missing stderr"},
        {R"([1,2])", "not an object"},
        {R"({"command_id":"c",)", "not JSON"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(failure<CommandOutput>(c.json)) << c.why;
    }
    EXPECT_EQ(decoded<CommandOutput>(
                  R"({"command_id":"c","seq":0,"stdout":"","stderr":"","done":true,"exit_code":-2147483648})")
                  .exitCode,
              std::numeric_limits<qint32>::min());
    const auto date = failure<CommandStop>(R"({"command_id":"c","sent_at":"yesterday"})");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->description, "date yesterday");
    EXPECT_TRUE(failure<CommandStop>(R"({"command_id":"c","sent_at":1769850307})"));
}

TEST(DirectBodies, EqualityAndSameStrip) {
    const PrompterMirrorState frame{1, true, "call", "Hi", std::nullopt, 0, 0, 1, 2, std::nullopt, sentAt};
    PrompterMirrorState later = frame;
    later.seq = 2;
    later.sentAt = sentAt.addSecs(1);
    EXPECT_TRUE(frame.sameStrip(later));
    EXPECT_NE(frame, later);
    PrompterMirrorState emptyStatus = frame;
    emptyStatus.status = QString();
    EXPECT_FALSE(frame.sameStrip(emptyStatus));
    EXPECT_NE((ApprovalAnswer{"r", true, false, sentAt, std::nullopt}),
              (ApprovalAnswer{"r", true, false, sentAt.addMSecs(1), std::nullopt}));
}

TEST(DirectMessage, DecodesOnlyItsOwnKind) {
    DirectMessage message;
    message.kind = DirectKind::commandStop;
    message.body = R"({"id":"c","command":"ls","folder":"~","sent_at":"2026-01-31T09:05:07Z"})";
    const auto wrong = message.decode<CommandRun>();
    ASSERT_FALSE(wrong.ok());
    const auto* error = std::get_if<DirectLinkError>(&wrong.error());
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, DirectLinkError::wrongKind("command.run", "command.stop"));
    EXPECT_EQ(error->errorDescription(), "Expected command.run, got command.stop.");

    message.kind = DirectKind::commandRun;
    const auto run = message.decode<CommandRun>();
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run->command, "ls");
    message.body = "{}";
    const auto broken = message.decode<CommandRun>();
    ASSERT_FALSE(broken.ok());
    EXPECT_TRUE(std::holds_alternative<DecodingError>(broken.error()));
}

TEST(DirectLinkError, SaysWhatWentWrong) {
    EXPECT_EQ(DirectLinkError::wrongPlatform("command.run goes to the macos app only.").errorDescription(),
              "command.run goes to the macos app only.");
    EXPECT_EQ(DirectLinkError::noSuchDevice().errorDescription(),
              "That device isn't a trusted device of this account.");
    EXPECT_EQ(DirectLinkError::noMac().errorDescription(), "No computer is paired with this account yet.");
    EXPECT_EQ(DirectLinkError::tooLarge().errorDescription(), "The message is too large to send.");
    EXPECT_TRUE(DirectCoding::decodeBody<DirectAccepted>(R"({"anything":[1,2]})").ok());
    EXPECT_TRUE(DirectCoding::decodeBody<DirectAccepted>("{}").ok());
}

}  // namespace
