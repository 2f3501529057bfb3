#include "HelvaneKit/connect/ConnectClient.h"
#include "ConnectTestValues.h"
#include "HelvaneKit/connect/ConnectBodies.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"
#include "InProcessConnect.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using testsupport::await;

namespace {

const char* meJson = R"({"user_id":"u1","edition":"Connected","capabilities":["relay"]})";

std::string pathOf(const HTTPRequest& request) {
    return request.url.path(QUrl::FullyEncoded).toStdString();
}

std::optional<std::string> headerOf(const HTTPRequest& request, const char* name) {
    const std::optional<QByteArray> value = request.header(QByteArray(name));
    return value ? std::optional<std::string>(value->toStdString()) : std::nullopt;
}

}  // namespace

TEST(ConnectClientRequests, EveryOperationGoesToItsPathWithItsMethod) {
    InProcessConnect connect(QUrl(QStringLiteral("https://connect.example.test/base/")));
    const ConnectClient& client = *connect.client;
    connect.transport->answer(200, meJson);
    connect.transport->answer(200, R"({"projects":[]})");
    connect.transport->answer(200, R"({"project_id":"p/1","seq":0,"tasks":[]})");
    connect.transport->answer(200, R"({"devices":[]})");
    connect.transport->answer(200, R"({"message_id":"m","state":"accepted"})");
    connect.transport->answer(200, R"({"envelope_id":"env-1","state":"queued"})");
    connect.transport->answer(200, R"({"envelopes":[]})");
    connect.transport->answer(204, "");
    EXPECT_TRUE(await(client.me()).ok());
    EXPECT_TRUE(await(client.projects(std::nullopt)).ok());
    EXPECT_TRUE(await(client.snapshot(QStringLiteral("p/1"))).ok());
    EXPECT_TRUE(await(client.devices()).ok());
    EXPECT_TRUE(await(client.postMessage(QStringLiteral("c1"), PostMessageRequest{}, QStringLiteral("k1"))).ok());
    EXPECT_TRUE(await(client.submitEnvelope(sampleEnvelope(), QStringLiteral("k2"))).ok());
    EXPECT_TRUE(await(client.pendingEnvelopes()).ok());
    EXPECT_TRUE(await(client.ackEnvelope(QStringLiteral("a/b"), QStringLiteral("k3"))).ok());

    const std::vector<std::pair<std::string, std::string>> expected{
        {"GET", "/base/v1/me"},
        {"GET", "/base/v1/projects"},
        {"GET", "/base/v1/projects/p%2F1/snapshot"},
        {"GET", "/base/v1/devices"},
        {"POST", "/base/v1/conversations/c1/messages"},
        {"POST", "/base/v1/relay/envelopes"},
        {"GET", "/base/v1/relay/envelopes"},
        {"POST", "/base/v1/relay/envelopes/a%2Fb/ack"},
    };
    ASSERT_EQ(connect.transport->sent.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const HTTPRequest& request = connect.transport->sent[qsizetype(i)];
        EXPECT_EQ(request.method.toStdString(), expected[i].first);
        EXPECT_EQ(pathOf(request), expected[i].second);
        EXPECT_EQ(request.url.host().toStdString(), "connect.example.test");
        EXPECT_EQ(request.timeout, std::chrono::seconds(60));
        EXPECT_EQ(headerOf(request, "Accept"), "application/json");
        EXPECT_EQ(headerOf(request, "Authorization"), "Bearer t0k3n");
        const bool get = expected[i].first == "GET";
        EXPECT_EQ(headerOf(request, "Idempotency-Key").has_value(), !get);
        EXPECT_EQ(headerOf(request, "Content-Type"),
                  get ? std::nullopt : std::optional<std::string>("application/json"));
        EXPECT_EQ(request.body.has_value(), !get);
    }
    EXPECT_EQ(headerOf(connect.transport->sent[4], "Idempotency-Key"), "k1");
    EXPECT_EQ(connect.transport->sent[7].body, QByteArray("{}"));
    EXPECT_EQ(connect.tokens->asked, 8);
}

