// The device link on the account session: direct messages between this
// device and the account's devices it paired with, sealed for exactly one
// of them and carried by the platform's relay.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/account/DirectMessageStream.h"
#include "HelvaneKit/account/LinkedDeviceList.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/LinkedPeers.h"
#include "HelvaneKit/text/InternetDate.h"
#include "Platform/clock/Clock.h"

#include <QUuid>

#include <algorithm>

namespace {

// Ids travel as bare lower-case UUID text of 36 characters, without the braces Qt adds by default.
QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QDateTime now() {
    return platform::Clock::shared().now();
}

}  // namespace

QString AccountSession::noPersonalProjectText() {
    return QStringLiteral("This account has no personal project.");
}

// Answers from the cache while it is younger than `deviceListLife` and no refresh is asked for;
// otherwise asks the server and replaces the cache. A failed request leaves the cached list and
// its time stamp as they were.
QCoro::Task<AccountResult<std::vector<LinkedDevice>>> AccountSession::linkedDevices(bool refresh) {
    // A negative age means the clock was set back after the list was stored. The list then counts
    // as stale, or it would stay fresh until the clock caught up.
    const qint64 age = linkState_.peersAt.msecsTo(now());
    if (!refresh && age >= 0 && age < std::chrono::milliseconds(deviceListLife).count()) {
        std::vector<LinkedDevice> cached = linkState_.peers;
        co_return cached;
    }
    AccountResult<LinkedDeviceList> listed = co_await send<LinkedDeviceList>(
        QStringLiteral("GET"), QStringLiteral("/v1/devices"), std::nullopt, AccountAuth::device);
    if (!listed) {
        co_return listed.error();
    }
    std::vector<LinkedDevice> trusted;
    for (LinkedDevice& device : listed.value().devices) {
        // The filter runs before the list is cached, so a cache hit gives trusted devices too.
        if (device.state == QStringLiteral("trusted")) {
            trusted.push_back(std::move(device));
        }
    }
    linkState_.peers = trusted;
    linkState_.peersAt = now();
    co_return trusted;
}

// The pins are read on every call, even when the device list comes from the cache. With no pins
// the answer is an empty list and no request is made, so an unpaired device gets a success here,
// not an error.
QCoro::Task<AccountResult<std::vector<LinkedDevice>>> AccountSession::linkedPeers(bool refresh) {
    const std::vector<PinnedPeer> pins = co_await pinnedPeers();
    if (pins.empty()) {
        co_return std::vector<LinkedDevice>{};
    }
    const AccountResult<std::vector<LinkedDevice>> listed = co_await linkedDevices(refresh);
    if (!listed) {
        co_return listed.error();
    }
    co_return LinkedPeers::admitted(pins, *listed, deviceId_);
}

// An empty list is a success and means no paired phone; a failure means the peers could not be
// learnt.
QCoro::Task<AccountResult<std::vector<LinkedDevice>>> AccountSession::phones(bool refresh) {
    AccountResult<std::vector<LinkedDevice>> peers = co_await linkedPeers(refresh);
    if (!peers) {
        co_return peers.error();
    }
    std::vector<LinkedDevice> found;
    for (LinkedDevice& peer : peers.value()) {
        if (peer.isPhone()) {
            found.push_back(std::move(peer));
        }
    }
    co_return found;
}

// Gives the first Mac among the peers. No Mac is a success holding an empty optional, so callers
// have two things to test.
QCoro::Task<AccountResult<std::optional<LinkedDevice>>> AccountSession::macDevice(bool refresh) {
    AccountResult<std::vector<LinkedDevice>> peers = co_await linkedPeers(refresh);
    if (!peers) {
        co_return peers.error();
    }
    for (LinkedDevice& peer : peers.value()) {
        if (peer.isMacApp()) {
            co_return std::optional<LinkedDevice>(std::move(peer));
        }
    }
    co_return std::optional<LinkedDevice>();
}

