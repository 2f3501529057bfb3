// Pairing a phone with the desktop against the fake platform server: the
// desktop (a session enrolled as "macos") offers, a phone session ("ios")
// joins from the link, both derive the same code, the desktop confirms with
// the digits the user compared, and the phone takes its new identity and
// pins the desktop once the user confirmed on it and the server let it in.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/CommandStop.h"
#include "HelvaneKit/link/PrompterAnswerChunk.h"
#include "HelvaneKit/link/TestOnlySoftwareActionSigner.h"
#include "fakes/platform/FakePlatformServer.h"
#include "helvanekit/account/AccountDevice.h"
#include "helvanekit/link/DeskOfTheAccount.h"
#include "support/Await.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

using testsupport::await;

namespace {

// Rounds of the waits: short, since the fake answers at once.
constexpr double every = 0.02;

// Gives "ok" or the failure's sentence, so a comparison that fails prints the reason and not just
// false.
QString descriptionOf(const AccountResult<EmptyReply>& result) {
    return result.ok() ? QString("ok") : result.error().description();
}

// Each test starts with its own fake server, an enrolled desktop, a phone without an identity and
// a signer for the phone's action key. The server is declared first and is therefore destroyed
// last, after the devices that talk to it.
class PairingFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointers made here without checking them.
        ASSERT_EQ(server.failure(), "");
        // Only the device is taken over; the DeskOfTheAccount that made it is a temporary and ends
        // with this statement.
        desk = std::move(DeskOfTheAccount(server).device);
        phone = std::make_unique<AccountDevice>(server.baseUrl(), "Ada's phone", "ios");
        // The signer is loaded from the phone's own store, so the phone has to exist before it.
        auto made = await(TestOnlySoftwareActionSigner::loadOrCreate(phone->store));
        ASSERT_TRUE(made.ok());
        signer = std::make_unique<TestOnlySoftwareActionSigner>(std::move(made).value());
    }

    // Every call starts a new pairing on the desktop. On failure the test is marked as failed and
    // gets an empty link, so there is no read of a missing value.
    PairingLink offer() {
        auto link = await(desk->session->startPhonePairing());
        EXPECT_TRUE(link.ok()) << link.error().description().toStdString();
        return link.ok() ? *link : PairingLink{};
    }
    // The fully encoded form is the text the phone is given as scanned.
    static QString text(const PairingLink& link) { return link.url().toString(QUrl::FullyEncoded); }
    // Returns a copy of the pin with this id, or nothing when there is none; a test that needs the
    // pin has to check for it before reading it.
    static std::optional<PinnedPeer> pinOf(const std::vector<PinnedPeer>& pins, const QString& id) {
        for (const PinnedPeer& pin : pins) {
            if (pin.id == id) {
                return pin;
            }
        }
        return std::nullopt;
    }

    // The phone joins, the desktop sees it and confirms with its own code.
    struct Joined {
        PairingLink link;
        PairingPending pending;
        PairingStatus status;
    };
    // Runs a pairing up to the desktop's confirmation and stops there. The phone's half,
    // confirmStagedPairing() and awaitConfirmation(), is left to the test, because that is where
    // the tests differ. A second call makes a new offer and stages a new pairing on the phone.
    Joined joinAndConfirmOnTheDesk() {
        Joined joined;
        joined.link = offer();
        const auto pending = await(phone->session->pairFromOffer(text(joined.link), *signer));
        EXPECT_TRUE(pending.ok()) << pending.error().description().toStdString();
        joined.pending = pending.ok() ? *pending : PairingPending{};
        const auto ready = await(desk->session->awaitPhoneReady(joined.link, every));
        EXPECT_TRUE(ready.ok());
        joined.status = ready.ok() ? *ready : PairingStatus{};
        // The code comes from the phone's side, as if the user had read it there and typed it in.
        // The desktop compares it with the one it derives from link and status.
        const auto confirmed =
            await(desk->session->confirmPhonePairing(joined.link, joined.status, joined.pending.verificationCode));
        EXPECT_TRUE(confirmed.ok()) << descriptionOf(confirmed).toStdString();
        return joined;
    }

    fakes::FakePlatformServer server;
    std::unique_ptr<AccountDevice> desk;
    std::unique_ptr<AccountDevice> phone;
    std::unique_ptr<TestOnlySoftwareActionSigner> signer;
};

