// Sign-in, joining, enrolment, pairing offers and device sessions of the
// account session against the fake platform server, which checks every
// proof with its own code.

#include "AccountDevice.h"
#include "AccountFailures.h"
#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/SecretServiceDeviceKeyStore.h"
#include "HelvaneKit/crypto/Base64.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "fakes/platform/FakePlatformServer.h"
#include "support/Await.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

using testsupport::await;

namespace {

using Device = AccountDevice;

// Every test gets a fixture object of its own, and with it a server without accounts, devices or
// recorded requests from other tests.
class EnrollmentTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a server that reports a failure
    // shows up once here and not as many failed calls.
    void SetUp() override { ASSERT_EQ(server.failure(), ""); }

    // A device signed in as `subject` and enrolled.
    std::unique_ptr<Device> enrolled(const QString& subject = "ada") {
        auto device = std::make_unique<Device>(server.baseUrl());
        EXPECT_TRUE(await(device->session->devSignIn(subject, "Ada")).ok());
        const auto result = await(device->session->enrollThisDevice());
        // gtest evaluates the streamed text only when the check fails, so `error()` is not touched
        // on a good result.
        EXPECT_TRUE(result.ok()) << result.error().description().toStdString();
        return device;
    }

    fakes::FakePlatformServer server;
};

TEST_F(EnrollmentTest, SignInEnrolOpenASessionAndMakeADeviceCall) {
    Device desk(server.baseUrl());
    ASSERT_TRUE(await(desk.session->devSignIn("ada", "Ada")).ok());
    EXPECT_TRUE(desk.session->userToken().has_value());
    // Signing in gives a user token but no device id; enrolment is a step of its own.
    EXPECT_FALSE(desk.session->isEnrolled());

    const auto enrolled = await(desk.session->enrollThisDevice());
    ASSERT_TRUE(enrolled.ok()) << enrolled.error().description().toStdString();
    // The first device of an account is trusted at once and so has no code to compare. A device
    // that completes a pairing offer starts as "pending" with a six-character code instead.
    EXPECT_EQ(enrolled->state, "trusted");
    EXPECT_EQ(enrolled->verificationCode, std::nullopt);
    EXPECT_EQ(desk.session->deviceId(), enrolled->deviceId);
    EXPECT_EQ(desk.stored("device_id"), enrolled->deviceId.toUtf8());
    const QJsonObject keys = server.requests("/v1/devices/enroll/complete").at(0).json().value("keys").toObject();
    // Without an action key the member is left out altogether, not sent as null or as an empty
    // string.
    EXPECT_FALSE(keys.contains("action_public_key"));
    EXPECT_EQ(keys.value("platform").toString(), "macos");
    EXPECT_EQ(keys.value("name").toString(), "Desk");

    const auto token = await(desk.session->ensureDeviceToken());
    ASSERT_TRUE(token.ok()) << token.error().description().toStdString();
    const auto listed = await(desk.session->send<EmptyReply>("GET", "/v1/devices", std::nullopt, AccountAuth::device));
    ASSERT_TRUE(listed.ok()) << listed.error().description().toStdString();
    const auto asked = server.requests("/v1/devices");
    ASSERT_EQ(asked.size(), 1);
    // The call carried the token fetched just before, so `send` took the one the session holds.
    EXPECT_EQ(asked[0].header("Authorization"), "Bearer " + *token);
    const QJsonObject device = server.state().value("devices").toArray().at(0).toObject();
    // The server's record must hold this session's own public keys.
    EXPECT_EQ(device.value("signing_public_key").toString(),
              Base64::encode(desk.session->keys().signing().publicKey()));
    EXPECT_EQ(device.value("hpke_public_key").toString(), Base64::encode(desk.session->keys().hpke().publicKey()));
}

TEST_F(EnrollmentTest, ATokenIsKeptWhileMoreThanAMinuteOfItsLifeIsLeft) {
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    const auto desk = enrolled();
    // The expiry is set before the token is fetched. With 61 seconds left, more than a minute, the
    // second call returns the same token and the server sees one session request.
    server.expireDeviceTokensAt(clock.now().addSecs(61));
    const auto first = await(desk->session->ensureDeviceToken());
    ASSERT_TRUE(first.ok());
    const auto kept = await(desk->session->ensureDeviceToken());
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(*kept, *first);
    EXPECT_EQ(server.requests("/v1/devices/session").size(), 1);

    // One second later exactly 60 seconds are left. That is no longer more than a minute, so the
    // next call renews although the token has not expired.
    clock.advance(std::chrono::seconds(1));
    // Applies to the token about to be issued; its expiry is what `deviceTokenExpiry` must report
    // below.
    server.expireDeviceTokensAt(clock.now().addSecs(600));
    const auto renewed = await(desk->session->ensureDeviceToken());
    ASSERT_TRUE(renewed.ok());
    EXPECT_NE(*renewed, *first);
    EXPECT_EQ(server.requests("/v1/devices/session").size(), 2);
    EXPECT_EQ(desk->session->deviceTokenExpiry(), clock.now().addSecs(600));
}

