/*
 * Checks how the connect records cross between JSON and C++, and how HTTP answers turn into client
 * errors. A literal goes through wire() into a WireValue, through the record's fromWire() into a
 * typed record, and back through toWire() and written() into text that is compared exactly or by
 * key position. The helpers record a failed step as a test failure and return a default value, so
 * the calling test runs on to its end. The last tests hand plain answers straight to the static
 * ConnectClient::check(), without a transport or a token.
 */
#include "HelvaneKit/connect/ConnectAPIError.h"
#include "HelvaneKit/connect/ConnectClient.h"
#include "HelvaneKit/connect/ConnectClientError.h"
#include "HelvaneKit/connect/DeviceInfo.h"
#include "HelvaneKit/connect/EnvelopeList.h"
#include "HelvaneKit/connect/MeResponse.h"
#include "HelvaneKit/connect/PostMessageRequest.h"
#include "HelvaneKit/connect/PostMessageResponse.h"
#include "HelvaneKit/connect/ProjectList.h"
#include "HelvaneKit/connect/ProjectSnapshot.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/WireReader.h"

#include <gtest/gtest.h>

namespace {

// The check on the literal matters for the tests that expect a refusal: it shows that a record was
// refused for its content and not because the text was malformed JSON.
WireValue wire(const char* json) {
    const platform::Result<WireValue> value = WireReader::read(QByteArray(json));
    EXPECT_TRUE(value.ok()) << json;
    return value.ok() ? *value : WireValue();
}

// Expected texts compared with this result must have sorted keys and no blanks, because the
// canonical form is matched character by character.
std::string written(const WireValue& value) {
    const platform::Result<QByteArray> bytes = CanonicalJson::write(value);
    EXPECT_TRUE(bytes.ok());
    return bytes.ok() ? bytes->toStdString() : std::string();
}

// Record can't be deduced from the text, so callers name it. It needs a static fromWire() that
// gives a platform::Result and a default constructor for the failing path.
template <typename Record>
Record read(const char* json) {
    const platform::Result<Record> record = Record::fromWire(wire(json));
    EXPECT_TRUE(record.ok()) << json << ": " << (record.ok() ? "" : record.error().message.toStdString());
    return record.ok() ? *record : Record{};
}

// One bare envelope object with every key a sound envelope is given here. It has no list around
// it, so a test that needs an EnvelopeList wraps it in {"envelopes":[...]} first.
const char* envelopeJson = R"({"v":1,"envelope_id":"e1","message_id":"m1","project_id":"p1",)"
                           R"("sender_device_id":"d1","recipient_device_id":"d2","kind":"conversation.message",)"
                           R"("expires_at":"2026-12-19T12:00:00Z","suite":"X25519","enc":"ZW5j","ciphertext":"Y3Q=",)"
                           R"("sig":"c2ln"})";

// HTTPAnswer takes the body first and the status second; the helper turns that round so that the
// calls below read status first.
HTTPAnswer answer(int status, const char* body) {
    return HTTPAnswer{QByteArray(body), status};
}

// Returns the record by value, since callers pass the temporary that check() returned and a
// pointer into it would not outlive the call.
ConnectAPIError apiErrorOf(const std::optional<ConnectClientError>& error) {
    EXPECT_TRUE(error.has_value());
    if (!error || error->apiError() == nullptr) {
        ADD_FAILURE() << "not an api error";
        return {};
    }
    // Reached only when the error exists and apiError() is not null, so both dereferences hold.
    return *error->apiError();
}

}  // namespace

// The "status" key in the body is not one the record knows: reading succeeds, httpStatus stays
// empty despite the 418, and the key is gone when the record is written back.
TEST(ConnectRecords, AnErrorBodyOfTheThreeRequiredKeysWritesBackThoseAlone) {
    const auto error = read<ConnectAPIError>(R"({"code":"nope","message":"No.","retryable":false,"status":418})");
    EXPECT_EQ(error.code, "nope");
    EXPECT_EQ(error.message, "No.");
    EXPECT_FALSE(error.retryable);
    EXPECT_EQ(error.correlationId, std::nullopt);
    EXPECT_EQ(error.details, std::nullopt);
    EXPECT_EQ(error.httpStatus, std::nullopt);
    EXPECT_EQ(written(error.toWire()), R"({"code":"nope","message":"No.","retryable":false})");

    // httpStatus belongs to the record in memory but not to its JSON. Setting 503 leaves the
    // written text unchanged, yet makes the record unequal to the one without a status.
    ConnectAPIError withStatus = error;
    withStatus.httpStatus = 503;
    EXPECT_EQ(written(withStatus.toWire()), R"({"code":"nope","message":"No.","retryable":false})");
    EXPECT_NE(withStatus, error);
}

