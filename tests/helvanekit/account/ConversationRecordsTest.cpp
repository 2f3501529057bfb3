// The records of the global conversation read on their own: the runner a
// message goes to, and an answer read from a runner's decrypted plaintext
// (its fields by kind, its token counts, its payload).

#include "HelvaneKit/account/ConversationRecords.h"
#include "HelvaneKit/account/AccountSession.h"

#include <gtest/gtest.h>

namespace {

// The three parameters are what the choice of a runner looks at. The other fields get fixed values
// that no check here reads.
AccountDeviceRecord device(const QString& id, const QString& platform, const QString& state) {
    return AccountDeviceRecord{id, platform, id + " name", state, std::nullopt, "c2lnbg==", "aHBrZQ=="};
}

// The ids differ from those inside the plaintexts, so a test can tell whether a field of the
// answer came from the envelope or from the decrypted text.
RelayEnvelope envelopeOf(const QString& kind) {
    RelayEnvelope envelope;
    envelope.envelopeId = "envelope-1";
    envelope.messageId = "message-1";
    envelope.projectId = "project-1";
    envelope.senderDeviceId = "runner-1";
    envelope.recipientDeviceId = "desk-1";
    envelope.kind = kind;
    return envelope;
}

TEST(RunnerChoice, TheFirstTrustedRunnerOrThePreferredOneAndNoOther) {
    // The runner to be chosen stands fourth, behind a desk, a desk whose id merely begins with
    // "runner-" and a runner still pending. Choosing by position, by id or by platform alone would
    // give another device. The last one shows that the bare platform "runner-" is enough.
    const std::vector<AccountDeviceRecord> devices = {
        device("desk", "macos", "trusted"),           device("runner-named", "macos", "trusted"),
        device("pending", "runner-linux", "pending"), device("first", "runner-linux", "trusted"),
        device("second", "runner-", "trusted"),
    };
    struct Case {
        const char* name;
        std::optional<QString> preferred;
        std::optional<QString> chosen;
    };
    // A preference that cannot be met gives no runner at all. It does not fall back to "first",
    // even though that one is trusted and free to be taken.
    const Case cases[] = {
        {"no preference takes the first trusted runner", std::nullopt, "first"},
        {"the preferred second runner", "second", "second"},
        {"a preferred runner that is not trusted, though others are", "pending", std::nullopt},
        {"a preferred device that is no runner", "desk", std::nullopt},
        {"\"runner-\" only in the id is no runner", "runner-named", std::nullopt},
        {"an unknown id", "nowhere", std::nullopt},
    };
    for (const Case& each : cases) {
        const std::optional<AccountDeviceRecord> chosen = AccountSession::chooseRunner(devices, each.preferred);
        EXPECT_EQ(chosen ? std::optional<QString>(chosen->id) : std::nullopt, each.chosen) << each.name;
    }
    EXPECT_EQ(AccountSession::chooseRunner({}, std::nullopt), std::nullopt);
    // isRunner() goes by the platform alone, so a pending runner is still a runner. Whether it is
    // trusted is judged separately, by the choice.
    EXPECT_TRUE(device("x", "runner-anything at all", "pending").isRunner());
    EXPECT_FALSE(device("runner-x", "linux", "trusted").isRunner());
}

TEST(ReplyPlaintext, TokenCountsAreKeptOnlyWhenExactAndReal) {
    struct Case {
        const char* name;
        QByteArray members;
        std::optional<TurnTokenUsage> usage;
    };
    // Both counts must be whole, non-negative numbers, and one bad count discards the pair: 12 and
    // -1 give nothing, not 12 alone. Zero is a real count, so 12 and 0 are kept. Only the JSON
    // value true marks a reply as simulated; the string "true" does not.
    const Case cases[] = {
        {"another source", R"("usage_source":"estimate","input_tokens":12,"output_tokens":3)", std::nullopt},
        {"exact but simulated", R"("usage_source":"exact","simulated":true,"input_tokens":12,"output_tokens":3)",
         std::nullopt},
        {"exact, 12 and 0", R"("usage_source":"exact","input_tokens":12,"output_tokens":0)", TurnTokenUsage{12, 0}},
        {"a negative count", R"("usage_source":"exact","input_tokens":12,"output_tokens":-1)", std::nullopt},
        {"a count as a string", R"("usage_source":"exact","input_tokens":"12","output_tokens":0)", std::nullopt},
        {"a count written as a fraction", R"("usage_source":"exact","input_tokens":12.5,"output_tokens":0)",
         std::nullopt},
        {"a count missing", R"("usage_source":"exact","input_tokens":12)", std::nullopt},
        {"simulated as a string does not count as simulated",
         R"("usage_source":"exact","simulated":"true","input_tokens":5,"output_tokens":7)", TurnTokenUsage{5, 7}},
    };
    for (const Case& each : cases) {
        // Each row's members are spliced in before the closing brace, so they carry no comma at
        // either end.
        const QByteArray plaintext =
            "{\"conversation_id\":\"c\",\"reply_to\":\"m\",\"text\":\"t\"," + each.members + "}";
        for (const char* kind : {"conversation.reply", "conversation.event"}) {
            const std::optional<AccountReply> reply = AccountReply::fromPlaintext(envelopeOf(kind), plaintext);
            // Counts that are refused cost only the usage. The reply itself must still read.
            ASSERT_TRUE(reply.has_value()) << each.name;
            EXPECT_EQ(reply->tokenUsage, each.usage) << each.name << " in " << kind;
        }
    }
}

TEST(ReplyPlaintext, FieldsComeByKindAndMissingTextsAreEmpty) {
    // Both texts are present, so the kind decides: an event takes partial_text and is marked
    // partial. "simulated":"yes" is not a boolean and reads as false, and the unknown key is
    // passed over.
    const QByteArray event =
        R"({"conversation_id":"c","reply_to":"m","text":"whole","partial_text":"so far","adapter":"codex",)"
        R"("simulated":"yes","session":"s","activity":"reading","unknown":[1]})";
    const std::optional<AccountReply> partial = AccountReply::fromPlaintext(envelopeOf("conversation.event"), event);
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(*partial, (AccountReply{"c", "m", "message-1", "so far", "codex", false, "s", true, "conversation.event",
                                      "", std::nullopt, "reading", std::nullopt}));

    // A reply looks at text and does not make do with partial_text, so its text stays empty. An
    // adapter of the wrong type also becomes empty instead of failing the reading, and the fields
    // left out of the expected value stand at their defaults.
    const std::optional<AccountReply> onlyPartial = AccountReply::fromPlaintext(
        envelopeOf("conversation.reply"), R"({"partial_text":"so far","adapter":7,"simulated":true})");
    ASSERT_TRUE(onlyPartial.has_value());
    EXPECT_EQ(*onlyPartial, (AccountReply{"", "", "message-1", "", "", true}));

    // result_id is a number and not a string, so replyTo falls back to the envelope's message id.
    // The space after the closing brace shows that the payload is the plaintext byte for byte, not
    // JSON written anew.
    const QByteArray result = R"({"summary":"Done","adapter":"codex","result_id":42,"simulated":false} )";
    const std::optional<AccountReply> content = AccountReply::fromPlaintext(envelopeOf("result.content"), result);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(*content, (AccountReply{"", "message-1", "message-1", "Done", "codex", false, "", false, "result.content",
                                      "project-1", result}));
    const std::optional<AccountReply> named =
        AccountReply::fromPlaintext(envelopeOf("result.content"), R"({"result_id":"result-9"})");
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->replyTo, "result-9");

    // A plaintext that is not a JSON object gives no answer at all, unlike an object whose fields
    // are missing or of the wrong type.
    for (const QByteArray& unreadable : {QByteArray("[]"), QByteArray("\"text\""), QByteArray("{"), QByteArray()}) {
        EXPECT_EQ(AccountReply::fromPlaintext(envelopeOf("conversation.reply"), unreadable), std::nullopt)
            << unreadable.toStdString();
    }
}

TEST(ReplyPlaintext, TheReplyKindsAreTheThreeAnswerKinds) {
    EXPECT_EQ(AccountSession::replyKinds(),
              (QSet<QString>{"conversation.reply", "conversation.event", "result.content"}));
}

}  // namespace