TEST_F(EnrollmentTest, OverlappingRenewalsEachFetchATokenAndTheLastStays) {
    const auto desk = enrolled();
    server.clearRequests();
    std::optional<AccountResult<QString>> one;
    std::optional<AccountResult<QString>> two;
    // Puts the result where the test can see it, so two calls can be under way at once. The
    // coroutine works through the captured references, so the lambda and the two optionals have to
    // outlive it.
    const auto run = [&](std::optional<AccountResult<QString>>& out) -> QCoro::Task<> {
        out.emplace(co_await desk->session->ensureDeviceToken());
    };
    // QCoro tasks start when they are called: the first runs up to its first wait, then the second
    // begins while no token has been stored yet.
    auto first = run(one);
    auto second = run(two);
    ASSERT_TRUE(testsupport::runUntil([&] { return one && two; }));
    ASSERT_TRUE(one->ok() && two->ok());
    EXPECT_NE(**one, **two);
    EXPECT_EQ(server.requests("/v1/devices/session").size(), 2);
    // The order in which the two replies arrive is not fixed, so either token may be the one the
    // session holds in the end.
    EXPECT_TRUE(desk->session->deviceToken() == **one || desk->session->deviceToken() == **two);
}

TEST_F(EnrollmentTest, AnAccountWithATrustedDeviceNeedsPairingAtTheStartOnly) {
    const auto first = enrolled();
    Device second(server.baseUrl(), "Laptop");
    ASSERT_TRUE(await(second.session->devSignIn("ada", "Ada")).ok());
    const auto refused = await(second.session->enrollThisDevice());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(accountErrorOf(refused.error()), AccountError::needsPairing());
    EXPECT_EQ(refused.error().description(), "Your account already has a trusted device. Pair this one from it.");
    // The single completion is that of the first device. The second was turned away at the start
    // and never sent one.
    EXPECT_EQ(server.requests("/v1/devices/enroll/complete").size(), 1);

    Device third(server.baseUrl(), "Tablet");
    ASSERT_TRUE(await(third.session->devSignIn("grace", "Grace")).ok());
    // The third device belongs to another account without devices, so its start goes through and
    // the refusal comes from this prepared reply. At completion a 403 is passed on as a plain
    // server error and not read as `needsPairing`.
    server.reply(403, QJsonObject{{"code", "forbidden"}, {"message", "No"}}, "/v1/devices/enroll/complete");
    const auto atCompletion = await(third.session->enrollThisDevice());
    ASSERT_FALSE(atCompletion.ok());
    EXPECT_EQ(accountErrorOf(atCompletion.error()), AccountError::server(403, "forbidden", "No"));
    EXPECT_FALSE(third.session->isEnrolled());
}

TEST_F(EnrollmentTest, ABadNonceFailsBeforeAnyRequest) {
    Device desk(server.baseUrl());
    // A line break, a character outside the alphabet, a length that is not a multiple of four, and
    // a space. Qt's `fromBase64` skips bad characters by default, so a lenient decoder would sign
    // different bytes than the text stands for.
    for (const QString nonce : {"AAAA\nAAAA", "AA*A", "AAA", "AAAA AAAA"}) {
        server.clearRequests();
        // Made by hand and unknown to the server, which does not matter because the nonce has to
        // fail before anything is sent.
        const EnrollmentChallenge challenge{"c-1", nonce, "enroll", QDateTime::currentDateTimeUtc()};
        const auto completed = await(desk.session->complete(challenge, std::nullopt, true));
        ASSERT_FALSE(completed.ok());
        EXPECT_EQ(accountErrorOf(completed.error()), AccountError::transport("bad nonce"));
        EXPECT_EQ(server.requests().size(), 0);
    }

    // Here the nonce comes from the server, so the challenge request itself does go out. What must
    // not follow is the second request, the one that would carry the proof.
    server.reply(200, QJsonObject{{"challenge_id", "s-1"}, {"nonce", "not base64!"}}, "/v1/devices/session/challenge");
    const auto session = await(desk.session->deviceSession("device-1"));
    ASSERT_FALSE(session.ok());
    EXPECT_EQ(accountErrorOf(session.error()), AccountError::transport("bad nonce"));
    EXPECT_EQ(server.requests("/v1/devices/session").size(), 0);
}