// A null "details" reads as absent while {} reads as present and empty, so callers can tell the
// two apart. Inside the details a null is kept as a value of its own kind.
TEST(ConnectRecords, DetailsKeepEachJsonKindAndAWholeNumberStaysAnInteger) {
    EXPECT_EQ(read<ConnectAPIError>(R"({"code":"c","message":"m","retryable":true,"details":null})").details,
              std::nullopt);
    const auto empty = read<ConnectAPIError>(R"({"code":"c","message":"m","retryable":true,"details":{}})");
    ASSERT_TRUE(empty.details.has_value());
    EXPECT_TRUE(empty.details->empty());

    const auto full =
        read<ConnectAPIError>(R"({"code":"c","message":"m","retryable":true,"correlation_id":"corr-1",)"
                              R"("details":{"count":3,"name":"x","on":true,"list":[],"gone":null,"ratio":2.5}})");
    ASSERT_TRUE(full.details.has_value());
    const JSONValue::Object& details = *full.details;
    EXPECT_EQ(details.at(QStringLiteral("count")).kind(), JSONValue::Kind::number);
    EXPECT_EQ(details.at(QStringLiteral("name")).kind(), JSONValue::Kind::string);
    EXPECT_EQ(details.at(QStringLiteral("on")).kind(), JSONValue::Kind::boolean);
    EXPECT_EQ(details.at(QStringLiteral("list")).kind(), JSONValue::Kind::array);
    EXPECT_EQ(details.at(QStringLiteral("gone")).kind(), JSONValue::Kind::null);
    // The keys inside "details" are sorted as well: "gone" moves ahead of "list" and "name". The
    // count must come back as 3 and not as 3.0, while 2.5 keeps its fraction.
    EXPECT_EQ(written(full.toWire()), R"({"code":"c","correlation_id":"corr-1",)"
                                      R"("details":{"count":3,"gone":null,"list":[],"name":"x","on":true,"ratio":2.5},)"
                                      R"("message":"m","retryable":true})");
    // An optional key may be missing or null, but a value of the wrong kind, here an array in
    // place of an object, fails the whole record.
    EXPECT_FALSE(ConnectAPIError::fromWire(wire(R"({"code":"c","message":"m","retryable":true,"details":[]})")).ok());
}

TEST(ConnectRecords, RequiredKeysMissingNullOrOfTheWrongKindFailTheRecord) {
    // In turn: "code" is missing, "message" is null, "retryable" is a string, "retryable" is
    // missing. A null counts as missing for a required key.
    for (const char* json : {
             R"({"message":"m","retryable":true})",
             R"({"code":"c","message":null,"retryable":true})",
             R"({"code":"c","message":"m","retryable":"yes"})",
             R"({"code":"c","message":"m"})",
         }) {
        EXPECT_FALSE(ConnectAPIError::fromWire(wire(json)).ok()) << json;
    }
    // The other records keep the same rule: "capabilities" is missing here, then "projects" is
    // missing, and last "seq" is present but has a fraction.
    EXPECT_FALSE(MeResponse::fromWire(wire(R"({"user_id":"u","edition":"pro"})")).ok());
    EXPECT_FALSE(ProjectList::fromWire(wire(R"({"next_cursor":"n"})")).ok());
    EXPECT_FALSE(ProjectSnapshot::fromWire(wire(R"({"project_id":"p","seq":1.5,"tasks":[]})")).ok());
}

// The unknown key "extra" is ignored on reading, so a server may add keys without breaking this
// client; it does not survive writing.
TEST(ConnectRecords, OptionalKeysGivenAsNullReadAsAbsentAndAreLeftOutWhenWritten) {
    const auto me = read<MeResponse>(R"({"user_id":"u1","display_name":null,"edition":"Connected",)"
                                     R"("capabilities":["relay","tasks"],"onboarding_state":null,"extra":1})");
    EXPECT_EQ(me, (MeResponse{QStringLiteral("u1"),
                              std::nullopt,
                              QStringLiteral("Connected"),
                              {QStringLiteral("relay"), QStringLiteral("tasks")},
                              std::nullopt}));
    EXPECT_EQ(written(me.toWire()), R"({"capabilities":["relay","tasks"],"edition":"Connected","user_id":"u1"})");

    const auto device = read<DeviceInfo>(R"({"id":"d1","platform":"linux","name":null,"state":"active",)"
                                         R"("last_seen":"2026-12-19T10:00:00.123+01:00"})");
    EXPECT_EQ(device.name, std::nullopt);
    // The time is kept as the text that was received. Turning it into a date and back could lose
    // the milliseconds or the +01:00 offset, and the written record would differ.
    EXPECT_EQ(device.lastSeen, "2026-12-19T10:00:00.123+01:00");
    EXPECT_EQ(written(device.toWire()), R"({"id":"d1","last_seen":"2026-12-19T10:00:00.123+01:00",)"
                                        R"("platform":"linux","state":"active"})");

    const auto response = read<PostMessageResponse>(R"({"message_id":"m","state":"accepted","turn_id":null})");
    EXPECT_EQ(response.turnId, std::nullopt);
    EXPECT_EQ(written(response.toWire()), R"({"message_id":"m","state":"accepted"})");
}

