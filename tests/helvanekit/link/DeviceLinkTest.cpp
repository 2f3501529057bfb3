// The device link between two sessions of one account against the fake
// platform server: a desktop enrolled as "macos" and a phone paired from it
// as "ios", each holding the other's pin. Direct messages go both ways over
// the relay socket and by polling; envelopes that must not open are refused
// and remembered, and one that comes twice is handled once.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/DirectMessageStream.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/CommandStop.h"
#include "HelvaneKit/link/EnvelopeCrypto.h"
#include "HelvaneKit/link/LinkedPeers.h"
#include "HelvaneKit/link/PrompterAnswerChunk.h"
#include "HelvaneKit/text/InternetDate.h"
#include "fakes/platform/FakePlatformServer.h"
#include "helvanekit/account/AccountDevice.h"
#include "helvanekit/link/DeskOfTheAccount.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using testsupport::await;

namespace {

CommandStop stopBody(const QString& id) {
    return CommandStop{id, QDateTime::currentDateTimeUtc()};
}

PrompterAnswerChunk answerBody(const QString& text) {
    PrompterAnswerChunk chunk;
    chunk.askId = "ask-1";
    chunk.text = text;
    chunk.done = true;
    return chunk;
}

QString reasonOf(const DirectOpenResult& result) {
    if (const auto* rejected = std::get_if<DirectOpenResult::Rejected>(&result.outcome)) {
        return rejected->reason;
    }
    return std::holds_alternative<DirectMessage>(result.outcome) ? "opened" : "retry later";
}

class DeviceLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(server.failure(), "");
        DeskOfTheAccount account(server);
        desk = std::move(account.device);
        userId = account.userId;
        phone = std::make_unique<AccountDevice>(server.baseUrl(), "Ada's phone", "ios");
        const auto offer = await(desk->session->startPairingOffer());
        ASSERT_TRUE(offer.ok());
        ASSERT_TRUE(await(phone->session->complete(*offer, std::nullopt, true)).ok());
        ASSERT_TRUE(await(desk->session->confirmPairing(offer->challengeId)).ok());
        ASSERT_TRUE(await(phone->session->ensureDeviceToken()).ok());
        deskId = *desk->session->deviceId();
        phoneId = *phone->session->deviceId();
    }
    void TearDown() override {
        EXPECT_TRUE(testsupport::runUntil([&] {
            return desk->session->acknowledgementsRunning() == 0 && phone->session->acknowledgementsRunning() == 0;
        }));
    }

    // Each side pins the other, as pairing leaves them.
    void pinBoth() {
        pin(*desk, {pinOf(*phone, "Ada's phone")});
        pin(*phone, {pinOf(*desk, "Mac")});
    }
    // A sealed envelope from the phone as it would send it, changed by `change`.
    RelayEnvelope phoneEnvelope(const QString& kind, const std::function<void(EnvelopeCrypto::Header&)>& change = {}) {
        EnvelopeCrypto::Header header{QUuid::createUuid().toString(QUuid::WithoutBraces),
                                      QUuid::createUuid().toString(QUuid::WithoutBraces),
                                      "personal-" + userId,
                                      phoneId,
                                      deskId,
                                      kind,
                                      QDateTime::currentDateTimeUtc().addSecs(600)};
        if (change) {
            change(header);
        }
        const auto sealed =
            EnvelopeCrypto::seal(header, desk->session->keys().hpke().publicKey(), phone->session->keys().signing(),
                                 DirectCoding::encodeBody(stopBody("c1")), QDateTime::currentDateTimeUtc());
        EXPECT_TRUE(sealed.ok());
        return *sealed;
    }
    QStringList acknowledged(const QString& via) {
        QStringList ids;
        for (const QJsonValue& ack : server.control("GET", "/relay/acks").value("acks").toArray()) {
            if (ack["via"].toString() == via) {
                ids.append(ack["envelope_id"].toString());
            }
        }
        return ids;
    }
    void pushToDesk(const QJsonObject& envelope) {
        server.control("POST", "/relay/pending", QJsonObject{{"device_id", deskId}, {"envelope", envelope}});
    }
    void pushToDesk(const RelayEnvelope& envelope) {
        pushToDesk(QJsonDocument::fromJson(CanonicalJson::write(envelope.toWire()).value()).object());
    }
    QJsonObject lastSent() { return server.requests("/v1/relay/direct").last().json()["envelope"].toObject(); }
    QDateTime sentExpiry() {
        const auto posts = server.requests("/v1/relay/direct");
        EXPECT_FALSE(posts.isEmpty());
        return InternetDate::parse(lastSent()["expires_at"].toString()).value_or(QDateTime());
    }

    fakes::FakePlatformServer server;
    std::unique_ptr<AccountDevice> desk;
    std::unique_ptr<AccountDevice> phone;
    QString userId;
    QString deskId;
    QString phoneId;
};