TEST_F(PairingFlowTest, APhonePairsWithTheDesktopAndTheyExchangeDirectMessages) {
    const PairingLink link = offer();
    // The link itself carries the desktop's id and signing key, so the phone has them before it
    // asks the server anything.
    EXPECT_EQ(link.macDeviceId, *desk->session->deviceId());
    EXPECT_EQ(link.macKey, Base64::encode(desk->session->keys().signing().publicKey()));

    const auto pending = await(phone->session->pairFromOffer(text(link), *signer));
    ASSERT_TRUE(pending.ok()) << pending.error().description().toStdString();
    EXPECT_EQ(pending->challengeId, link.challengeId);
    EXPECT_EQ(pending->replacesMac, std::nullopt);
    EXPECT_EQ(pending->verificationCode.size(), 6);
    // The last member is false because the user has not confirmed on the phone yet.
    EXPECT_EQ(phone->session->stagedPairing(),
              (AccountSession::StagedPairingView{pending->deviceId, link.macDeviceId, false}));
    // Joining takes no identity yet.
    EXPECT_FALSE(phone->session->isEnrolled());

    const auto ready = await(desk->session->awaitPhoneReady(link, every));
    ASSERT_TRUE(ready.ok()) << ready.error().description().toStdString();
    EXPECT_EQ(ready->state, "ready_to_confirm");
    EXPECT_EQ(ready->deviceId, pending->deviceId);
    EXPECT_EQ(ready->deviceName, "Ada's phone");
    EXPECT_EQ(ready->actionPublicKey, Base64::encode(signer->publicKey().raw()));
    // The desktop derives its code from its own link and the status it read, without being handed
    // the phone's, so equal codes mean that both worked from the same values.
    EXPECT_EQ(ready->localCode(link), pending->verificationCode) << "both screens show one code";

    ASSERT_EQ(descriptionOf(await(desk->session->confirmPhonePairing(link, *ready, pending->verificationCode))), "ok");
    const auto phonePin = pinOf(await(desk->session->pinnedPeers()), pending->deviceId);
    ASSERT_TRUE(phonePin);
    EXPECT_EQ(phonePin->platform, "ios");
    EXPECT_EQ(phonePin->name, "Ada's phone");
    // Compared with the phone's own session and signer and not with the status, so the pin is
    // checked against the source of the keys.
    EXPECT_EQ(phonePin->signingPublicKey, Base64::encode(phone->session->keys().signing().publicKey()));
    EXPECT_EQ(phonePin->actionPublicKey, Base64::encode(signer->publicKey().raw()));

    // The wait is started before the user confirms on the phone.
    auto waiting = phone->session->awaitConfirmation(30, every);
    // The pairing needs the user's word on both devices. The wait already running has to notice
    // this one, since nothing restarts it.
    ASSERT_TRUE(phone->session->confirmStagedPairing().ok());
    ASSERT_EQ(descriptionOf(await(std::move(waiting))), "ok");
    EXPECT_EQ(phone->session->deviceId(), pending->deviceId);
    // The identity must be in the store as well as in memory, or it would be gone with the
    // session.
    EXPECT_EQ(phone->stored("device_id"), pending->deviceId.toUtf8());
    EXPECT_TRUE(phone->session->deviceToken().has_value());
    // A finished pairing is no longer staged, so a later confirm or wait cannot run on it again.
    EXPECT_EQ(phone->session->stagedPairing(), std::nullopt);
    const auto macPin = pinOf(await(phone->session->pinnedPeers()), link.macDeviceId);
    ASSERT_TRUE(macPin);
    EXPECT_EQ(macPin->platform, "macos");
    EXPECT_EQ(macPin->name, "Mac");
    EXPECT_EQ(macPin->hpkePublicKey, link.macHPKEKey);
    // The desktop is pinned without an action key, in contrast to the phone's pin on the desktop,
    // which must have one.
    EXPECT_EQ(macPin->actionPublicKey, std::nullopt);

    const auto sent =
        await(phone->session->sendDirect(CommandStop{"c1", QDateTime::currentDateTimeUtc()}, link.macDeviceId, 60));
    ASSERT_TRUE(sent.ok()) << sent.error().description().toStdString();
    const auto atDesk = await(desk->session->pollDirect());
    ASSERT_TRUE(atDesk.ok());
    ASSERT_EQ(atDesk->size(), 1u);
    EXPECT_EQ((*atDesk)[0].decode<CommandStop>()->commandId, "c1");
    PrompterAnswerChunk chunk;
    chunk.askId = "ask-1";
    chunk.text = "Paired";
    chunk.done = true;
    ASSERT_TRUE(await(desk->session->sendDirect(chunk, pending->deviceId, 60)).ok());
    const auto atPhone = await(phone->session->pollDirect());
    ASSERT_TRUE(atPhone.ok());
    ASSERT_EQ(atPhone->size(), 1u);
    EXPECT_EQ((*atPhone)[0].decode<PrompterAnswerChunk>()->text, "Paired");
}

