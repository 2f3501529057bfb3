// The request sender of the account session against the fake platform
// server over real HTTP on 127.0.0.1: headers, bodies, the status rules,
// the one repeat after a rejected device token, and replies that never
// come.

#include "AccountFailures.h"
#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/SecretServiceDeviceKeyStore.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "fakes/platform/FakePlatformServer.h"
#include "support/Await.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

// Each test drives an AccountSession against a fake server of its own and then looks at the
// requests that server recorded. Answers are queued beforehand with reply(), replyText() or
// fault(), for one path where a path is given, and where none is queued the server answers by
// itself. Since requests are counted, a test that needs setup traffic clears the list before the
// part it measures.
class AccountSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start is reported once, here, and not as a row of failed requests.
        ASSERT_EQ(server.failure(), "");
        session = make(server.baseUrl());
        ASSERT_TRUE(session);
    }

    // Gives null when creation fails and records a non-fatal failure, since googletest's fatal
    // assertions cannot be used in a function that returns a value. The timeout is a parameter so
    // that a test can make a stalled request end soon.
    std::unique_ptr<AccountSession> make(const QUrl& base,
                                         std::chrono::milliseconds timeout = AccountSession::defaultTransferTimeout) {
        auto made = await(AccountSession::create(base, store, "macos", "Desk", timeout));
        EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error().errorDescription().toStdString());
        return made.ok() ? std::move(made).value() : nullptr;
    }

    // Signs in and enrols the session, then forgets the requests so far.
    void enrol() {
        // The sign-in comes first because enrolment is sent as the signed-in user.
        ASSERT_TRUE(await(session->devSignIn("ada", "Ada")).ok());
        const auto enrolled = await(session->enrollThisDevice());
        ASSERT_TRUE(enrolled.ok()) << enrolled.error().description().toStdString();
        server.clearRequests();
    }

    fakes::FakePlatformServer server;
    platform::MemoryKeyStore keychain;
    SecretServiceDeviceKeyStore store{keychain, "app.cuewell.tests.sender"};
    // Members are destroyed in reverse order, so the session goes before the store, the keychain
    // and the server it was made with. Keep it declared last.
    std::unique_ptr<AccountSession> session;
};

TEST_F(AccountSenderTest, AnEmptyReplyIsAnEmptyRecordAndNothingElse) {
    struct Case {
        QJsonValue body;  // null: no body at all
        bool emptyRecordReads;
        bool enrolmentResultReads;
    };
    // EmptyReply reads from a missing body, from {} and even from [1,2], as it takes nothing from
    // the reply. EnrollmentResult needs its keys, so only the last row satisfies both.
    const Case cases[] = {
        {QJsonValue::Null, true, false},
        {QJsonObject{}, true, false},
        {QJsonArray{1, 2}, true, false},
        {QJsonObject{{"device_id", "d"}, {"state", "trusted"}}, true, true},
    };
    for (const Case& each : cases) {
        const QByteArray shown = QJsonDocument::fromVariant(each.body.toVariant()).toJson(QJsonDocument::Compact);
        server.reply(200, each.body);
        const auto empty = await(session->send<EmptyReply>("POST", "/v1/anything", std::nullopt, AccountAuth::none));
        EXPECT_EQ(empty.ok(), each.emptyRecordReads) << shown.toStdString();
        // A queued reply answers one request, so the same body is queued again for the second
        // send.
        server.reply(200, each.body);
        const auto result =
            await(session->send<EnrollmentResult>("POST", "/v1/anything", std::nullopt, AccountAuth::none));
        EXPECT_EQ(result.ok(), each.enrolmentResultReads) << shown.toStdString();
        if (!result.ok()) {
            // A 200 whose body does not read is reported as a decoding error, which callers can
            // tell from a refusal by the server.
            EXPECT_NE(result.error().decodingError(), nullptr) << "a reading failure is not an account error";
        }
    }
}