// The pin and the cached entry go before the request is sent. If the server then fails, the caller
// gets that failure but the device is already forgotten here.
QCoro::Task<AccountResult<EmptyReply>> AccountSession::revokeDevice(QString id) {
    co_await unpin(id);
    std::erase_if(linkState_.peers, [&](const LinkedDevice& device) { return device.id == id; });
    // With this old stamp the next `linkedDevices` call goes to the server even without `refresh`.
    linkState_.peersAt = DeviceLinkState::distantPast();
    co_return co_await callJson<EmptyReply>(
        QStringLiteral("POST"), QStringLiteral("/v1/devices/") + pathSegment(id) + QStringLiteral("/revoke"),
        WireValue::object({}), AccountAuth::device);
}

// Asks the server once and keeps the id for the session. A failure, or an account without a
// project, is not kept, so the next call asks again.
QCoro::Task<AccountResult<QString>> AccountSession::personalProjectId() {
    if (linkState_.personalProject) {
        QString known = *linkState_.personalProject;
        co_return known;
    }
    const AccountResult<Me> me =
        co_await send<Me>(QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, deviceOrUser());
    if (!me) {
        co_return me.error();
    }
    if (!me->personalProjectId) {
        // Carried as a transport error because that kind shows its text as it stands, with no code
        // or status added.
        co_return AccountFailure(AccountError::transport(noPersonalProjectText()));
    }
    linkState_.personalProject = me->personalProjectId;
    QString learnt = *me->personalProjectId;
    co_return learnt;
}

// Looks up the recipient, seals the bytes for its key and posts the envelope. The id returned is
// made here, not by the server, and success means the relay took the envelope, not that the
// recipient opened it.
QCoro::Task<AccountResult<QString>> AccountSession::sendDirectBytes(DirectKind kind, QByteArray plaintext, QString to,
                                                                    double lifetimeSeconds) {
    if (!deviceId_) {
        co_return AccountFailure(AccountError::notEnrolled());
    }
    // Copied before the first suspension, so the header names the device enrolled when the call
    // began even if `deviceId_` changes meanwhile.
    const QString sender = *deviceId_;
    std::optional<LinkedDevice> recipient;
    // The first round accepts the cached list, the second forces a fresh one. A device paired
    // since the list was stored is thus found, and an unknown id costs one forced refresh before
    // it is refused.
    for (int attempt = 0; attempt < 2 && !recipient; ++attempt) {
        const bool refresh = attempt == 1;
        const AccountResult<std::vector<LinkedDevice>> peers = co_await linkedPeers(refresh);
        if (!peers) {
            co_return peers.error();
        }
        const auto found =
            std::find_if(peers->begin(), peers->end(), [&](const LinkedDevice& peer) { return peer.id == to; });
        if (found != peers->end()) {
            recipient = *found;
        }
    }
    // A missing recipient and one whose key is not valid Base64 both end as `noSuchDevice`.
    const std::optional<QByteArray> recipientKey = recipient ? Base64::decode(recipient->hpkePublicKey) : std::nullopt;
    if (!recipientKey) {
        co_return AccountFailure(DirectLinkError::noSuchDevice());
    }
    if (recipient->platform != directkind::recipientPlatform(kind)) {
        co_return AccountFailure(DirectLinkError::wrongPlatform(LinkedPeers::wrongRecipientText(kind)));
    }
    // The two ids serve different ends: the message id goes back to the caller, while the envelope
    // id is what a receiver remembers and acknowledges.
    const QString messageId = newId();
    const QString envelopeId = newId();
    // Asked for after the recipient checks, so a refused recipient costs no project lookup.
    const AccountResult<QString> project = co_await personalProjectId();
    if (!project) {
        co_return project.error();
    }
    // The clock is read here, after the lookups, so time spent waiting for them does not shorten
    // the message's life. The life asked for is clamped first.
    const EnvelopeCrypto::Header header{envelopeId,
                                        messageId,
                                        *project,
                                        sender,
                                        recipient->id,
                                        directkind::rawValue(kind),
                                        now().addSecs(LinkedPeers::clampedLife(lifetimeSeconds).count())};
    AccountResult<WireValue> envelope = sealBytes(*recipientKey, header, plaintext);
    if (!envelope) {
        co_return envelope.error();
    }
    std::vector<WireValue::Member> members;
    members.emplace_back(QStringLiteral("envelope"), std::move(envelope).value());
    WireValue body = WireValue::object(std::move(members));
    const AccountResult<EmptyReply> posted = co_await callJson<EmptyReply>(
        QStringLiteral("POST"), QStringLiteral("/v1/relay/direct"), std::move(body), AccountAuth::device);
    if (!posted) {
        co_return posted.error();
    }
    co_return messageId;
}