TEST_F(PairingFlowTest, EveryPairingErrorHasItsSentence) {
    // Tests further down compare these sentences literally, so a changed wording has to be changed
    // there too.
    const std::pair<PairingError, const char*> cases[] = {
        {PairingError::badLink,
         "That isn't an Helvane pairing code (or it's from an older Helvane: show a new one on your computer)."},
        {PairingError::expired, "This pairing code has expired. Show a new one on your computer."},
        {PairingError::otherServer, "This pairing code is for another Helvane server."},
        {PairingError::notConfirmed, "Your computer didn't confirm in time. Start again from the computer."},
        {PairingError::notReady, "No iPhone has scanned the code yet."},
        {PairingError::cancelled, "Pairing was called off."},
    };
    for (const auto& [error, sentence] : cases) {
        EXPECT_EQ(AccountFailure(error).description(), sentence);
    }
}

// The user's token never goes with the enrolment, and the session's token
// is the same afterwards, also one set while the enrolment was out and
// also when the server refused it.
TEST_F(PairingFlowTest, TheUsersTokenStaysOnThePhone) {
    phone->session->setUserToken("token-before");
    auto joining = phone->session->pairFromOffer(text(offer()), *signer);
    // The enrolment has been started but not awaited, so this token arrives in the middle of it.
    // Code that put the earlier token back at the end would leave "token-before" here.
    phone->session->setUserToken("token-during");
    ASSERT_TRUE(await(std::move(joining)).ok());
    EXPECT_EQ(phone->session->userToken(), "token-during");
    EXPECT_FALSE(server.requests("/v1/devices/enroll/complete").last().has("Authorization"));

    // The second round makes the same request fail, since the token must also survive the error
    // path. The sentence expected below is the server's message followed by its code in brackets.
    server.reply(500, QJsonObject{{"code", "boom"}, {"message", "Down"}}, "/v1/devices/enroll/complete");
    const auto refused = await(phone->session->pairFromOffer(text(offer()), *signer));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().description(), "Down (boom)");
    EXPECT_EQ(phone->session->userToken(), "token-during");
}

TEST_F(PairingFlowTest, ALinkThatCannotBeUsedIsRefusedBeforeAnyRequest) {
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    const PairingLink link = offer();
    PairingLink otherHost = link;
    otherHost.server = QUrl("https://elsewhere.example.com");
    PairingLink expired = link;
    // An expiry equal to the present moment is already too late; the offer doesn't last through
    // that instant.
    expired.expiresAt = clock.now();
    // Making the offer sent requests of its own. They are cleared so that the empty list checked
    // at the end speaks for the refusals alone.
    server.clearRequests();
    const std::pair<QString, PairingError> cases[] = {
        {"helvane://pair?v=1", PairingError::badLink},
        {"not a link", PairingError::badLink},
        {text(otherHost), PairingError::otherServer},
        {text(expired), PairingError::expired},
    };
    for (const auto& [scanned, error] : cases) {
        const auto joined = await(phone->session->pairFromOffer(scanned, *signer));
        ASSERT_FALSE(joined.ok()) << scanned.toStdString();
        // pairingError() is null when the failure is of another kind, so it is checked before it
        // is read.
        ASSERT_NE(joined.error().pairingError(), nullptr) << scanned.toStdString();
        EXPECT_EQ(*joined.error().pairingError(), error) << scanned.toStdString();
    }
    // The desktop applies the same expiry rule to its own link and gives up before its first read.
    const auto waited = await(desk->session->awaitPhoneReady(expired, every));
    ASSERT_NE(waited.error().pairingError(), nullptr);
    EXPECT_EQ(*waited.error().pairingError(), PairingError::expired);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(phone->session->stagedPairing(), std::nullopt);
}

