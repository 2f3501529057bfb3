// Pairing on the account session: the desktop offers, the phone joins,
// both show the same six-digit code, and each pins the other's keys once
// the user confirmed.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/ActionSigner.h"
#include "HelvaneKit/link/PairingCode.h"
#include "HelvaneKit/link/ServerAddress.h"
#include "Platform/clock/Clock.h"

#include <QPointer>
#include <QScopeGuard>

#include <chrono>

namespace {

// Sleeps `seconds` on the monotonic clock.
platform::Clock::SleepAwaiter pause(double seconds) {
    // A negative pause counts as zero. The sleep is awaited by the caller, so the thread is not
    // blocked.
    return platform::Clock::shared().sleep(
        std::chrono::duration_cast<platform::Milliseconds>(platform::Seconds(std::max(0.0, seconds))));
}

AccountError cannotOffer(const QString& mode) {
    return AccountError::transport(QStringLiteral("This device can't offer pairing (mode ") + mode +
                                   QStringLiteral(")."));
}

// A failure the phone's wait tries again in its next round: no reply, or
// the server not yet letting the new identity in.
bool worthAnotherRound(const AccountFailure& failure) {
    // A 401 or a missing reply gives true. A status of 500, a keyring error or a reply that could
    // not be decoded gives false and ends the wait.
    const AccountError* error = failure.accountError();
    return error && (error->kind() == AccountError::Kind::transport ||
                     (error->kind() == AccountError::Kind::server && error->status() == 401));
}

// The end of a wait whose session was destroyed while it slept.
AccountFailure sessionEnded() {
    return AccountError::transport(QStringLiteral("The account session has ended."));
}

}  // namespace

// Tells `send<PairingStatus>` how to read its reply, so it must stand above the first use of that
// call. The challenge id and the state are required; the phone's details may be absent and have to
// be tested before use.
template <>
struct ReplyReading<PairingStatus> {
    static platform::Result<PairingStatus, DecodingError> read(QByteArrayView body) {
        return readReplyRecord<PairingStatus>(body, QStringLiteral("pairing status"), [](ReplyFields& fields) {
            PairingStatus status;
            status.challengeId = fields.string(u"challenge_id");
            status.deviceId = fields.optionalString(u"device_id");
            status.deviceName = fields.optionalString(u"device_name");
            status.platform = fields.optionalString(u"platform");
            status.state = fields.string(u"state");
            status.signingPublicKey = fields.optionalString(u"signing_public_key");
            status.hpkePublicKey = fields.optionalString(u"hpke_public_key");
            status.actionPublicKey = fields.optionalString(u"action_public_key");
            return status;
        });
    }
};

// Asks the server for an enrollment challenge and packs it into a link with the server address,
// this device's id and public keys, and a fresh secret.
QCoro::Task<AccountResult<PairingLink>> AccountSession::startPhonePairing() {
    const AccountResult<EnrollmentChallenge> offer = co_await startPairingOffer();
    if (!offer) {
        co_return offer.error();
    }
    // Tested after the request, since `deviceId_` is dereferenced below and may have changed while
    // the request was out.
    if (!deviceId_) {
        co_return AccountFailure(cannotOffer(offer->mode));
    }
    std::optional<PairingLink> link =
        PairingLink::fromOffer(baseUrl_, *offer, Base64::encode(keys_.signing().publicKey()),
                               Base64::encode(keys_.hpke().publicKey()), *deviceId_, PairingLink::newSecret());
    if (!link) {
        co_return AccountFailure(cannotOffer(offer->mode));
    }
    co_return std::move(*link);
}

QCoro::Task<AccountResult<PairingStatus>> AccountSession::pairingStatus(PairingLink link) {
    co_return co_await send<PairingStatus>(QStringLiteral("GET"),
                                           QStringLiteral("/v1/devices/enrollments/") + pathSegment(link.challengeId),
                                           std::nullopt, AccountAuth::device);
}

// Polls until the phone has joined and its code can be worked out. A failed request does not end
// the wait; the next round asks again until the link expires or the wait is called off.
QCoro::Task<AccountResult<PairingStatus>> AccountSession::awaitPhoneReady(PairingLink link, double every) {
    const QPointer<AccountSession> alive(this);
    // The wait ends when the counter differs from this snapshot. If it starts at 3 and a call-off
    // makes it 4, this wait stops, while one begun afterwards takes 4 and runs on.
    const std::uint64_t calledOff = phoneWaitsCalledOff_;
    for (;;) {
        if (phoneWaitsCalledOff_ != calledOff) {
            co_return AccountFailure(PairingError::cancelled);
        }
        if (link.isExpired(platform::Clock::shared().now())) {
            co_return AccountFailure(PairingError::expired);
        }
        AccountResult<PairingStatus> status = co_await pairingStatus(link);
        if (status) {
            if (status->state == QStringLiteral("expired")) {
                co_return AccountFailure(PairingError::expired);
            }
            // Both are needed: without a code there is nothing for the user to compare, so a ready
            // state alone keeps the loop going.
            if (status->state == QStringLiteral("ready_to_confirm") && status->localCode(link)) {
                co_return status;
            }
        }
        co_await pause(every);
        // Tested before the loop goes round, because the next round reads members of the session.
        if (!alive) {
            co_return sessionEnded();
        }
    }
}