// The feed is shared: the session's map keeps one reference for `takeDirect` to fill, and the
// stream gets the other. It starts empty, so messages taken before this call are not replayed. The
// key is what `unsubscribe` needs to drop the map's reference.
std::unique_ptr<DirectMessageStream> AccountSession::directMessages() {
    const QUuid key = QUuid::createUuid();
    auto feed = std::make_shared<DirectMessageFeed>();
    linkState_.subscribers.insert(key, feed);
    return std::make_unique<DirectMessageStream>(*this, key, std::move(feed));
}

void AccountSession::unsubscribe(const QUuid& key) {
    linkState_.subscribers.remove(key);
}

// Ends in one of three ways: opened, rejected for good, or to be retried when this device is not
// enrolled or its peers can't be learnt. The tests on the envelope's own fields come first, so a
// wrong kind or recipient is rejected without a request.
QCoro::Task<DirectOpenResult> AccountSession::openDirect(RelayEnvelope envelope) {
    if (!deviceId_) {
        co_return DirectOpenResult::retryLater();
    }
    const QString me = *deviceId_;
    const std::optional<DirectKind> kind = directkind::fromRawValue(envelope.kind);
    if (!kind) {
        co_return DirectOpenResult::rejected(LinkedPeers::notDirectText());
    }
    if (envelope.recipientDeviceId != me) {
        co_return DirectOpenResult::rejected(LinkedPeers::otherRecipientText());
    }
    const auto senderIn = [&](const std::vector<LinkedDevice>& peers) {
        return std::find_if(peers.begin(), peers.end(), [&](const LinkedDevice& peer) {
            return peer.id == envelope.senderDeviceId && peer.state == QStringLiteral("trusted");
        });
    };
    // The cached list may be older than the pairing, so an unknown sender is looked up once more
    // in a fresh one. If that refresh fails, `peers` holds the failure and the envelope is retried
    // later instead of being rejected.
    AccountResult<std::vector<LinkedDevice>> peers = co_await linkedPeers(false);
    if (peers && std::none_of(peers->begin(), peers->end(),
                              [&](const LinkedDevice& peer) { return peer.id == envelope.senderDeviceId; })) {
        peers = co_await linkedPeers(true);
    }
    if (!peers) {
        co_return DirectOpenResult::retryLater();
    }
    // A sender bearing this device's own id is turned away like an unpaired one.
    const auto sender = senderIn(*peers);
    if (sender == peers->end() || sender->id == me) {
        co_return DirectOpenResult::rejected(LinkedPeers::notPairedText());
    }
    if (sender->platform != directkind::senderPlatform(*kind)) {
        co_return DirectOpenResult::rejected(LinkedPeers::wrongSenderText(*kind, sender->platform));
    }
    // The key comes from the peer's record, not from the envelope, so an envelope cannot bring the
    // key it is checked against.
    const std::optional<QByteArray> signingKey = Base64::decode(sender->signingPublicKey);
    if (!signingKey || signingKey->size() != 32) {
        co_return DirectOpenResult::rejected(LinkedPeers::senderKeyText());
    }
    const platform::Result<QByteArray, EnvelopeCrypto::Failure> plaintext =
        EnvelopeCrypto::open(envelope, me, keys_.hpke(), *signingKey, now());
    if (!plaintext) {
        co_return DirectOpenResult::rejected(plaintext.error().text());
    }
    DirectMessage message;
    message.kind = *kind;
    message.envelopeId = envelope.envelopeId;
    message.messageId = envelope.messageId;
    message.sender = *sender;
    // This time also decides how long `takeDirect` remembers the envelope id.
    message.expiresAt = InternetDate::parse(envelope.expiresAt).value_or(now());
    message.body = *plaintext;
    co_return DirectOpenResult::opened(std::move(message));
}