TEST(ConnectClientRequests, TheCursorIsSentOnlyWhenGivenAndAnEmptyOneStaysEmpty) {
    InProcessConnect connect;
    connect.transport->answer(200, R"({"projects":[]})");
    connect.transport->answer(200, R"({"projects":[]})");
    connect.transport->answer(200, R"({"projects":[]})");
    (void)await(connect.client->projects(std::nullopt));
    (void)await(connect.client->projects(QString()));
    (void)await(connect.client->projects(QStringLiteral("a b&c=d+e/é")));
    const QList<HTTPRequest>& sent = connect.transport->sent;
    ASSERT_EQ(sent.size(), 3);
    EXPECT_FALSE(sent[0].url.hasQuery());
    EXPECT_EQ(sent[0].url.toString(QUrl::FullyEncoded).toStdString(), "https://connect.example.test/v1/projects");
    EXPECT_EQ(sent[1].url.query(QUrl::FullyEncoded).toStdString(), "cursor=");
    EXPECT_EQ(sent[2].url.query(QUrl::FullyEncoded).toStdString(), "cursor=a%20b%26c%3Dd%2Be%2F%C3%A9");
}

TEST(ConnectClientRequests, AQueryGoesOutInAscendingOrderOfNames) {
    const ConnectClient::Query query{{QStringLiteral("zeta"), QStringLiteral("1")},
                                     {QStringLiteral("alpha"), QStringLiteral("2")},
                                     {QStringLiteral("Mid"), QStringLiteral("3")}};
    const auto request =
        ConnectClient::makeRequest(QUrl(QStringLiteral("https://h.test")), QStringLiteral("GET"),
                                   QStringLiteral("/v1/x"), query, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(request.ok());
    EXPECT_EQ(request->url.query(QUrl::FullyEncoded).toStdString(), "Mid=3&alpha=2&zeta=1");
    EXPECT_EQ(headerOf(*request, "Authorization"), std::nullopt);
}

TEST(ConnectClientRequests, NoTokenSendsNoAuthorizationAndAnEmptyOneSendsBearerAlone) {
    InProcessConnect none(QUrl(QStringLiteral("https://h.test")), std::nullopt);
    none.transport->answer(200, meJson);
    EXPECT_TRUE(await(none.client->me()).ok());
    EXPECT_EQ(headerOf(none.transport->sent[0], "Authorization"), std::nullopt);

    InProcessConnect empty(QUrl(QStringLiteral("https://h.test")), QString());
    empty.transport->answer(200, meJson);
    EXPECT_TRUE(await(empty.client->me()).ok());
    EXPECT_EQ(headerOf(empty.transport->sent[0], "Authorization"), "Bearer ");
}

TEST(ConnectClientRequests, AMutationWithoutAKeyIsRefusedBeforeTheTransportButAfterTheToken) {
    InProcessConnect connect;
    const auto posted = await(connect.client->postMessage(QStringLiteral("c1"), PostMessageRequest{}, QString()));
    EXPECT_EQ(clientErrorOf(posted),
              ConnectClientError::transport(QStringLiteral("mutation requires Idempotency-Key")));
    const auto acked = await(connect.client->ackEnvelope(QStringLiteral("e1"), QString()));
    EXPECT_EQ(clientErrorOf(acked), ConnectClientError::transport(QStringLiteral("mutation requires Idempotency-Key")));
    EXPECT_TRUE(connect.transport->sent.isEmpty());
    EXPECT_EQ(connect.tokens->asked, 2);
}

TEST(ConnectClientRequests, AnAddressThatWouldCarryTheTokenInClearTextIsRefusedBeforeAnything) {
    struct Case {
        const char* address;
        bool sent;
    };
    const Case cases[] = {
        {"http://connect.example.test", false},
        {"http://localhost:8080", false},
        {"ftp://h.test", false},
        {"http://10.0.0.1", false},
        {"http://127.0.0.1:9000", true},
        {"http://[::1]:9000", true},
        {"http://127.8.9.10", true},
        {"https://connect.example.test", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.address);
        InProcessConnect connect{QUrl(QString::fromUtf8(each.address))};
        connect.transport->answer(200, meJson);
        const auto me = await(connect.client->me());
        EXPECT_EQ(me.ok(), each.sent);
        EXPECT_EQ(connect.transport->sent.size(), each.sent ? 1 : 0);
        EXPECT_EQ(connect.tokens->asked, each.sent ? 1 : 0);
        if (!each.sent) {
            EXPECT_EQ(clientErrorOf(me), ConnectClientError::transport(QStringLiteral("insecure server address")));
        }
    }
}

TEST(ConnectClientRequests, ABaseAddressThatIsNoAddressIsABadURL) {
    InProcessConnect connect{QUrl(QStringLiteral("relative/path"))};
    EXPECT_EQ(clientErrorOf(await(connect.client->me())), ConnectClientError::transport(QStringLiteral("bad URL")));
    EXPECT_TRUE(connect.transport->sent.isEmpty());
}

TEST(ConnectClientRequests, FailuresOfTheTokenProviderAndTheNetworkArePassedOnUnchanged) {
    InProcessConnect tokenless;
    tokenless.tokens->failure = platform::fail(QStringLiteral("keyring locked"));
    const auto me = await(tokenless.client->me());
    ASSERT_FALSE(me.ok());
    EXPECT_EQ(me.error(), ConnectFailure(platform::fail(QStringLiteral("keyring locked"))));
    EXPECT_TRUE(tokenless.transport->sent.isEmpty());

    InProcessConnect offline;
    offline.transport->failure = ConnectFailure(platform::fail(QStringLiteral("Connection refused")));
    const auto projects = await(offline.client->projects(std::nullopt));
    ASSERT_FALSE(projects.ok());
    EXPECT_EQ(projects.error(), ConnectFailure(platform::fail(QStringLiteral("Connection refused"))));
}

TEST(ConnectClientAnswers, A204AcknowledgesButFailsEveryRead) {
    InProcessConnect connect;
    for (int i = 0; i < 4; ++i) {
        connect.transport->answer(204, "");
    }
    EXPECT_TRUE(await(connect.client->ackEnvelope(QStringLiteral("e1"), QStringLiteral("k"))).ok());
    EXPECT_EQ(clientErrorOf(await(connect.client->me())), ConnectClientError::decoding(QStringLiteral("MeResponse")));
    EXPECT_EQ(clientErrorOf(await(connect.client->devices())), ConnectClientError::decoding(QStringLiteral("R")));
    EXPECT_EQ(clientErrorOf(await(connect.client->postMessage(QStringLiteral("c"), {}, QStringLiteral("k")))),
              ConnectClientError::decoding(QStringLiteral("PostMessageResponse")));
}

TEST(ConnectClientAnswers, AnswersThatDoNotReadNameTheirType) {
    InProcessConnect connect;
    connect.transport->answer(200, R"({"project_id":"p","seq":1})");
    connect.transport->answer(200, R"({"devices":null})");
    connect.transport->answer(200, "not json");
    connect.transport->answer(200, R"({"envelope_id":"e"})");
    connect.transport->answer(200, R"({"projects":{}})");
    EXPECT_EQ(clientErrorOf(await(connect.client->snapshot(QStringLiteral("p")))),
              ConnectClientError::decoding(QStringLiteral("ProjectSnapshot")));
    EXPECT_EQ(clientErrorOf(await(connect.client->devices())), ConnectClientError::decoding(QStringLiteral("R")));
    EXPECT_EQ(clientErrorOf(await(connect.client->pendingEnvelopes())),
              ConnectClientError::decoding(QStringLiteral("EnvelopeList")));
    EXPECT_EQ(clientErrorOf(await(connect.client->submitEnvelope(sampleEnvelope(), QStringLiteral("k")))),
              ConnectClientError::decoding(QStringLiteral("EnvelopeSubmitResponse")));
    EXPECT_EQ(clientErrorOf(await(connect.client->projects(std::nullopt))),
              ConnectClientError::decoding(QStringLiteral("ProjectList")));
}

TEST(ConnectClientAnswers, ErrorStatusesBecomeTheirErrorsBeforeAnyBodyIsRead) {
    InProcessConnect connect;
    connect.transport->answer(401, R"({"code":"expired","message":"Expired.","retryable":false})");
    connect.transport->answer(403, R"({"code":"forbidden","message":"Ask the owner.","retryable":false})");
    connect.transport->answer(307, "");
    connect.transport->answer(500, "");
    EXPECT_EQ(clientErrorOf(await(connect.client->me())), ConnectClientError::unauthenticated());
    const ConnectClientError forbidden = clientErrorOf(await(connect.client->devices()));
    ASSERT_NE(forbidden.apiError(), nullptr);
    EXPECT_EQ(forbidden.apiError()->code, "forbidden");
    EXPECT_EQ(forbidden.apiError()->httpStatus, 403);
    const ConnectClientError moved = clientErrorOf(await(connect.client->me()));
    ASSERT_NE(moved.apiError(), nullptr);
    EXPECT_EQ(moved.apiError()->code, "http_307");
    const ConnectClientError failedAck =
        clientErrorOf(await(connect.client->ackEnvelope(QStringLiteral("e"), QStringLiteral("k"))));
    ASSERT_NE(failedAck.apiError(), nullptr);
    EXPECT_EQ(failedAck.apiError()->code, "http_500");
    EXPECT_TRUE(failedAck.apiError()->retryable);
}

TEST(ConnectClientAnswers, AnAcknowledgementTakesAnyBodyOfASuccess) {
    InProcessConnect connect;
    for (const char* body : {"{}", "[]", "null", "7", "", "not json"}) {
        connect.transport->answer(200, body);
        EXPECT_TRUE(await(connect.client->ackEnvelope(QStringLiteral("e"), QStringLiteral("k"))).ok()) << body;
    }
}

TEST(ConnectClientAnswers, TheEmptyRecordReadsFromAnyJsonButNotFromNothing) {
    for (const char* body : {"{}", "[]", "null", "12.5", "\"text\"", "true"}) {
        EXPECT_TRUE(HelvaneJSON::decoder().decode<EmptyBody>(QByteArray(body)).ok()) << body;
    }
    EXPECT_FALSE(HelvaneJSON::decoder().decode<EmptyBody>(QByteArray()).ok());
    EXPECT_FALSE(HelvaneJSON::decoder().decode<EmptyBody>(QByteArray("{")).ok());
}

TEST(ConnectClientAnswers, ARecordIsReadWithItsFieldsAndTheDeviceWrapperIsDropped) {
    InProcessConnect connect;
    connect.transport->answer(200, meJson);
    connect.transport->answer(
        200, R"({"devices":[{"id":"d1","platform":"linux","state":"active"},{"id":"d2","platform":"ios",)"
             R"("state":"revoked","name":"Phone"}]})");
    const auto me = await(connect.client->me());
    ASSERT_TRUE(me.ok());
    EXPECT_EQ(me->userId, "u1");
    EXPECT_EQ(me->capabilities, QStringList{QStringLiteral("relay")});
    const auto devices = await(connect.client->devices());
    ASSERT_TRUE(devices.ok());
    ASSERT_EQ(devices->size(), 2);
    EXPECT_EQ((*devices)[1].name, "Phone");
}

TEST(ConnectClientAnswers, APostedMessageIsWrittenWithSortedKeys) {
    InProcessConnect connect;
    connect.transport->answer(200, R"({"message_id":"m","state":"accepted","event_seq":4})");
    PostMessageRequest message{QStringLiteral("client-1"), {QStringLiteral("p1")}, 3, {sampleEnvelope()}};
    const auto posted = await(connect.client->postMessage(QStringLiteral("conv"), message, QStringLiteral("k")));
    ASSERT_TRUE(posted.ok());
    EXPECT_EQ(posted->eventSeq, 4);
    const std::string body = connect.transport->sent[0].body->toStdString();
    EXPECT_EQ(body.rfind(R"({"client_message_id":"client-1","envelopes":[{"ciphertext":"Y3Q=",)", 0), 0u) << body;
    EXPECT_NE(body.find(R"(],"expected_revision":3,"project_scope_ids":["p1"]})"), std::string::npos) << body;
}