// The session's address and the link's are compared once both are
// normalised: letter case and a trailing "/" make no difference.
TEST_F(PairingFlowTest, TheServerAddressIsComparedNormalised) {
    const QString base = server.baseUrl().toString();
    // Only the letter case of the scheme and the final slash differ, so this address still reaches
    // the same server.
    const QString written = QString(base).replace("http://127.0.0.1", "HTTP://127.0.0.1") + "/";
    AccountDevice shouting(QUrl(written), "Phone", "ios");
    const auto joined = await(shouting.session->pairFromOffer(text(offer()), *signer));
    EXPECT_TRUE(joined.ok()) << joined.error().description().toStdString();
}

TEST_F(PairingFlowTest, AnEnrolmentThatIsNotPendingStagesNothing) {
    // The reply is a success by its HTTP status, so it is the state in its body that the phone
    // refuses. Staging it would leave a pairing with no confirmation to wait for.
    server.reply(200, QJsonObject{{"device_id", "device-x"}, {"state", "trusted"}}, "/v1/devices/enroll/complete");
    const auto joined = await(phone->session->pairFromOffer(text(offer()), *signer));
    ASSERT_FALSE(joined.ok());
    EXPECT_EQ(joined.error().description(), "Unexpected pairing state trusted.");
    EXPECT_EQ(phone->session->stagedPairing(), std::nullopt);
}

TEST_F(PairingFlowTest, TheDesktopConfirmsOnlyTheCodeTheUserCompared) {
    const PairingLink link = offer();
    const auto pending = await(phone->session->pairFromOffer(text(link), *signer));
    ASSERT_TRUE(pending.ok());
    const auto ready = await(desk->session->awaitPhoneReady(link, every));
    ASSERT_TRUE(ready.ok());
    // From here each case spoils one thing in a status that could be confirmed: the code, the
    // challenge or the action key. The sentence is the same for all of them, so it doesn't tell
    // which part was wrong.
    PairingStatus otherChallenge = *ready;
    otherChallenge.challengeId = "enroll-other";
    PairingStatus noActionKey = *ready;
    noActionKey.actionPublicKey.reset();
    QString wrongCode = pending->verificationCode;
    // Swaps the first digit for another one, which keeps the length and form but makes the code
    // wrong for certain: 042137 becomes 142137, and 942137 becomes 042137.
    wrongCode[0] = wrongCode[0] == u'0' ? u'1' : u'0';
    server.clearRequests();
    const std::pair<PairingStatus, QString> cases[] = {
        {*ready, wrongCode},
        {*ready, QString()},
        {otherChallenge, pending->verificationCode},
        {noActionKey, pending->verificationCode},
    };
    for (const auto& [status, code] : cases) {
        EXPECT_EQ(descriptionOf(await(desk->session->confirmPhonePairing(link, status, code))),
                  "No iPhone has scanned the code yet.");
    }
    // The four refusals are decided on the desktop itself: no request goes out and no pin is left
    // behind.
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(await(desk->session->pinnedPeers()).empty());

    // A phone the server reports without a name is pinned as "iPhone".
    PairingStatus unnamed = *ready;
    // Unlike the action key, the name may be missing. That this call succeeds also shows that the
    // refusals before it did not use up the offer.
    unnamed.deviceName.reset();
    ASSERT_EQ(descriptionOf(await(desk->session->confirmPhonePairing(link, unnamed, pending->verificationCode))), "ok");
    EXPECT_EQ(pinOf(await(desk->session->pinnedPeers()), pending->deviceId)->name, "iPhone");
}