TEST_F(AccountSenderTest, FailedStatusesCarryTheServersCodeAndMessage) {
    struct Case {
        int status;
        QJsonValue json;  // null: the text body instead
        QString text;
        AccountError expected;
        QString description;
    };
    // Code and message fall back separately: a 500 with only a message keeps "Database away" and
    // gets the code http_500. A body that does not read loses both, so with code 7 the message
    // "Conflict" is dropped as well and the result is http_409 with "Request failed".
    const Case cases[] = {
        {404,
         QJsonObject{{"code", "no_project"}, {"message", "No such project"}},
         {},
         AccountError::server(404, "no_project", "No such project"),
         "No such project (no_project)"},
        {500, QJsonValue::Null, "<html>down</html>", AccountError::server(500, "http_500", "Request failed"),
         "Request failed (http_500)"},
        {500,
         QJsonObject{{"message", "Database away"}},
         {},
         AccountError::server(500, "http_500", "Database away"),
         "Database away (http_500)"},
        {404,
         QJsonValue::Null,
         {},
         AccountError::server(404, "http_404", "Request failed"),
         "Request failed (http_404)"},
        {409,
         QJsonObject{{"code", 7}, {"message", "Conflict"}},
         {},
         AccountError::server(409, "http_409", "Request failed"),
         "Request failed (http_409)"},
    };
    for (const Case& each : cases) {
        // Rows without JSON send their text as the body. For the second 404 row that text is
        // empty, so it covers a failure with no body at all.
        if (each.json.isNull()) {
            server.replyText(each.status, each.text);
        } else {
            server.reply(each.status, each.json);
        }
        const auto answer = await(session->send<EmptyReply>("POST", "/v1/anything", std::nullopt, AccountAuth::none));
        ASSERT_FALSE(answer.ok());
        EXPECT_EQ(accountErrorOf(answer.error()), each.expected);
        EXPECT_EQ(answer.error().description(), each.description);
    }
}

TEST_F(AccountSenderTest, ARejectedDeviceTokenIsRenewedOnceAndTheRequestRepeated) {
    enrol();
    // A token is fetched before the list is cleared, so there is a known one to reject and the
    // single session request counted below can only be the renewal.
    ASSERT_TRUE(await(session->ensureDeviceToken()).ok());
    const QString firstToken = *session->deviceToken();
    server.clearRequests();
    // One 401 is queued for this path. The repeated request finds none left and gets the server's
    // ordinary answer.
    server.reply(401, QJsonObject{{"code", "expired"}}, "/v1/devices/enroll/start");

    const auto offer = await(session->startPairingOffer());
    ASSERT_TRUE(offer.ok()) << offer.error().description().toStdString();
    const auto starts = server.requests("/v1/devices/enroll/start");
    ASSERT_EQ(starts.size(), 2);
    // The key belongs to one HTTP request and not to the call, so the repeat after the renewal
    // carries a new one.
    EXPECT_NE(starts[0].header("Idempotency-Key"), starts[1].header("Idempotency-Key"));
    EXPECT_EQ(starts[0].header("Authorization"), "Bearer " + firstToken);
    EXPECT_EQ(starts[1].header("Authorization"), "Bearer " + *session->deviceToken());
    // The two header checks above would also hold if the token had stayed the same, so the change
    // is checked by itself.
    EXPECT_NE(*session->deviceToken(), firstToken);
    EXPECT_EQ(server.requests("/v1/devices/session").size(), 1);
}

TEST_F(AccountSenderTest, TwoRejectionsEndInTheServerErrorWithoutAThirdRequest) {
    enrol();
    server.reply(401, QJsonValue::Null, "/v1/devices/enroll/start");
    server.reply(401, QJsonValue::Null, "/v1/devices/enroll/start");
    const auto offer = await(session->startPairingOffer());
    ASSERT_FALSE(offer.ok());
    EXPECT_EQ(accountErrorOf(offer.error()), AccountError::server(401, "http_401", "Request failed"));
    EXPECT_EQ(server.requests("/v1/devices/enroll/start").size(), 2);
    // No token was fetched after enrol(), unlike in the test before. One session request gets the
    // first token and the other renews it after the first 401; the second 401 starts no further
    // renewal.
    EXPECT_EQ(server.requests("/v1/devices/session").size(), 2);
}