TEST_F(EnrollmentTest, APairingOfferIsCompletedElsewhereAndConfirmedHere) {
    const auto mac = enrolled();
    const auto offer = await(mac->session->startPairingOffer());
    ASSERT_TRUE(offer.ok()) << offer.error().description().toStdString();
    EXPECT_EQ(offer->mode, "offer");
    EXPECT_EQ(Base64::decode(offer->nonce)->size(), 32);
    // The payload is plain text joined by colons: challenge "c-1" with nonce "AAAA" would give
    // "helvane-enroll:c-1:AAAA".
    EXPECT_EQ(offer->qrPayload(), "helvane-enroll:" + offer->challengeId + ":" + offer->nonce);
    EXPECT_GT(offer->expiresAt, QDateTime::currentDateTimeUtc());

    // The phone completes the offer with its action key and keeps nothing.
    Device phone(server.baseUrl(), "Phone");
    const QByteArray actionKey = QByteArray::fromHex("04aabbccdd");
    // The last argument says whether to keep the device id. With false it reaches neither the
    // session nor the key store, so the returned `deviceId` has to be passed to `deviceSession` by
    // hand below.
    const auto completed = await(phone.session->complete(*offer, actionKey, false));
    ASSERT_TRUE(completed.ok()) << completed.error().description().toStdString();
    EXPECT_EQ(completed->state, "pending");
    EXPECT_EQ(completed->verificationCode->size(), 6);
    EXPECT_FALSE(phone.session->isEnrolled());
    EXPECT_EQ(phone.stored("device_id"), std::nullopt);
    const QJsonObject keys = server.requests("/v1/devices/enroll/complete").last().json().value("keys").toObject();
    // Sent as base64 of the raw bytes: 04 aa bb cc dd becomes "BKq7zN0=".
    EXPECT_EQ(keys.value("action_public_key").toString(), Base64::encode(actionKey));

    // The keys are already registered, but until the trusted device confirms, the server answers
    // the session request with 401.
    const auto pending = await(phone.session->deviceSession(completed->deviceId));
    ASSERT_FALSE(pending.ok());
    EXPECT_EQ(accountErrorOf(pending.error()).status(), 401);

    // The confirmation names the offer's challenge, not the new device. Afterwards the same call
    // that just failed succeeds.
    ASSERT_TRUE(await(mac->session->confirmPairing(offer->challengeId)).ok());
    const auto trusted = await(phone.session->deviceSession(completed->deviceId));
    ASSERT_TRUE(trusted.ok()) << trusted.error().description().toStdString();
    // `ensureDeviceToken` stores the token it fetches, while `deviceSession` just hands it to the
    // caller.
    EXPECT_EQ(phone.session->deviceToken(), std::nullopt) << "a device session keeps nothing";
}

TEST_F(EnrollmentTest, JoinSignsAndSendsTheCodeAsPassed) {
    // The spaces around the code are deliberate. The server compares the code and checks the proof
    // made over it, so trimming it on either path would break the join.
    server.addInviteCode(" code-1 ", "project-1", "Home");
    Device desk(server.baseUrl());
    const auto joined = await(desk.session->join(" code-1 ", "Ada"));
    ASSERT_TRUE(joined.ok()) << joined.error().description().toStdString();
    EXPECT_EQ(joined->projectId, "project-1");
    EXPECT_EQ(joined->projectAlias, "Home");
    EXPECT_EQ(desk.session->deviceId(), joined->deviceId);
    EXPECT_EQ(desk.stored("device_id"), joined->deviceId.toUtf8());
    // Joining needs no sign-in and produces none: there is no user token, and the request went out
    // without an Authorization header.
    EXPECT_EQ(desk.session->userToken(), std::nullopt);
    const QJsonObject body = server.requests("/v1/join").at(0).json();
    EXPECT_EQ(body.value("code").toString(), " code-1 ");
    EXPECT_EQ(body.value("display_name").toString(), "Ada");
    EXPECT_FALSE(server.requests("/v1/join").at(0).has("Authorization"));
    // A joined device can open a session straight away, with no pairing step in between.
    EXPECT_TRUE(await(desk.session->ensureDeviceToken()).ok());
}