// A device of another platform that joined is no phone to pair: the
// desktop goes on waiting until the offer runs out on the server.
TEST_F(PairingFlowTest, TheDesktopWaitsForAnIPhoneUntilTheOfferExpires) {
    const PairingLink link = offer();
    AccountDevice tablet(server.baseUrl(), "Tablet", "android");
    // The server accepts the tablet's join, so turning it down as a phone is up to the desktop.
    ASSERT_TRUE(await(tablet.session->pairFromOffer(text(link), *signer)).ok());
    auto waiting = desk->session->awaitPhoneReady(link, every);
    // The tablet had joined before the wait began, so a third read means that the desktop saw it
    // and went on asking.
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return server.requests("/v1/devices/enrollments/" + link.challengeId).size() >= 3; }));
    // The expiry is moved on the server only. The link in the desktop's hands still looks valid,
    // so the wait must learn of the end from what it reads.
    server.control("POST", "/enrollments/expire", QJsonObject{{"challenge_id", link.challengeId}});
    const auto waited = await(std::move(waiting));
    ASSERT_FALSE(waited.ok());
    EXPECT_EQ(waited.error().description(), "This pairing code has expired. Show a new one on your computer.");
}

// Reads that fail are tried again: the desktop's wait never ends on them.
TEST_F(PairingFlowTest, TheDesktopsWaitOutlivesFailedReads) {
    const PairingLink link = offer();
    // These two replies answer the first two reads, so the earliest that can succeed is the third,
    // which is why at least three are expected below.
    server.reply(503, QJsonValue::Null, "/v1/devices/enrollments/" + link.challengeId);
    server.reply(404, QJsonValue::Null, "/v1/devices/enrollments/" + link.challengeId);
    ASSERT_TRUE(await(phone->session->pairFromOffer(text(link), *signer)).ok());
    const auto ready = await(desk->session->awaitPhoneReady(link, every));
    ASSERT_TRUE(ready.ok()) << ready.error().description().toStdString();
    EXPECT_GE(server.requests("/v1/devices/enrollments/" + link.challengeId).size(), 3);
}

TEST_F(PairingFlowTest, StagedPairingCallsWithNothingStaged) {
    EXPECT_EQ(phone->session->confirmStagedPairing().error().description(), "No iPhone has scanned the code yet.");
    // Cancelling with nothing staged is allowed and changes nothing: the wait after it gives the
    // same answer as the confirm before it.
    phone->session->cancelStagedPairing();
    EXPECT_EQ(descriptionOf(await(phone->session->awaitConfirmation(30, every))),
              "No iPhone has scanned the code yet.");
}

TEST_F(PairingFlowTest, AWaitWithNoTimeEndsAtOnce) {
    ASSERT_TRUE(await(phone->session->pairFromOffer(text(offer()), *signer)).ok());
    ASSERT_TRUE(phone->session->confirmStagedPairing().ok());
    server.clearRequests();
    // With zero seconds the wait ends before its first request, even though the user has
    // confirmed. The staged pairing is dropped with it, so another try begins with a new join.
    EXPECT_EQ(descriptionOf(await(phone->session->awaitConfirmation(0, every))),
              "Your computer didn't confirm in time. Start again from the computer.");
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(phone->session->stagedPairing(), std::nullopt);
}

// The server let the new identity in, but the user never confirmed on
// the phone: nothing is taken.
TEST_F(PairingFlowTest, APhoneUserWhoNeverConfirmsPairsNothing) {
    joinAndConfirmOnTheDesk();
    // In 0.3 seconds, with rounds 0.02 apart, there is time for up to about fifteen rounds, enough
    // for the server's grant to arrive and be held.
    EXPECT_EQ(descriptionOf(await(phone->session->awaitConfirmation(0.3, every))),
              "Your computer didn't confirm in time. Start again from the computer.");
    // At least one session request went out after the desktop had confirmed, so what the pairing
    // lacked was the phone user's confirmation and not the server's consent.
    EXPECT_GE(server.requests("/v1/devices/session").size(), 1);
    EXPECT_EQ(phone->session->stagedPairing(), std::nullopt);
    EXPECT_FALSE(phone->session->isEnrolled());
    EXPECT_TRUE(await(phone->session->pinnedPeers()).empty());
}