TEST_F(DeviceLinkTest, MessagesGoBothWaysByPolling) {
    pinBoth();
    const auto sent = await(phone->session->sendDirect(stopBody("c1"), deskId, 60));
    ASSERT_TRUE(sent.ok()) << sent.error().description().toStdString();
    const auto atDesk = await(desk->session->pollDirect());
    ASSERT_TRUE(atDesk.ok());
    ASSERT_EQ(atDesk->size(), 1u);
    EXPECT_EQ((*atDesk)[0].messageId, *sent);
    EXPECT_EQ((*atDesk)[0].sender.id, phoneId);
    EXPECT_EQ((*atDesk)[0].decode<CommandStop>()->commandId, "c1");
    EXPECT_TRUE(desk->session->linkState().seen.contains((*atDesk)[0].envelopeId));

    ASSERT_TRUE(await(desk->session->sendDirect(answerBody("Hello"), phoneId, 60)).ok());
    const auto atPhone = await(phone->session->pollDirect());
    ASSERT_TRUE(atPhone.ok());
    ASSERT_EQ(atPhone->size(), 1u);
    EXPECT_EQ((*atPhone)[0].decode<PrompterAnswerChunk>()->text, "Hello");
    EXPECT_EQ((*atPhone)[0].sender.id, deskId);
    EXPECT_TRUE(testsupport::runUntil([&] { return acknowledged("rest").size() == 2; }));
    EXPECT_TRUE(await(phone->session->pollDirect())->empty());
}

// One envelope delivered by the socket and again by a poll reaches the
// subscribers once; the second delivery is only acknowledged.
TEST_F(DeviceLinkTest, AnEnvelopeDeliveredTwiceIsHandledOnce) {
    pinBoth();
    auto messages = desk->session->directMessages();
    auto opened = await(desk->session->replyStream());
    ASSERT_TRUE(opened.ok());
    std::unique_ptr<ReplyStream> channel = std::move(opened).value();
    const auto sent = await(phone->session->sendDirect(stopBody("twice"), deskId, 60));
    ASSERT_TRUE(sent.ok());
    ASSERT_TRUE(testsupport::runUntil([&] { return messages->waiting() == 1; }));
    const auto first = await(messages->next());
    EXPECT_EQ(first->messageId, *sent);
    ASSERT_TRUE(testsupport::runUntil([&] { return acknowledged("channel").size() == 1; }));
    channel.reset();

    pushToDesk(lastSent());
    server.clearRequests();
    const auto polled = await(desk->session->pollDirect());
    ASSERT_TRUE(polled.ok());
    EXPECT_TRUE(polled->empty());
    EXPECT_TRUE(testsupport::runUntil([&] { return acknowledged("rest").size() == 1; }));
    EXPECT_EQ(acknowledged("rest"), QStringList{first->envelopeId});
    EXPECT_EQ(messages->waiting(), 0u);
    // Nothing was looked up for the second delivery.
    EXPECT_TRUE(server.requests("/v1/devices").isEmpty());
}

TEST_F(DeviceLinkTest, EnvelopesThatMustNotOpenAreRefusedWithTheirReason) {
    pinBoth();
    struct Case {
        const char* name;
        RelayEnvelope envelope;
        QString reason;
    };
    const auto forgedSignature = [&] {
        RelayEnvelope envelope = phoneEnvelope("command.stop");
        envelope.ciphertext = Base64::encode(QByteArray(Base64::decode(envelope.ciphertext)->size(), 'x'));
        return envelope;
    };
    const std::vector<Case> cases = {
        {"not a device-to-device kind", phoneEnvelope("conversation.reply"), "not a device-to-device kind"},
        {"another recipient", phoneEnvelope("command.stop", [](auto& h) { h.recipientDeviceId = "device-x"; }),
         "addressed to another device"},
        {"wrong sender platform", phoneEnvelope("prompter.answer"), "prompter.answer from a ios device"},
        {"tampered", forgedSignature(), "badSignature"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reasonOf(await(desk->session->openDirect(c.envelope))), c.reason) << c.name;
    }
    EXPECT_EQ(reasonOf(await(desk->session->openDirect(phoneEnvelope("command.stop")))), "opened");

    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc().addSecs(601));
    EXPECT_EQ(reasonOf(await(desk->session->openDirect(phoneEnvelope("command.stop")))), "expired");
}