// Being optional does not loosen the kind: a missing version reads as nullopt and 7 reads as 7,
// but 2.5 is refused and not rounded.
TEST(ConnectRecords, AProjectVersionMustBeAWholeNumber) {
    EXPECT_FALSE(ProjectSummary::fromWire(wire(R"({"id":"p","name":"P","version":2.5})")).ok());
    const auto unversioned = read<ProjectSummary>(R"({"id":"p","name":"P"})");
    EXPECT_EQ(unversioned.version, std::nullopt);
    EXPECT_EQ(unversioned.role, std::nullopt);
    EXPECT_EQ(read<ProjectSummary>(R"({"id":"p","name":"P","version":7,"role":"owner"})").version, 7);
}

TEST(ConnectRecords, AnEmptyProjectPageIsAPageAndOneUnsoundProjectFailsIt) {
    const auto page = read<ProjectList>(R"({"projects":[]})");
    EXPECT_TRUE(page.projects.isEmpty());
    EXPECT_EQ(page.nextCursor, std::nullopt);
    // The second project lacks "name". The page fails as a whole and does not come back with only
    // the first project, so a caller never takes a shortened list for a full one.
    EXPECT_FALSE(ProjectList::fromWire(wire(R"({"projects":[{"id":"a","name":"A"},{"id":"b"}]})")).ok());
}

TEST(ConnectRecords, ASnapshotReadsItsTasksByTheirOwnRulesAndOneBadStateFailsIt) {
    const char* task = R"({"id":"t1","project_id":"p1","title":"Do","state":"RUNNING","desired_state":"RUNNING",)"
                       R"("version":3,"profile":"default","acceptance":["done"]})";
    // The temporary string lives until the end of the full expression, which is long enough for
    // read() to parse the characters that c_str() points to.
    const auto snapshot =
        read<ProjectSnapshot>((std::string(R"({"project_id":"p1","seq":42,"tasks":[)") + task + "]}").c_str());
    EXPECT_EQ(snapshot.seq, 42);
    ASSERT_EQ(snapshot.tasks.size(), 1);
    EXPECT_EQ(snapshot.tasks[0].state, TaskState::running);
    // The first 24 characters end just after the key "seq", which is enough to show that
    // "project_id" is written first and "seq" second without repeating the whole task.
    EXPECT_EQ(written(snapshot.toWire()).substr(0, 24), R"({"project_id":"p1","seq")");

    // find() stops at the first "RUNNING", the value of "state"; "desired_state" comes later and
    // stays valid, so the bad state is the only reason to fail. The 9 is the length of the word
    // with its two quotes.
    std::string badState = task;
    badState.replace(badState.find("\"RUNNING\""), 9, "\"SLEEPING\"");
    EXPECT_FALSE(ProjectSnapshot::fromWire(
                     wire((std::string(R"({"project_id":"p1","seq":1,"tasks":[)") + badState + "]}").c_str()))
                     .ok());
}

// The envelopes are read once from JSON and then passed on inside the request. Without a revision
// its key is left out altogether and not written as null.
TEST(ConnectRecords, AMessagePostWritesItsKeysSortedAndCarriesTheEnvelopesUnopened) {
    const auto envelopes = read<EnvelopeList>((std::string(R"({"envelopes":[)") + envelopeJson + "]}").c_str());
    ASSERT_EQ(envelopes.envelopes.size(), 1);
    PostMessageRequest request{QStringLiteral("client-1"), {QStringLiteral("p1")}, std::nullopt, envelopes.envelopes};
    const std::string bare = written(request.toWire());
    EXPECT_EQ(bare.find("expected_revision"), std::string::npos);
    EXPECT_LT(bare.find("\"client_message_id\""), bare.find("\"envelopes\""));
    EXPECT_LT(bare.find("\"envelopes\""), bare.find("\"project_scope_ids\""));

    // With the revision set, its key must fall between the other two: "envelopes" sorts before
    // "expected_revision", which sorts before "project_scope_ids".
    request.expectedRevision = 9;
    const std::string revised = written(request.toWire());
    EXPECT_LT(revised.find("\"envelopes\""), revised.find("\"expected_revision\":9"));
    EXPECT_LT(revised.find("\"expected_revision\""), revised.find("\"project_scope_ids\""));
    // Reading the written text back must give an equal request, so no field is lost or changed on
    // the way, the envelopes included.
    EXPECT_EQ(read<PostMessageRequest>(revised.c_str()), request);

    EXPECT_FALSE(EnvelopeList::fromWire(wire(R"({"envelopes":[{"v":1}]})")).ok());
}