// The wait holds the device session it was granted while more than a
// minute of it is left, and asks for a new one otherwise.
TEST_F(PairingFlowTest, AHeldDeviceSessionIsRenewedOnlyWithinItsLastMinute) {
    joinAndConfirmOnTheDesk();
    // 61 seconds less the 0.3 of the wait leave 60.7, still above a minute, so one session must do
    // for all rounds.
    server.expireDeviceTokensAt(QDateTime::currentDateTimeUtc().addSecs(61));
    server.clearRequests();
    EXPECT_EQ(descriptionOf(await(phone->session->awaitConfirmation(0.3, every))),
              "Your computer didn't confirm in time. Start again from the computer.");
    EXPECT_EQ(server.requests("/v1/devices/session").size(), 1);

    // The wait above ended without success and dropped its staged pairing, so the second half
    // needs a new one.
    joinAndConfirmOnTheDesk();
    // With 59 seconds a session is within its last minute from the start, so the wait asks again
    // round after round; three requests are enough to show it.
    server.expireDeviceTokensAt(QDateTime::currentDateTimeUtc().addSecs(59));
    server.clearRequests();
    auto waiting = phone->session->awaitConfirmation(30, every);
    EXPECT_TRUE(testsupport::runUntil([&] { return server.requests("/v1/devices/session").size() >= 3; }));
    // The wait was given 30 seconds and the user never confirms here, so cancelling keeps the test
    // short.
    phone->session->cancelStagedPairing();
    EXPECT_EQ(descriptionOf(await(std::move(waiting))),
              "Your computer didn't confirm in time. Start again from the computer.");
}

// A host that drops its session while a wait sleeps: the wait ends at its
// wake-up without touching the session that is gone.
TEST_F(PairingFlowTest, AWaitThatOutlivesItsSessionEndsWithoutTouchingIt) {
    const PairingLink joined = offer();
    ASSERT_TRUE(await(phone->session->pairFromOffer(text(joined), *signer)).ok());
    // The desktop waits on a second offer that nobody joins. On the first it would find the phone
    // at once and return without sleeping.
    const PairingLink unseen = offer();
    testsupport::FakeClock clock;
    clock.setNow(QDateTime::currentDateTimeUtc());
    auto deskWait = desk->session->awaitPhoneReady(unseen, 5);
    auto phoneWait = phone->session->awaitConfirmation(600, 5);
    // Two pending entries on the clock mean that both waits are asleep. Dropping the sessions
    // sooner could catch a wait in the middle of a request, which is a different case.
    ASSERT_TRUE(testsupport::runUntil([&] { return clock.pendingCount() == 2; }));
    desk->session.reset();
    phone->session.reset();
    // Five seconds is the pause between rounds given to both waits, so this wakes both of them,
    // now without a session behind them.
    clock.advance(std::chrono::seconds(5));
    EXPECT_EQ(await(std::move(deskWait)).error().description(), "The account session has ended.");
    EXPECT_EQ(await(std::move(phoneWait)).error().description(), "The account session has ended.");
}

// Cancelling on the phone ends a running wait.
TEST_F(PairingFlowTest, CancellingEndsTheWait) {
    ASSERT_TRUE(await(phone->session->pairFromOffer(text(offer()), *signer)).ok());
    auto waiting = phone->session->awaitConfirmation(30, every);
    // The desktop has not confirmed, so a second challenge request means that one round has come
    // to nothing and the wait is truly running.
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests("/v1/devices/session/challenge").size() >= 2; }));
    phone->session->cancelStagedPairing();
    // A cancelled wait on the phone ends with the same sentence as one that ran out of time,
    // whereas the desktop's has a sentence of its own.
    EXPECT_EQ(descriptionOf(await(std::move(waiting))),
              "Your computer didn't confirm in time. Start again from the computer.");
}