TEST_F(AccountSenderTest, AUserRequestRejectedFailsAtOnceAndKeepsTheUserToken) {
    ASSERT_TRUE(await(session->devSignIn("ada", "Ada")).ok());
    const std::optional<QString> token = session->userToken();
    server.clearRequests();
    server.reply(401, QJsonValue::Null, "/v1/devices/enroll/start");
    const auto enrolled = await(session->enrollThisDevice());
    ASSERT_FALSE(enrolled.ok());
    EXPECT_EQ(accountErrorOf(enrolled.error()).status(), 401);
    EXPECT_EQ(session->userToken(), token);
    // The one request is the rejected enrolment itself, so there was neither a repeat nor a call
    // for a new token. A user token is not renewed the way a device token is, and the 401 does not
    // sign the user out.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AccountSenderTest, NoUserTokenSendsNoAuthorization) {
    // A missing user token does not stop the request on this side. It goes out without the header,
    // and the 401 is the server's own answer.
    const auto me = await(session->send<EmptyReply>("GET", "/v1/me", std::nullopt, AccountAuth::user));
    ASSERT_FALSE(me.ok());
    EXPECT_EQ(accountErrorOf(me.error()).status(), 401);
    const auto sent = server.requests("/v1/me");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent[0].has("Authorization"));
    EXPECT_EQ(sent[0].header("Accept"), "application/json");
}

TEST_F(AccountSenderTest, AGetDropsTheBodyOfTheRecordForm) {
    ASSERT_TRUE(await(session->devSignIn("ada", "Ada")).ok());
    const WireValue body = WireValue::object({{"ignored", WireValue::string("yes")}});
    ASSERT_TRUE(await(session->call<EmptyReply>("GET", "/v1/me", body, AccountAuth::user)).ok());
    // The fake server has no good answer for this path, so the call fails. Only the request it
    // recorded matters: the same body that GET drops is sent by POST, along with its Content-Type.
    EXPECT_FALSE(await(session->call<EmptyReply>("POST", "/v1/echo-free", body, AccountAuth::none)).ok());
    const auto gets = server.requests("/v1/me");
    ASSERT_EQ(gets.size(), 1);
    EXPECT_EQ(gets[0].body, "");
    EXPECT_FALSE(gets[0].has("Content-Type"));
    const auto posts = server.requests("/v1/echo-free");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(posts[0].body, R"({"ignored":"yes"})");
    EXPECT_EQ(posts[0].header("Content-Type"), "application/json");
}

// The request heads that reach a bare listener, which answers each with an
// empty 200.
class HeadRecorder {
public:
    HeadRecorder() {
        // No port is given, so the system picks a free one, and url() reads it back from the
        // listener.
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A head may arrive in several reads, so the bytes gather until the blank line
                // that ends it. The buffer is shared by all connections, which works because the
                // test awaits each request before sending the next.
                pending += socket->readAll();
                if (pending.contains("\r\n\r\n")) {
                    heads.append(pending.left(pending.indexOf("\r\n\r\n")));
                    pending.clear();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
                }
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort())); }

    QTcpServer listener;
    QByteArray pending;
    QList<QByteArray> heads;
};

TEST_F(AccountSenderTest, EveryMethodButExactlyGetCarriesAnIdempotencyKey) {
    HeadRecorder recorder;
    const auto bare = make(recorder.url());
    ASSERT_TRUE(bare);
    // The recorded head is cut before its closing blank line, so the last header has no line end
    // after it; the pattern therefore also accepts the end of the text. The leading line break
    // keeps it from matching inside another header. The hex digits must be capitals.
    const QRegularExpression key(
        "\r\nIdempotency-Key: [0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}(\r\n|$)");
    // The method is compared by exact case: "get" is not GET to the sender, so it carries a key,
    // and it goes out in lower case as written.
    const std::pair<const char*, bool> methods[] = {{"GET", false}, {"get", true}, {"POST", true}, {"DELETE", true}};
    for (const auto& [method, carries] : methods) {
        // The recorder lives through the whole loop, so the heads are cleared to leave index 0 to
        // this method's request.
        recorder.heads.clear();
        ASSERT_TRUE(await(bare->send<EmptyReply>(method, "/v1/x", std::nullopt, AccountAuth::none)).ok()) << method;
        ASSERT_EQ(recorder.heads.size(), 1) << method;
        EXPECT_TRUE(recorder.heads[0].startsWith(QByteArray(method) + " /v1/x ")) << recorder.heads[0].toStdString();
        EXPECT_EQ(QString::fromLatin1(recorder.heads[0]).contains(key), carries) << recorder.heads[0].toStdString();
    }
}