// The same text "x" as a transport error and as a decoding error is unequal, so the case counts as
// well as the payload. Two API errors that differ only in httpStatus, 500 against 502, are unequal
// too.
TEST(ConnectErrors, EqualityIsTheCaseAndItsPayload) {
    using E = ConnectClientError;
    EXPECT_EQ(E::transport(QStringLiteral("x")), E::transport(QStringLiteral("x")));
    EXPECT_NE(E::transport(QStringLiteral("x")), E::decoding(QStringLiteral("x")));
    EXPECT_EQ(E::unauthenticated(), E::unauthenticated());
    ConnectAPIError a{QStringLiteral("c"), QStringLiteral("m"), true, std::nullopt, std::nullopt, 500};
    ConnectAPIError b = a;
    b.httpStatus = 502;
    EXPECT_NE(E::api(a), E::api(b));
    EXPECT_EQ(E::api(a), E::api(a));
}

// A body that reads as a full record supplies the code, message and retryable flag, and the HTTP
// status is added from the answer. Any other body in these rows gives a made-up error.
TEST(ConnectCheck, StatusesAndBodiesBecomeExactlyOneError) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        std::optional<ConnectAPIError> expected;
    };
    // The error expected when the body is no usable record: status 502 gives the code "http_502"
    // and a fixed message. Each row states whether a retry makes sense; the 499 and 500 rows mark
    // where that changes from false to true.
    const auto fallback = [](int status, bool retryable) {
        return ConnectAPIError{QStringLiteral("http_%1").arg(status),
                               QStringLiteral("Unexpected response"),
                               retryable,
                               std::nullopt,
                               std::nullopt,
                               status};
    };
    // Its retryable flag is true although the fallback for a 404 says false, so the first row
    // shows that the server's flag wins. In the second row the flag is missing, and the readable
    // code and message are dropped with the rest.
    const char* record = R"({"code":"not_found","message":"No such project.","retryable":true})";
    const Case cases[] = {
        {"404 with a record", 404, record,
         ConnectAPIError{QStringLiteral("not_found"), QStringLiteral("No such project."), true, std::nullopt,
                         std::nullopt, 404}},
        {"404 without retryable", 404, R"({"code":"not_found","message":"No such project."})", fallback(404, false)},
        {"403 with a record", 403, R"({"code":"forbidden","message":"Ask the owner.","retryable":false})",
         ConnectAPIError{QStringLiteral("forbidden"), QStringLiteral("Ask the owner."), false, std::nullopt,
                         std::nullopt, 403}},
        {"500 empty", 500, "", fallback(500, true)},
        {"502 not JSON", 502, "<html>bad gateway</html>", fallback(502, true)},
        {"499 not JSON", 499, "oops", fallback(499, false)},
        {"302", 302, "", fallback(302, false)},
        {"503 JSON array", 503, "[]", fallback(503, true)},
        {"100", 100, "", fallback(100, false)},
    };
    for (const Case& each : cases) {
        // Names the row in every failure below it, including those recorded inside apiErrorOf().
        SCOPED_TRACE(each.name);
        EXPECT_EQ(apiErrorOf(ConnectClient::check(answer(each.status, each.body))), *each.expected);
    }
}

// A 401 becomes unauthenticated even when its body is a sound error record, and a 200 with that
// same body is no error: the status decides before the body is looked at. 299 is still a success,
// while 199 and 300 just outside the range are not.
TEST(ConnectCheck, A401IsUnauthenticatedWhateverItsBodyAndSuccessIsAnyTwoHundred) {
    EXPECT_EQ(ConnectClient::check(answer(401, R"({"code":"c","message":"m","retryable":false})")),
              ConnectClientError::unauthenticated());
    EXPECT_EQ(ConnectClient::check(answer(200, R"({"code":"c","message":"m","retryable":false})")), std::nullopt);
    EXPECT_EQ(ConnectClient::check(answer(204, "")), std::nullopt);
    EXPECT_EQ(ConnectClient::check(answer(299, "")), std::nullopt);
    EXPECT_NE(ConnectClient::check(answer(300, "")), std::nullopt);
    EXPECT_NE(ConnectClient::check(answer(199, "")), std::nullopt);
}