// The desktop's host calls its wait off (the user closed the code): the
// wait ends before its next read, and a wait started afterwards runs on.
TEST_F(PairingFlowTest, CallingOffEndsTheDesktopsWait) {
    const PairingLink link = offer();
    auto waiting = desk->session->awaitPhoneReady(link, every);
    // The second read makes sure that the wait is under way when it is called off.
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return server.requests("/v1/devices/enrollments/" + link.challengeId).size() >= 2; }));
    desk->session->cancelPhonePairing();
    const auto calledOff = await(std::move(waiting));
    ASSERT_FALSE(calledOff.ok());
    EXPECT_EQ(calledOff.error().description(), "Pairing was called off.");
    // Counted once the first wait has ended, so that the comparison at the end covers only reads
    // made by the second wait.
    const auto reads = server.requests("/v1/devices/enrollments/" + link.challengeId).size();

    // Calling off applies to the wait that was running then. If it were remembered as a lasting
    // flag, this wait on the same link would end at once.
    auto again = desk->session->awaitPhoneReady(link, every);
    const auto pending = await(phone->session->pairFromOffer(text(link), *signer));
    ASSERT_TRUE(pending.ok());
    const auto ready = await(std::move(again));
    ASSERT_TRUE(ready.ok()) << ready.error().description().toStdString();
    EXPECT_EQ(ready->localCode(link), pending->verificationCode);
    EXPECT_GT(server.requests("/v1/devices/enrollments/" + link.challengeId).size(), reads);
}

// While the desktop has not confirmed the server answers 401, and an
// unreachable server is no answer: the phone tries again until the desktop
// confirms. A 403 ends the wait with the server's words.
TEST_F(PairingFlowTest, ThePhonesWaitRetriesUntilTheDesktopConfirms) {
    const PairingLink link = offer();
    const auto pending = await(phone->session->pairFromOffer(text(link), *signer));
    ASSERT_TRUE(pending.ok());
    // Here the phone's user confirms before the desktop does, the reverse of the first test;
    // either order has to lead to a pairing.
    ASSERT_TRUE(phone->session->confirmStagedPairing().ok());
    // Drops the connection on a challenge request, so the wait begins with a call that gets no
    // answer at all.
    server.fault(QJsonObject{{"path", "/v1/devices/session/challenge"}, {"drop", true}});
    auto waiting = phone->session->awaitConfirmation(30, every);
    // Session requests are reached only by a wait that got over the dropped call, and a second one
    // shows that it also went on after a refusal.
    ASSERT_TRUE(testsupport::runUntil([&] { return server.requests("/v1/devices/session").size() >= 2; }));
    EXPECT_TRUE(phone->session->stagedPairing().has_value());
    const auto ready = await(desk->session->awaitPhoneReady(link, every));
    ASSERT_TRUE(ready.ok());
    ASSERT_TRUE(await(desk->session->confirmPhonePairing(link, *ready, pending->verificationCode)).ok());
    EXPECT_EQ(descriptionOf(await(std::move(waiting))), "ok");
    EXPECT_EQ(phone->session->deviceId(), pending->deviceId);

    // The first phone is paired by now, so the final refusal is tried on a fresh one, which can
    // show that no identity is taken.
    AccountDevice second(server.baseUrl(), "Second phone", "ios");
    ASSERT_TRUE(await(second.session->pairFromOffer(text(offer()), *signer)).ok());
    ASSERT_TRUE(second.session->confirmStagedPairing().ok());
    server.reply(403, QJsonObject{{"code", "device_revoked"}, {"message", "This device was revoked"}},
                 "/v1/devices/session");
    EXPECT_EQ(descriptionOf(await(second.session->awaitConfirmation(30, every))),
              "This device was revoked (device_revoked)");
    // A 403 is final: the staged pairing is dropped, and waiting longer would not bring it back.
    EXPECT_EQ(second.session->stagedPairing(), std::nullopt);
    EXPECT_FALSE(second.session->isEnrolled());
}