// Works the code out again from this status and link and compares it with the one the user
// confirmed. A status that gives another code than the one shown is refused before the server
// hears of it.
QCoro::Task<AccountResult<EmptyReply>> AccountSession::confirmPhonePairing(PairingLink link, PairingStatus status,
                                                                           QString confirmedCode) {
    const std::optional<QString> code = status.localCode(link);
    if (status.challengeId != link.challengeId || !code || *code != confirmedCode) {
        co_return AccountFailure(PairingError::notReady);
    }
    // The server confirms first, so a refusal leaves the pins as they were.
    const AccountResult<EmptyReply> confirmed = co_await confirmPairing(status.challengeId);
    if (!confirmed) {
        co_return confirmed.error();
    }
    // The keys pinned are those of the very status whose code was just checked, not fetched anew.
    PinnedPeer phone;
    phone.id = *status.deviceId;
    phone.platform = QStringLiteral("ios");
    phone.name = status.deviceName.value_or(QStringLiteral("iPhone"));
    phone.signingPublicKey = *status.signingPublicKey;
    phone.hpkePublicKey = *status.hpkePublicKey;
    phone.actionPublicKey = status.actionPublicKey;
    phone.pairedAt = platform::Clock::shared().now();
    // Read after the confirmation, so the phone is merged into the pins as they stand now and not
    // as they were before the wait.
    const std::vector<PinnedPeer> current = co_await pinnedPeers();
    const platform::KeyringOutcome saved = co_await pins_.save(PinnedPeer::withPhone(current, std::move(phone)));
    if (!saved) {
        co_return AccountFailure(AccountError::fromKeyring(saved.error()));
    }
    co_return EmptyReply{};
}

// The joining side: checks the link, works out the code, joins at the server and stages the Mac.
// Nothing is pinned yet; that waits for `awaitConfirmation`.
QCoro::Task<AccountResult<PairingPending>> AccountSession::pairFromOffer(QString text, const ActionSigner& signer) {
    // The signer is read before the first suspension: the caller's object
    // need not outlive the call.
    const QByteArray actionKey = signer.publicKey().raw();
    const std::optional<PairingLink> link = PairingLink::parse(text);
    if (!link) {
        co_return AccountFailure(PairingError::badLink);
    }
    // A link for another server is refused here, before this device sends its keys to join.
    const std::optional<QUrl> server = ServerAddress::normalized(baseUrl_.toString(QUrl::FullyEncoded));
    if (!server || *server != link->server) {
        co_return AccountFailure(PairingError::otherServer);
    }
    if (link->isExpired(platform::Clock::shared().now())) {
        co_return AccountFailure(PairingError::expired);
    }
    // Worked out before joining, so a link that yields no code does not reach the server.
    const std::optional<QString> code =
        PairingCode::derive(*link, Base64::encode(keys_.signing().publicKey()),
                            Base64::encode(keys_.hpke().publicKey()), Base64::encode(actionKey));
    if (!code) {
        co_return AccountFailure(PairingError::badLink);
    }
    const AccountResult<EnrollmentResult> joined =
        co_await complete(link->challenge(), actionKey, false, AccountAuth::none);
    if (!joined) {
        co_return joined.error();
    }
    // The pairing goes on from "pending" alone, as the other side has yet to confirm.
    if (joined->state != QStringLiteral("pending")) {
        co_return AccountFailure(
            AccountError::transport(QStringLiteral("Unexpected pairing state ") + joined->state + u'.'));
    }
    // The Mac's id and keys are taken from the link itself, not from the server's reply.
    PinnedPeer mac;
    mac.id = link->macDeviceId;
    mac.platform = QStringLiteral("macos");
    mac.name = QStringLiteral("Mac");
    mac.signingPublicKey = link->macKey;
    mac.hpkePublicKey = link->macHPKEKey;
    mac.pairedAt = platform::Clock::shared().now();
    // Replaces a pairing staged earlier; a wait still running for another device id then ends as
    // not confirmed. The last field is the user's confirmation, still open.
    linkState_.staged = StagedPairing{joined->deviceId, std::move(mac), false};

    PairingPending pending{joined->deviceId, *code, link->challengeId, std::nullopt};
    for (const PinnedPeer& pin : co_await pinnedPeers()) {
        // Pairing again with the Mac already pinned replaces nothing; a pinned Mac with another id
        // is reported, so the user can be told what the new pairing displaces.
        if (pin.platform == QStringLiteral("macos") && pin.id != link->macDeviceId) {
            pending.replacesMac = pin;
            break;
        }
    }
    co_return pending;
}