TEST_F(AccountSenderTest, DatesWithAndWithoutAFractionReadAndADateAloneFails) {
    struct Case {
        QString text;
        std::optional<QDateTime> instant;
    };
    // The fraction is kept: .250 must come back as 250 milliseconds. A date without a time names
    // no instant and fails.
    const Case cases[] = {
        {"2025-03-01T12:00:00.250Z", QDateTime(QDate(2025, 3, 1), QTime(12, 0, 0, 250), Qt::UTC)},
        {"2025-03-01T12:00:00Z", QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC)},
        {"2025-03-01", std::nullopt},
    };
    for (const Case& each : cases) {
        server.reply(
            200, QJsonObject{{"challenge_id", "c"}, {"nonce", "AAAA"}, {"mode", "enroll"}, {"expires_at", each.text}});
        const auto read =
            await(session->send<EnrollmentChallenge>("POST", "/v1/anything", std::nullopt, AccountAuth::none));
        ASSERT_EQ(read.ok(), each.instant.has_value()) << each.text.toStdString();
        if (read.ok()) {
            EXPECT_EQ(read->expiresAt, *each.instant);
        } else {
            ASSERT_NE(read.error().decodingError(), nullptr);
            // The error quotes the text that did not read, so the faulty value shows up in the
            // message.
            EXPECT_EQ(read.error().decodingError()->description, "date " + each.text);
        }
    }
}

TEST_F(AccountSenderTest, ARedirectIsTheServersAnswerAndIsNeverFollowed) {
    // A 307 asks the client to repeat the same method and body elsewhere, so following it would
    // send the POST a second time. It is reported like any failed status, with the fallback code
    // and message.
    server.fault(QJsonObject{{"redirect", 307}});
    const auto answer = await(session->send<EmptyReply>("POST", "/v1/anything", QByteArray("{}"), AccountAuth::none));
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(accountErrorOf(answer.error()), AccountError::server(307, "http_307", "Request failed"));
    EXPECT_EQ(server.witnessHits(), 0);
}

TEST_F(AccountSenderTest, NoReplyIsTheUnreachableServer) {
    // Nothing listens at this address, so the connection is refused and no HTTP status exists. The
    // error is then a transport error that names the host without its port.
    const auto closed = make(fakes::FakePlatformServer::closedUrl());
    const auto unreachable = await(closed->send<EmptyReply>("GET", "/v1/me", std::nullopt, AccountAuth::none));
    ASSERT_FALSE(unreachable.ok());
    EXPECT_EQ(accountErrorOf(unreachable.error()), AccountError::transport("Can't reach the server (127.0.0.1)."));

    // Qt sends a request again on a new connection when the first one
    // closed before any answer, so every try is dropped.
    for (int drop = 0; drop < 4; ++drop) {
        // The faults are tied to their own path, so one that is not used up cannot meet the /v1/me
        // request further down.
        server.fault(QJsonObject{{"drop", true}, {"path", "/v1/dropped"}});
    }
    const auto dropped = await(session->send<EmptyReply>("GET", "/v1/dropped", std::nullopt, AccountAuth::none));
    ASSERT_FALSE(dropped.ok());
    EXPECT_EQ(accountErrorOf(dropped.error()).errorDescription(), "Can't reach the server (127.0.0.1).");

    // With 300 milliseconds as the transfer timeout, the stalled request ends quickly. A timeout
    // gives the same text as a refused or dropped connection, since in all three no answer came.
    const auto impatient = make(server.baseUrl(), std::chrono::milliseconds(300));
    server.fault(QJsonObject{{"stall", true}});
    const auto stalled = await(impatient->send<EmptyReply>("GET", "/v1/me", std::nullopt, AccountAuth::none));
    ASSERT_FALSE(stalled.ok());
    EXPECT_EQ(accountErrorOf(stalled.error()).errorDescription(), "Can't reach the server (127.0.0.1).");
}

TEST_F(AccountSenderTest, TheDeviceTokenOpensTheRelayChannel) {
    enrol();
    const auto token = await(session->ensureDeviceToken());
    ASSERT_TRUE(token.ok());
    QUrl channel = server.baseUrl();
    // A web socket is opened with a ws address, while the server gives its base address for plain
    // HTTP. Host and port stay the same.
    channel.setScheme("ws");
    channel.setPath("/v1/devices/channel");
    QNetworkRequest request(channel);
    request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    QWebSocket socket;
    socket.open(request);
    ASSERT_TRUE(testsupport::runUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    // The connected state already means that the handshake was accepted. The server's own count
    // shows that it took the token for this very device: one open channel under the session's
    // device id.
    EXPECT_EQ(server.control("GET", "/channels").value("open").toObject().value(*session->deviceId()).toInt(), 1);
    socket.close();
}

}  // namespace