TEST_F(DeviceLinkTest, AnUnpinnedSenderIsNotHeard) {
    pin(*phone, {pinOf(*desk, "Mac")});
    EXPECT_EQ(reasonOf(await(desk->session->openDirect(phoneEnvelope("command.stop")))), LinkedPeers::notPairedText());
}

TEST_F(DeviceLinkTest, ASigningKeyThatDiffersFromThePinMakesNoPeer) {
    AccountDevice other(server.baseUrl(), "Other", "ios");
    PinnedPeer wrongKey = pinOf(*phone, "Ada's phone");
    wrongKey.signingPublicKey = Base64::encode(other.session->keys().signing().publicKey());
    pin(*desk, {wrongKey});
    pin(*phone, {pinOf(*desk, "Mac")});
    EXPECT_EQ(reasonOf(await(desk->session->openDirect(phoneEnvelope("command.stop")))), LinkedPeers::notPairedText());
    const auto sent = await(desk->session->sendDirect(answerBody("x"), phoneId, 60));
    ASSERT_FALSE(sent.ok());
    EXPECT_EQ(sent.error().description(), "That device isn't a trusted device of this account.");
}

TEST_F(DeviceLinkTest, ASenderNoLongerTrustedIsNotHeard) {
    pinBoth();
    const RelayEnvelope envelope = phoneEnvelope("command.stop");
    // Revoked by the phone itself, so the desk keeps its pin.
    ASSERT_TRUE(await(phone->session->revokeDevice(phoneId)).ok());
    EXPECT_EQ(reasonOf(await(desk->session->openDirect(envelope))), LinkedPeers::notPairedText());
}

TEST_F(DeviceLinkTest, TheServersKeyAgreementKeyIsNeverUsedToSeal) {
    pinBoth();
    server.control("POST", "/devices/listed-keys",
                   QJsonObject{{"device_id", deskId}, {"hpke_public_key", Base64::encode(QByteArray(32, 'k'))}});
    const auto peers = await(phone->session->linkedPeers(true));
    ASSERT_EQ(peers->size(), 1u);
    EXPECT_EQ((*peers)[0].hpkePublicKey, Base64::encode(desk->session->keys().hpke().publicKey()));
    ASSERT_TRUE(await(phone->session->sendDirect(stopBody("pinned"), deskId, 60)).ok());
    const auto polled = await(desk->session->pollDirect());
    ASSERT_EQ(polled->size(), 1u);
    EXPECT_EQ((*polled)[0].decode<CommandStop>()->commandId, "pinned");
}

TEST_F(DeviceLinkTest, SeenAndAcknowledgementRules) {
    pinBoth();
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    // No subscriber: left on the server, nothing remembered.
    const RelayEnvelope envelope = phoneEnvelope("command.stop");
    EXPECT_FALSE(await(desk->session->routeDirect(envelope)));
    EXPECT_TRUE(desk->session->linkState().seen.isEmpty());

    auto messages = desk->session->directMessages();
    const RelayEnvelope refused = phoneEnvelope("command.stop", [](auto& h) { h.recipientDeviceId = "device-x"; });
    EXPECT_TRUE(await(desk->session->routeDirect(refused)));
    EXPECT_EQ(desk->session->linkState().seen.value(refused.envelopeId), clock.now().addSecs(3600));
    EXPECT_TRUE(await(desk->session->routeDirect(envelope)));
    EXPECT_EQ(messages->waiting(), 1u);

    // Seen: true at once, without a request, even past its time.
    clock.advance(std::chrono::hours(2));
    server.clearRequests();
    EXPECT_TRUE(await(desk->session->routeDirect(envelope)));
    EXPECT_TRUE(await(desk->session->routeDirect(refused)));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(messages->waiting(), 1u);

    // A stream that ends takes its subscriber off a moment later.
    messages.reset();
    EXPECT_TRUE(testsupport::runUntil([&] { return desk->session->linkState().subscribers.isEmpty(); }));
}

