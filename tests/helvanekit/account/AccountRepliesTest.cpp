// The reply records of the account session read from the server's JSON:
// keys exactly as named, optional keys missing or null, other keys ignored.

#include "HelvaneKit/account/AccountReplies.h"

#include <gtest/gtest.h>

namespace {

// A row whose `read` is empty expects the reading to fail. ok() is compared first with a fatal
// assertion, because both sides may be dereferenced only when each holds a value.
TEST(AccountReplies, EnrollmentResultsReadWithOrWithoutACode) {
    struct Case {
        QByteArray json;
        std::optional<EnrollmentResult> read;
    };
    // A required key that is misspelt (deviceId), null or of another type (state 7) fails the
    // whole record, and so does an array at the top. Only verification_code may be absent or null,
    // and both read as nullopt.
    const Case cases[] = {
        {R"({"device_id":"d","state":"pending","verification_code":"123456"})",
         EnrollmentResult{"d", "pending", "123456"}},
        {R"({"device_id":"d","state":"trusted"})", EnrollmentResult{"d", "trusted", std::nullopt}},
        {R"({"device_id":"d","state":"trusted","verification_code":null,"extra":1})",
         EnrollmentResult{"d", "trusted", std::nullopt}},
        {R"({"deviceId":"d","state":"trusted"})", std::nullopt},
        {R"({"device_id":"d","state":7})", std::nullopt},
        {R"({"device_id":null,"state":"trusted"})", std::nullopt},
        {R"(["d","trusted"])", std::nullopt},
    };
    for (const Case& each : cases) {
        const auto read = ReplyReading<EnrollmentResult>::read(each.json);
        ASSERT_EQ(read.ok(), each.read.has_value()) << each.json.toStdString();
        if (read.ok()) {
            EXPECT_EQ(*read, *each.read);
        }
    }
}

TEST(AccountReplies, AChallengeNeedsEveryKey) {
    const QByteArray whole =
        R"({"challenge_id":"c","nonce":"AAAA","mode":"offer","expires_at":"2026-01-31T09:05:07Z"})";
    const auto read = ReplyReading<EnrollmentChallenge>::read(whole);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->mode, "offer");
    // The Z makes the text a UTC instant, so the comparison holds whatever time zone the test runs
    // in.
    EXPECT_EQ(read->expiresAt, QDateTime(QDate(2026, 1, 31), QTime(9, 5, 7), Qt::UTC));
    const auto withoutMode = ReplyReading<EnrollmentChallenge>::read(
        R"({"challenge_id":"c","nonce":"AAAA","expires_at":"2026-01-31T09:05:07Z"})");
    ASSERT_FALSE(withoutMode.ok());
    // The description names the record and the key, and it is compared whole, so a change of
    // wording shows up here.
    EXPECT_EQ(withoutMode.error().description, "enrolment challenge: key \"mode\" is missing");
}

TEST(AccountReplies, TheQrPayloadKeepsTheNonceAsItIs) {
    // The nonce holds +, / and =, which percent encoding or the URL-safe Base64 alphabet would
    // change. The payload joins prefix, challenge id and nonce with colons and applies neither.
    const EnrollmentChallenge challenge{"c-1", "ab+/cd==", "offer", {}};
    EXPECT_EQ(challenge.qrPayload(), "helvane-enroll:c-1:ab+/cd==");
}

TEST(AccountReplies, JoinResultsNeedTheUserAndDevice) {
    const auto read = ReplyReading<JoinResult>::read(R"({"user_id":"u","device_id":"d","project_alias":null})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, (JoinResult{"u", "d", std::nullopt, std::nullopt}));
    EXPECT_FALSE(ReplyReading<JoinResult>::read(R"({"user_id":"u"})").ok());
}

TEST(AccountReplies, AnErrorBodyThatDoesNotReadHasNeitherKey) {
    EXPECT_EQ(ApiErrorBody::read(R"({"code":"c","message":"m"})").code, "c");
    EXPECT_EQ(ApiErrorBody::read(R"({"message":"m"})").message, "m");
    // A code of the wrong type costs the message too: {"code":1,"message":"m"} gives neither,
    // although the same message without a code reads.
    for (const QByteArray& body :
         {QByteArray("not json"), QByteArray(R"({"code":1,"message":"m"})"), QByteArray("[]"), QByteArray()}) {
        const ApiErrorBody error = ApiErrorBody::read(body);
        EXPECT_EQ(error.code, std::nullopt) << body.toStdString();
        EXPECT_EQ(error.message, std::nullopt) << body.toStdString();
    }
}

}  // namespace