// Opens one envelope and settles it. An opened message is remembered, handed to the subscribers
// and returned; a rejected envelope is remembered and counts as handled without a message.
QCoro::Task<AccountSession::DirectTaking> AccountSession::takeDirect(RelayEnvelope envelope) {
    // Copied first, because the envelope is moved away on the next line.
    const QString envelopeId = envelope.envelopeId;
    const DirectOpenResult result = co_await openDirect(std::move(envelope));
    if (const DirectMessage* message = std::get_if<DirectMessage>(&result.outcome)) {
        linkState_.remember(envelopeId, message->expiresAt);
        // `std::as_const` keeps the loop from detaching the shared Qt container.
        for (const std::shared_ptr<DirectMessageFeed>& feed : std::as_const(linkState_.subscribers)) {
            feed->add(*message);
        }
        co_return DirectTaking{*message, true};
    }
    if (std::holds_alternative<DirectOpenResult::Rejected>(result.outcome)) {
        linkState_.remember(envelopeId, now().addSecs(rejectionMemory.count()));
        co_return DirectTaking{std::nullopt, true};
    }
    // The id is not remembered here, so the same envelope is tried afresh when it comes again.
    co_return DirectTaking{};
}

// The answer tells whether the envelope is dealt with. A repeat counts as dealt with even when
// nobody is subscribed, since that test comes first.
QCoro::Task<bool> AccountSession::routeDirect(RelayEnvelope envelope) {
    if (linkState_.seen.contains(envelope.envelopeId)) {
        co_return true;
    }
    // Without a subscriber the envelope stays unopened and unremembered, so a later `pollDirect`
    // can still take it.
    if (linkState_.subscribers.isEmpty()) {
        co_return false;
    }
    const DirectTaking taken = co_await takeDirect(std::move(envelope));
    co_return taken.handled;
}

// Fetches the waiting envelopes and returns the messages newly opened. Subscribers get the same
// messages through `takeDirect`, so a caller that also holds a stream sees them twice.
QCoro::Task<AccountResult<std::vector<DirectMessage>>> AccountSession::pollDirect() {
    const AccountResult<PendingEnvelopes> pending = co_await send<PendingEnvelopes>(
        QStringLiteral("GET"), QStringLiteral("/v1/relay/envelopes"), std::nullopt, AccountAuth::device);
    if (!pending) {
        co_return pending.error();
    }
    std::vector<DirectMessage> opened;
    for (const RelayEnvelope& envelope : pending->envelopes) {
        // Envelopes of other kinds are passed over without an acknowledgement.
        if (!directkind::fromRawValue(envelope.kind)) {
            continue;
        }
        if (linkState_.seen.contains(envelope.envelopeId)) {
            // Already taken, perhaps through `routeDirect`, so it is acknowledged but not opened
            // again. The result can be ignored: if the acknowledgement fails, the envelope comes
            // back and ends here while its id is remembered.
            static_cast<void>(co_await ack(envelope.envelopeId));
            continue;
        }
        DirectTaking taken = co_await takeDirect(envelope);
        if (taken.message) {
            opened.push_back(std::move(*taken.message));
        }
        // An envelope to be retried is not acknowledged, so the relay is not told it was taken.
        if (taken.handled) {
            static_cast<void>(co_await ack(envelope.envelopeId));
        }
    }
    co_return opened;
}

// Sends one after another and goes on past failures. With three devices of which one is on the
// wrong platform, the result is 2; which one failed is not told.
QCoro::Task<int> AccountSession::sendDirectToAll(DirectKind kind, QByteArray plaintext,
                                                 std::vector<LinkedDevice> devices, double lifetimeSeconds) {
    int sent = 0;
    for (const LinkedDevice& device : devices) {
        const AccountResult<QString> one = co_await sendDirectBytes(kind, plaintext, device.id, lifetimeSeconds);
        if (one) {
            ++sent;
        }
    }
    co_return sent;
}