// A poll acknowledges what it refused and remembers it for an hour; what
// it has seen it acknowledges again without opening; other kinds it leaves.
TEST_F(DeviceLinkTest, APollAcknowledgesWhatItRefusedOrHadSeen) {
    pinBoth();
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    const RelayEnvelope refused = phoneEnvelope("command.stop", [](auto& h) { h.recipientDeviceId = "device-x"; });
    pushToDesk(refused);
    EXPECT_TRUE(await(desk->session->pollDirect())->empty());
    EXPECT_TRUE(testsupport::runUntil([&] { return acknowledged("rest") == QStringList{refused.envelopeId}; }));
    EXPECT_EQ(desk->session->linkState().seen.value(refused.envelopeId), clock.now().addSecs(3600));

    pushToDesk(refused);
    server.clearRequests();
    EXPECT_TRUE(await(desk->session->pollDirect())->empty());
    EXPECT_TRUE(testsupport::runUntil([&] { return acknowledged("rest").size() == 2; }));
    EXPECT_TRUE(server.requests("/v1/devices").isEmpty());
}

TEST_F(DeviceLinkTest, LifetimesAreHeldBetweenThirtySecondsAndAnHour) {
    pinBoth();
    testsupport::FakeClock clock;
    clock.setNow(QDateTime(QDate(2026, 12, 19), QTime(12, 0), Qt::UTC));
    for (const auto& [asked, given] : std::vector<std::pair<double, int>>{{0, 30}, {600, 600}, {86400, 3600}}) {
        ASSERT_TRUE(await(desk->session->sendDirect(answerBody("x"), phoneId, asked)).ok());
        EXPECT_EQ(sentExpiry(), clock.now().addSecs(given)) << asked;
    }
}

TEST_F(DeviceLinkTest, AKindGoesOnlyToItsPlatform) {
    pinBoth();
    server.clearRequests();
    const auto toPhone = await(desk->session->sendDirect(stopBody("c"), phoneId, 60));
    ASSERT_FALSE(toPhone.ok());
    EXPECT_EQ(toPhone.error().description(), "command.stop goes to the macos app only.");
    const auto toDesk = await(phone->session->sendDirect(answerBody("x"), deskId, 60));
    ASSERT_FALSE(toDesk.ok());
    EXPECT_EQ(toDesk.error().description(), "prompter.answer goes to the ios app only.");
    EXPECT_TRUE(server.requests("/v1/relay/direct").isEmpty());
}

TEST_F(DeviceLinkTest, SendingToItselfFailsAfterOneRefresh) {
    pin(*desk, {pinOf(*phone, "Ada's phone"), pinOf(*desk, "Mac")});
    server.clearRequests();
    const auto sent = await(desk->session->sendDirect(answerBody("x"), deskId, 60));
    ASSERT_FALSE(sent.ok());
    ASSERT_NE(sent.error().linkError(), nullptr);
    EXPECT_EQ(server.requests("/v1/devices").size(), 2);
    EXPECT_TRUE(server.requests("/v1/relay/direct").isEmpty());
}

// A device pinned here but not yet trusted when the list was kept: a send
// to it misses the kept list, asks once more, and goes.
TEST_F(DeviceLinkTest, ARecipientTrustedSinceTheListWasKeptIsFoundByTheOneRefresh) {
    AccountDevice second(server.baseUrl(), "Second phone", "ios");
    const auto offer = await(desk->session->startPairingOffer());
    ASSERT_TRUE(offer.ok());
    ASSERT_TRUE(await(second.session->complete(*offer, std::nullopt, true)).ok());
    pin(*desk, {pinOf(*phone, "Ada's phone"), pinOf(second, "Second phone")});
    ASSERT_EQ(await(desk->session->linkedPeers(false))->size(), 1u);
    ASSERT_TRUE(await(desk->session->confirmPairing(offer->challengeId)).ok());

    server.clearRequests();
    const auto sent = await(desk->session->sendDirect(answerBody("x"), *second.session->deviceId(), 60));
    ASSERT_TRUE(sent.ok()) << sent.error().description().toStdString();
    EXPECT_EQ(server.requests("/v1/devices").size(), 1);
    EXPECT_EQ(server.requests("/v1/relay/direct").size(), 1);
    EXPECT_EQ(lastSent()["recipient_device_id"].toString(), *second.session->deviceId());
}

