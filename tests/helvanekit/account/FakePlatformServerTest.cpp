// The fake platform server itself: it checks proofs over the product's own
// labels, answers scripted faults once, and keeps the relay channel shut to
// anyone without a device session.

#include "fakes/platform/FakePlatformServer.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/crypto/Ed25519.h"
#include "HelvaneKit/crypto/X25519.h"
#include "HelvaneKit/link/DomainLabels.h"
#include "support/EventLoop.h"
#include "support/TestNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Answer {
    int status = 0;
    QJsonObject json;
};

// Spins the event loop until the reply is finished. `reply` is declared after `network`, so it is
// destroyed first; the other way round, the network object could delete a reply that the pointer
// still owns. A reply without an HTTP status comes back as status 0, and a body that is not a JSON
// object as an empty `json`.
Answer post(const QUrl& url, const QJsonObject& body) {
    testsupport::TestNetwork network;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    std::unique_ptr<QNetworkReply> reply(network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    EXPECT_TRUE(testsupport::runUntil([&] { return reply->isFinished(); }));
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QJsonDocument::fromJson(reply->readAll()).object()};
}

// A join request for `code` whose proof is signed over `label`.
QJsonObject joinBody(const QString& code, const QByteArray& label) {
    const auto signing = Ed25519PrivateKey::generate();
    const auto hpke = X25519PrivateKey::generate();
    // The signed bytes for code-1 are the label, "code-1", a line break and the two raw public
    // keys, with no separator after the label. The body carries the same keys as Base64, so both
    // places must use the pairs made above.
    const QByteArray message = label + code.toUtf8() + '\n' + signing->publicKey() + hpke->publicKey();
    return {{"code", code},
            {"display_name", "Ada"},
            {"proof", Base64::encode(signing->sign(message))},
            {"keys", QJsonObject{{"platform", "macos"},
                                 {"name", "Desk"},
                                 {"signing_public_key", Base64::encode(signing->publicKey())},
                                 {"hpke_public_key", Base64::encode(hpke->publicKey())}}}};
}

class FakePlatformServerTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running at all.
    void SetUp() override { ASSERT_EQ(server.failure(), ""); }
    QUrl at(const QString& path) const { return server.baseUrl().resolved(QUrl(path)); }

    fakes::FakePlatformServer server;
};

TEST_F(FakePlatformServerTest, ChecksTheJoinProofOverTheProductsLabel) {
    server.addInviteCode("code-1", "project-1", "Home");
    const Answer joined = post(at("/v1/join"), joinBody("code-1", domainlabels::joinCode));
    EXPECT_EQ(joined.status, 200);
    // Text that is not a UUID parses to the null UUID, so this checks the form of the id too.
    EXPECT_FALSE(QUuid::fromString(joined.json.value("device_id").toString()).isNull());
    EXPECT_EQ(joined.json.value("project_alias").toString(), "Home");

    // The request is well formed and its signature genuine, but it is signed over another of the
    // product's labels.
    const Answer forged = post(at("/v1/join"), joinBody("code-1", domainlabels::deviceSession));
    EXPECT_EQ(forged.status, 401);
    EXPECT_EQ(forged.json.value("code").toString(), "bad_proof");
    EXPECT_EQ(server.state().value("devices").toArray().size(), 1);
}

TEST_F(FakePlatformServerTest, AScriptedFaultAnswersOnlyTheNextRequest) {
    server.reply(404, QJsonObject{{"code", "gone"}, {"message", "Gone"}});
    const QJsonObject body{{"subject", "s"}, {"name", "n"}};
    const Answer faulted = post(at("/dev/idp/token"), body);
    EXPECT_EQ(faulted.status, 404);
    EXPECT_EQ(faulted.json.value("code").toString(), "gone");
    const Answer next = post(at("/dev/idp/token"), body);
    EXPECT_EQ(next.status, 200);
    EXPECT_FALSE(next.json.value("access_token").toString().isEmpty());
    // The request that met the scripted fault is recorded as well.
    EXPECT_EQ(server.requests("/dev/idp/token").size(), 2);
}

TEST_F(FakePlatformServerTest, TheRelayChannelIsShutWithoutADeviceSession) {
    QWebSocket socket;
    bool refused = false;
    QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [&] { refused = true; });
    QUrl channel = at("/v1/devices/channel");
    channel.setScheme("ws");
    QNetworkRequest request(channel);
    // A bearer token is present, so the refusal turns on the token itself and not on a missing
    // header.
    request.setRawHeader("Authorization", "Bearer user-token-nobody");
    socket.open(request);
    // Waiting for either outcome lets an opened channel fail at the next check instead of using up
    // the time limit.
    ASSERT_TRUE(testsupport::runUntil([&] { return refused || socket.state() == QAbstractSocket::ConnectedState; }));
    EXPECT_TRUE(refused);
    EXPECT_EQ(server.requests("/v1/devices/channel").size(), 1);
}

}  // namespace