TEST_F(EnrollmentTest, AJoinWhoseIdCannotBeKeptFailsWithTheIdInMemory) {
    server.addInviteCode("code-2");
    Device desk(server.baseUrl());
    // Switched on after the device is built, so the write that fails is the one `join` makes for
    // the device id.
    desk.keychain.setRefusing(true);
    const auto joined = await(desk.session->join("code-2", "Ada"));
    ASSERT_FALSE(joined.ok());
    EXPECT_EQ(accountErrorOf(joined.error()).kind(), AccountError::Kind::keychain);
    // The session counts as enrolled although the call failed: the id is set in memory even when
    // it cannot be saved. Callers must not take an error from `join` to mean that nothing changed.
    EXPECT_TRUE(desk.session->isEnrolled());
}

TEST_F(EnrollmentTest, NoDeviceIdIsNotEnrolledAndSendsNothing) {
    Device desk(server.baseUrl());
    const auto token = await(desk.session->ensureDeviceToken());
    ASSERT_FALSE(token.ok());
    EXPECT_EQ(accountErrorOf(token.error()), AccountError::notEnrolled());
    // A device call asks for a token first, so it stops with the same error and never reaches the
    // network.
    const auto call = await(desk.session->send<EmptyReply>("GET", "/v1/devices", std::nullopt, AccountAuth::device));
    ASSERT_FALSE(call.ok());
    EXPECT_EQ(call.error().description(), "This device is not enrolled yet.");
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(EnrollmentTest, TheStoredDeviceIdIsReadWhenItIsText) {
    struct Case {
        std::optional<QByteArray> stored;
        bool enrolled;
    };
    // Nothing stored, two bytes that are not valid UTF-8, and valid UTF-8 beyond ASCII.
    // `QString::fromUtf8` alone would turn the bad bytes into replacement characters and yield a
    // wrong id, so validity has to be checked apart from the conversion.
    for (const Case& each : {Case{std::nullopt, false}, Case{QByteArray("\xff\xfe", 2), false},
                             Case{QByteArray("device-\xc3\xa9"), true}}) {
        // A new keychain for each case, so no id carries over. It is declared before the store and
        // the session and is therefore destroyed after them.
        platform::MemoryKeyStore keychain;
        SecretServiceDeviceKeyStore store(keychain, "app.cuewell.tests.enrolment");
        if (each.stored) {
            ASSERT_TRUE(await(store.save("device_id", *each.stored)).ok());
        }
        auto made = await(AccountSession::create(server.baseUrl(), store, "macos", "Desk"));
        // An unreadable id does not make `create` fail; the session simply starts as not enrolled.
        ASSERT_TRUE(made.ok());
        EXPECT_EQ((*made)->isEnrolled(), each.enrolled);
        if (each.enrolled) {
            EXPECT_EQ((*made)->deviceId(), QString::fromUtf8(*each.stored));
        }
    }
}

TEST_F(EnrollmentTest, OnlyAnAddressThatKeepsTokensOffTheNetworkMakesASession) {
    struct Case {
        QString address;
        std::optional<QString> base;
    };
    // The first address is normalised: lower-case host, default port and trailing slash dropped.
    // Plain http passes for localhost but not for another host, and a different scheme or a path
    // is refused.
    const Case cases[] = {
        {"https://Platform.Example:443/", "https://platform.example"},
        {"http://localhost:8080", "http://localhost:8080"},
        {"http://platform.example", std::nullopt},
        {"ftp://platform.example", std::nullopt},
        {"https://platform.example/v1", std::nullopt},
    };
    for (const Case& each : cases) {
        platform::MemoryKeyStore keychain;
        SecretServiceDeviceKeyStore store(keychain, "app.cuewell.tests.enrolment");
        auto made = await(AccountSession::create(QUrl(each.address), store, "macos", "Desk"));
        // Fatal on a mismatch, so the branches below run only when the outcome is the expected one
        // and `each.base` holds a value in the first.
        ASSERT_EQ(made.ok(), each.base.has_value()) << each.address.toStdString();
        if (made.ok()) {
            EXPECT_EQ((*made)->baseUrl(), QUrl(*each.base));
        } else {
            EXPECT_EQ(made.error(), AccountError::transport(AccountSession::unusableAddressText()));
            // The address is checked before the key store is used, so a refused one costs no
            // keychain access and makes no keys.
            EXPECT_EQ(keychain.calls(), 0) << "nothing is read for an address that is refused";
        }
    }
}

}  // namespace