// A second desktop of the account may send the desktop a kind only a phone
// sends: it goes out, and is refused here with the sender's platform.
TEST_F(DeviceLinkTest, AKindFromTheWrongPlatformIsRefusedAfterARealSend) {
    AccountDevice other(server.baseUrl(), "Other desk");
    const auto offer = await(desk->session->startPairingOffer());
    ASSERT_TRUE(offer.ok());
    ASSERT_TRUE(await(other.session->complete(*offer, std::nullopt, true)).ok());
    ASSERT_TRUE(await(desk->session->confirmPairing(offer->challengeId)).ok());
    pin(*desk, {pinOf(other, "Mac")});
    pin(other, {pinOf(*desk, "Mac")});

    const auto sent = await(other.session->sendDirect(stopBody("c9"), deskId, 60));
    ASSERT_TRUE(sent.ok()) << sent.error().description().toStdString();
    const auto envelope = RelayEnvelope::fromJsonBytes(QJsonDocument(lastSent()).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(envelope.ok());
    EXPECT_EQ(reasonOf(await(desk->session->openDirect(*envelope))), "command.stop from a macos device");
    EXPECT_TRUE(await(desk->session->pollDirect())->empty());
    EXPECT_TRUE(desk->session->linkState().seen.contains(envelope->envelopeId));
    EXPECT_TRUE(testsupport::runUntil([&] { return acknowledged("rest") == QStringList{envelope->envelopeId}; }));
}

TEST_F(DeviceLinkTest, NothingPinnedAsksTheServerNothing) {
    server.clearRequests();
    EXPECT_TRUE(await(desk->session->linkedPeers(true))->empty());
    EXPECT_TRUE(await(desk->session->phones(true))->empty());
    EXPECT_EQ(*await(desk->session->macDevice(true)), std::nullopt);
    const auto sent = await(desk->session->sendDirect(answerBody("x"), phoneId, 60));
    ASSERT_FALSE(sent.ok());
    EXPECT_EQ(sent.error().description(), "That device isn't a trusted device of this account.");
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(DeviceLinkTest, TheDeviceListIsKeptTwentySecondsAndNamesThePhonesAndTheMac) {
    pinBoth();
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    server.clearRequests();
    EXPECT_EQ(await(desk->session->phones(false))->size(), 1u);
    EXPECT_EQ(*await(desk->session->macDevice(false)), std::nullopt);
    EXPECT_EQ((*await(phone->session->macDevice(false)))->id, deskId);
    clock.advance(std::chrono::seconds(19));
    EXPECT_EQ(await(desk->session->linkedPeers(false))->size(), 1u);
    EXPECT_EQ(server.requests("/v1/devices").size(), 2);  // one per session
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(await(desk->session->linkedPeers(false))->size(), 1u);
    EXPECT_EQ(server.requests("/v1/devices").size(), 3);
}

TEST_F(DeviceLinkTest, RevokeKeepsItsLocalEffectsWhenTheRequestFails) {
    pinBoth();
    ASSERT_EQ(await(desk->session->linkedPeers(true))->size(), 1u);
    server.fault(QJsonObject{{"path", "/v1/devices/" + phoneId + "/revoke"}, {"reply", QJsonObject{{"status", 503}}}});
    EXPECT_FALSE(await(desk->session->revokeDevice(phoneId)).ok());
    EXPECT_TRUE(await(desk->session->pinnedPeers()).empty());
    EXPECT_TRUE(desk->session->linkState().peers.empty() ||
                std::none_of(desk->session->linkState().peers.begin(), desk->session->linkState().peers.end(),
                             [&](const LinkedDevice& d) { return d.id == phoneId; }));
    EXPECT_EQ(desk->session->linkState().peersAt, DeviceLinkState::distantPast());
}

TEST_F(DeviceLinkTest, ThePersonalProjectIsAskedForOnce) {
    server.clearRequests();
    EXPECT_EQ(*await(desk->session->personalProjectId()), "personal-" + userId);
    EXPECT_EQ(*await(desk->session->personalProjectId()), "personal-" + userId);
    EXPECT_EQ(server.requests("/v1/me").size(), 1);

    AccountDevice fresh(server.baseUrl(), "Fresh");
    ASSERT_TRUE(await(fresh.session->devSignIn("bob", "Bob")).ok());
    const auto none = await(fresh.session->personalProjectId());
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().description(), "This account has no personal project.");
}

TEST_F(DeviceLinkTest, SendingToAllCountsTheSendsThatWent) {
    pinBoth();
    const auto peers = *await(desk->session->linkedPeers(true));
    LinkedDevice stranger = peers[0];
    stranger.id = "device-stranger";
    EXPECT_EQ(
        await(desk->session->sendDirect(answerBody("x"), std::vector<LinkedDevice>{peers[0], stranger, peers[0]}, 60)),
        2);
    EXPECT_EQ(server.requests("/v1/relay/direct").size(), 2);
    EXPECT_EQ(await(desk->session->sendDirect(answerBody("x"), std::vector<LinkedDevice>{}, 60)), 0);
}

}  // namespace