// A copy of the two ids and the confirmation flag; the staged keys are left out.
std::optional<AccountSession::StagedPairingView> AccountSession::stagedPairing() const {
    if (!linkState_.staged) {
        return std::nullopt;
    }
    return StagedPairingView{linkState_.staged->deviceId, linkState_.staged->mac.id, linkState_.staged->userConfirmed};
}

// Sets the flag and no more. A running `awaitConfirmation` sees it in a later round and does the
// saving.
AccountResult<EmptyReply> AccountSession::confirmStagedPairing() {
    if (!linkState_.staged) {
        return AccountFailure(PairingError::notReady);
    }
    linkState_.staged->userConfirmed = true;
    return EmptyReply{};
}

// Waits for two things that may come in either order: the server granting a session to the new
// device, and the user confirming here. Once both hold, it saves the pin and the identity and
// makes the session use them.
QCoro::Task<AccountResult<EmptyReply>> AccountSession::awaitConfirmation(double timeout, double every) {
    if (!linkState_.staged) {
        co_return AccountFailure(PairingError::notReady);
    }
    const QString deviceId = linkState_.staged->deviceId;
    // However the wait ends, its staged pairing goes; one staged since for
    // another device stays.
    const QPointer<AccountSession> alive(this);
    // The guard may run after the session is gone, when the coroutine ends late, so it tests
    // `alive` before touching a member.
    const auto clearing = qScopeGuard([this, alive, deviceId] {
        if (alive && linkState_.staged && linkState_.staged->deviceId == deviceId) {
            linkState_.staged.reset();
        }
    });
    // Seconds become milliseconds: 1.5 gives 1500. Zero or a negative timeout puts the deadline at
    // the present, so the first test ends the wait.
    const QDateTime deadline = platform::Clock::shared().now().addMSecs(qint64(std::max(0.0, timeout) * 1000));
    std::optional<DeviceSessionToken> held;
    for (;;) {
        if (platform::Clock::shared().now() >= deadline) {
            co_return AccountFailure(PairingError::notConfirmed);
        }
        if (!linkState_.staged || linkState_.staged->deviceId != deviceId) {
            co_return AccountFailure(PairingError::notConfirmed);
        }
        std::optional<AccountFailure> failure;
        const qint64 renewal = std::chrono::milliseconds(renewalMargin).count();
        // A granted token is kept across rounds while the user makes up their mind, and asked for
        // anew when less than `renewalMargin` of its life is left.
        if (!held || platform::Clock::shared().now().msecsTo(held->expiresAt) < renewal) {
            AccountResult<DeviceSessionToken> granted = co_await deviceSession(deviceId);
            if (granted) {
                held = std::move(granted).value();
            } else {
                failure = granted.error();
            }
        }
        // The staged pairing is read again: a call made while the request
        // was out may have confirmed, cancelled or replaced it.
        if (!failure && held && linkState_.staged && linkState_.staged->deviceId == deviceId &&
            linkState_.staged->userConfirmed) {
            // Copied before the next suspension, during which the staged pairing could be
            // replaced.
            const StagedPairing staged = *linkState_.staged;
            const std::vector<PinnedPeer> current = co_await pinnedPeers();
            QMap<QString, QByteArray> identity;
            identity.insert(QStringLiteral("device_id"), deviceId.toUtf8());
            // The new device id goes into the same save call as the Mac's pin, so one outcome
            // covers both.
            const platform::KeyringOutcome saved =
                co_await pins_.save(PinnedPeer::withMac(current, staged.mac), identity);
            if (!saved) {
                co_return AccountFailure(AccountError::fromKeyring(saved.error()));
            }
            // Set after the save, so a keyring failure leaves the session's identity in memory
            // unchanged. The token in hand is taken over, which spares the next request from
            // fetching one.
            deviceId_ = deviceId;
            deviceToken_ = held->token;
            deviceTokenExpiry_ = held->expiresAt;
            co_return EmptyReply{};
        }
        // No failure here means the user has yet to confirm, and the loop sleeps and looks again.
        if (failure && !worthAnotherRound(*failure)) {
            co_return *failure;
        }
        co_await pause(every);
        if (!alive) {
            co_return sessionEnded();
        }
    }
}