// The device id and the desktop's pin are one write: when the key store
// refuses it, the phone keeps neither, in memory or stored.
TEST_F(PairingFlowTest, AFailedIdentityWriteLeavesNeitherIdentityNorPin) {
    joinAndConfirmOnTheDesk();
    ASSERT_TRUE(phone->session->confirmStagedPairing().ok());
    // The store starts refusing only after joining and confirming have done their work, so the
    // write that fails is the one that finishes the pairing.
    phone->keychain.setRefusing(true);
    const auto finished = await(phone->session->awaitConfirmation(30, every));
    ASSERT_FALSE(finished.ok());
    // This failure is an account error and not a pairing error, so the matching accessor has to be
    // checked for null before it is read.
    ASSERT_NE(finished.error().accountError(), nullptr);
    EXPECT_EQ(finished.error().accountError()->kind(), AccountError::Kind::keychain);
    EXPECT_FALSE(phone->session->isEnrolled());
    // The server had already let the device in, but without a stored identity the session token
    // must not stay in memory either.
    EXPECT_EQ(phone->session->deviceToken(), std::nullopt);
    EXPECT_EQ(phone->stored("device_id"), std::nullopt);
    EXPECT_EQ(phone->stored("paired_peers"), std::nullopt);
    EXPECT_TRUE(await(phone->session->pinnedPeers()).empty());
    // The staged pairing is gone as well, so the user starts over with a new code and not with
    // another wait.
    EXPECT_EQ(phone->session->stagedPairing(), std::nullopt);
}

// A phone pinned to desktop A that joins desktop B's offer is told it
// replaces A, and once paired keeps B alone; joining A again replaces
// nothing.
TEST_F(PairingFlowTest, PairingWithAnotherDesktopReplacesTheFirst) {
    const Joined first = joinAndConfirmOnTheDesk();
    ASSERT_TRUE(phone->session->confirmStagedPairing().ok());
    ASSERT_TRUE(await(phone->session->awaitConfirmation(30, every)).ok());

    // This pairing is staged but not finished. The join with the other desktop further down takes
    // its place without a cancel in between.
    const auto again = await(phone->session->pairFromOffer(text(offer()), *signer));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->replacesMac, std::nullopt);

    // A second desktop of the account, enrolled from the first.
    AccountDevice other(server.baseUrl(), "Other desk");
    // The second desktop must itself belong to the account before it can offer a pairing, so it
    // first goes through the enrolment between computers, confirmed by the first desktop.
    const auto enrolment = await(desk->session->startPairingOffer());
    ASSERT_TRUE(enrolment.ok());
    ASSERT_TRUE(await(other.session->complete(*enrolment, std::nullopt, true)).ok());
    ASSERT_TRUE(await(desk->session->confirmPairing(enrolment->challengeId)).ok());
    const auto otherLink = await(other.session->startPhonePairing());
    ASSERT_TRUE(otherLink.ok()) << otherLink.error().description().toStdString();

    const auto pending = await(phone->session->pairFromOffer(text(*otherLink), *signer));
    ASSERT_TRUE(pending.ok());
    // Checked before the next line reads the id through it, as it is empty when nothing would be
    // replaced.
    ASSERT_TRUE(pending->replacesMac);
    EXPECT_EQ(pending->replacesMac->id, first.link.macDeviceId);
    const auto ready = await(other.session->awaitPhoneReady(*otherLink, every));
    ASSERT_TRUE(ready.ok());
    ASSERT_TRUE(await(other.session->confirmPhonePairing(*otherLink, *ready, pending->verificationCode)).ok());
    ASSERT_TRUE(phone->session->confirmStagedPairing().ok());
    ASSERT_EQ(descriptionOf(await(phone->session->awaitConfirmation(30, every))), "ok");
    const std::vector<PinnedPeer> pins = await(phone->session->pinnedPeers());
    // A single pin, with the second desktop's id, shows that the first was removed and not kept
    // beside it. The phone also takes the device id of the new pairing.
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins[0].id, otherLink->macDeviceId);
    EXPECT_EQ(phone->session->deviceId(), pending->deviceId);
}

}  // namespace
