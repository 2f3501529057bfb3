#pragma once

#include "HelvaneKit/account/AccountFailure.h"
#include "HelvaneKit/account/AccountRecords.h"
#include "HelvaneKit/account/AccountReplies.h"
#include "HelvaneKit/account/ConversationRecords.h"
#include "HelvaneKit/account/DeviceKeys.h"
#include "HelvaneKit/account/RefusedEnvelopes.h"
#include "HelvaneKit/account/ReplyStream.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/link/DeviceKeyStore.h"
#include "HelvaneKit/link/DeviceLinkState.h"
#include "HelvaneKit/link/DirectCoding.h"
#include "HelvaneKit/link/DirectOpenResult.h"
#include "HelvaneKit/link/EnrollmentChallenge.h"
#include "HelvaneKit/link/PairingLink.h"
#include "HelvaneKit/link/PairingPending.h"
#include "HelvaneKit/link/PairingStatus.h"
#include "HelvaneKit/link/PinnedPeerStore.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

// How one request of the account session is authorised.
enum class AccountAuth {
    // No Authorization header.
    none,
    // The signed-in user's token, when there is one; else no header.
    user,
    // A current device token, renewed first when it runs out within a minute.
    device
};

// This device speaking to the platform server: its identity keys (loaded
// or made in the device's secret store when the session is made), the
// signed-in user's token (in memory only), the device id the server gave
// (kept in the store as "device_id") and a short-lived device token, and
// the one request sender every request of the account client goes through.
//
// Operations are coroutines on the thread that owns the session, which
// goes on with other work at every co_await: two operations that both need
// a device token while there is none each fetch one, and the one finishing
// last is kept.
//
// The platform label names the host's kind of device as the server knows
// it: a Linux desktop that plays the part of the Mac app enrols as
// "macos", since the platform tells its desktop and phone apps apart by
// "macos" and "ios".
class ActionSigner;
class DirectMessageStream;

class AccountSession : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTransferTimeout{20000};
    // A device token is used while more than this much of its life is left.
    static constexpr std::chrono::seconds renewalMargin{60};

    // A session for the server at `baseUrl`, which must be an https address
    // (or http on this computer's loopback), so a bearer token never goes
    // over the network in clear text. Fails when the address is not one,
    // or the store cannot be read or cannot keep new keys: a store that
    // cannot be read never costs the device its identity or its id.
    static QCoro::Task<platform::Result<std::unique_ptr<AccountSession>, AccountError>>
    create(QUrl baseUrl, DeviceKeyStore& store, QString platform, QString deviceName,
           std::chrono::milliseconds transferTimeout = defaultTransferTimeout);

    // The sentence of an unusable server address.
    static QString unusableAddressText();
    // The sentence when no reply came from the server at `baseUrl`.
    static QString unreachableText(const QUrl& baseUrl);

    const QUrl& baseUrl() const { return baseUrl_; }
    DeviceKeyStore& store() const { return store_; }
    const QString& platform() const { return platform_; }
    const QString& deviceName() const { return deviceName_; }
    const DeviceKeys& keys() const { return keys_; }
    const std::optional<QString>& userToken() const { return userToken_; }
    const std::optional<QString>& deviceToken() const { return deviceToken_; }
    const QDateTime& deviceTokenExpiry() const { return deviceTokenExpiry_; }
    const std::optional<QString>& deviceId() const { return deviceId_; }
    bool isEnrolled() const { return deviceId_.has_value(); }
    // The time before any token: the expiry of no token.
    static QDateTime distantPast();

    // Signing in. Through the server's development identity provider, or
    // with a user token got elsewhere.
    QCoro::Task<AccountResult<EmptyReply>> devSignIn(QString subject, QString name);
    void setUserToken(QString token) { userToken_ = std::move(token); }

    // Redeems a join code, signed and sent exactly as passed, and so enrols
    // this device without a user sign-in.
    QCoro::Task<AccountResult<JoinResult>> join(QString code, QString displayName);

    // Enrols this device under the signed-in user, adopting the new id. An
    // account that already has a trusted device is refused with
    // needsPairing: the device is then paired from that one.
    QCoro::Task<AccountResult<EnrollmentResult>> enrollThisDevice();
    // Completes an enrolment: with an action key the proof is of version
    // two and the key is published. With `adopt` the new id becomes this
    // device's; without, nothing here changes (a phone enrolled from an
    // offer keeps the result itself). A phone joining an offer passes
    // `AccountAuth::none`, so the user's token stays on this device.
    QCoro::Task<AccountResult<EnrollmentResult>> complete(EnrollmentChallenge challenge,
                                                          std::optional<QByteArray> actionPublicKey, bool adopt,
                                                          AccountAuth auth = AccountAuth::user);
    // A pairing offer of this enrolled device, which another device
    // completes, and its confirmation.
    QCoro::Task<AccountResult<EnrollmentChallenge>> startPairingOffer();
    QCoro::Task<AccountResult<EmptyReply>> confirmPairing(QString challengeId);

    // A fresh device token for the device (nothing is kept).
    struct DeviceSessionToken {
        QString token;
        QDateTime expiresAt;
    };
    QCoro::Task<AccountResult<DeviceSessionToken>> deviceSession(QString deviceId);
    // The device token, renewed when none is kept or it runs out within a
    // minute; notEnrolled without a device id.
    QCoro::Task<AccountResult<QString>> ensureDeviceToken();

    // The account's records. Every call asks the server again and gives its
    // answer as it came, lists in the server's order. The signed-in user and
    // the project list are asked for with the device token on an enrolled
    // device, else with the user token (or without one); everything else
    // needs the device token.
    using Me = AccountMe;
    using InviteState = AccountInviteState;
    using Notification = AccountNotification;
    using TaskInfo = AccountTaskInfo;
    QCoro::Task<AccountResult<Me>> me();
    QCoro::Task<AccountResult<std::vector<Notification>>> notifications();
    QCoro::Task<AccountResult<std::vector<AccountProject>>> projects();
    QCoro::Task<AccountResult<AccountProject>> createProject(QString alias);
    QCoro::Task<AccountResult<InviteCreated>> createInvite(QString projectId, QString role);
    QCoro::Task<AccountResult<std::vector<InviteState>>> invites(QString projectId);
    // Joins the project the invite token was made for.
    QCoro::Task<AccountResult<AccountProject>> acceptInvite(QString token);
    // The people of the project, from its snapshot.
    QCoro::Task<AccountResult<std::vector<AccountProjectMember>>> projectMembers(QString projectId);
    QCoro::Task<AccountResult<std::vector<TaskInfo>>> tasks(QString projectId);
    // Lets the runner device execute the project's tasks.
    QCoro::Task<AccountResult<AnyJsonReply>> grantRunner(QString projectId, QString deviceId);

    // The global conversation: a message sealed for one trusted runner
    // device of the account, the runner's turn cancelled, its answers
    // polled, opened and acknowledged. Every request needs the device token.
    using Device = AccountDeviceRecord;
    using Reply = AccountReply;
    static const QSet<QString>& replyKinds() { return AccountReply::kinds(); }
    // A message's envelope lives a day, a cancel's ten minutes.
    static constexpr std::chrono::seconds messageLife{86400};
    static constexpr std::chrono::seconds cancelLife{600};
    static QString noRunnerText();
    static QString runnerNotFoundText();

    QCoro::Task<AccountResult<ConversationRef>> globalConversation();
    QCoro::Task<AccountResult<std::vector<Device>>> devices();
    QCoro::Task<AccountResult<Device>> deviceKeys(QString deviceId);
    // The trusted runner a message goes to: the first of the list, or the
    // preferred one; a preferred id that names no trusted runner is none,
    // never another runner.
    static std::optional<Device> chooseRunner(const std::vector<Device>& devices,
                                              const std::optional<QString>& preferredRunner);
    // Seals the message for the chosen runner and posts it to the
    // conversation; gives the new message's id. The scope travels only
    // inside the sealed message; `workdir` is sent when given (empty text
    // too), `roots` when there is at least one.
    QCoro::Task<AccountResult<QString>> send(QString text, QString clientRequestId,
                                             std::optional<QString> preferredRunner, QStringList scope,
                                             std::optional<QString> workdir, QStringList roots);
    // Asks the runner to stop its turn on the message.
    QCoro::Task<AccountResult<EmptyReply>> cancelTurn(QString messageId, QString runnerId);
    // The answers among the envelopes waiting for this device, in their
    // order. Direct messages go to the device link. What was dealt with is
    // acknowledged in the background (failures ignored: the server delivers
    // it again): an opened answer, a kind nobody here reads, and an answer
    // that can never open; one whose sender's keys could not be had stays
    // for a later poll.
    QCoro::Task<AccountResult<std::vector<Reply>>> fetchReplies();
    // The answer in an envelope for this device from a trusted runner of
    // the account, or none (nothing is thrown or logged).
    QCoro::Task<std::optional<Reply>> open(RelayEnvelope envelope);
    // Tells the server the envelope was dealt with. The session's own
    // acknowledgements leave a failure be: the server keeps the envelope and
    // hands it over again at the next fetch, which acknowledges it again.
    QCoro::Task<AccountResult<AnyJsonReply>> ack(QString envelopeId);
    // The relay channel: the runners' answers as the server pushes them.
    // Fails only as getting the device token fails; every later problem
    // ends the stream.
    QCoro::Task<AccountResult<std::unique_ptr<ReplyStream>>> replyStream();
    // Acknowledgements of polled envelopes still running: a host drops the
    // session once none is, or they end unanswered.
    int acknowledgementsRunning() const { return acknowledgementsRunning_; }

    // The device link's state in memory, from the session's start.
    const DeviceLinkState& linkState() const { return linkState_; }
    // The devices paired with this one, in pin order: empty when there are
    // none or the key store cannot be read (then nothing is trusted).
    QCoro::Task<std::vector<PinnedPeer>> pinnedPeers() { return pins_.pinned(); }
    // Forgets every pin of `id`; a store that refuses leaves the set as it
    // was, and nothing is reported.
    QCoro::Task<> unpin(QString id) { return pins_.unpin(std::move(id)); }

    // The device link: direct messages between this device and the devices
    // of the account it paired with. A device is a peer only when the
    // server lists it as "trusted" and it is pinned here with the same id,
    // platform and signing key, and it is never this device; envelopes are
    // sealed with the pinned key-agreement key.
    //
    // The device list is kept for 20 s unless a refresh is asked for; an
    // envelope that cannot be taken is remembered for an hour.
    static constexpr std::chrono::seconds deviceListLife{20};
    static constexpr std::chrono::seconds rejectionMemory{3600};
    static QString noPersonalProjectText();

    // The account's "trusted" devices, in the server's order.
    QCoro::Task<AccountResult<std::vector<LinkedDevice>>> linkedDevices(bool refresh);
    // The trusted devices pinned here, in pin order, each with its pinned
    // key-agreement key; no request when nothing is pinned.
    QCoro::Task<AccountResult<std::vector<LinkedDevice>>> linkedPeers(bool refresh);
    QCoro::Task<AccountResult<std::vector<LinkedDevice>>> phones(bool refresh);
    QCoro::Task<AccountResult<std::optional<LinkedDevice>>> macDevice(bool refresh);
    // Unpins the device and drops it from the kept list (both stay done
    // when the request fails), then asks the server to revoke it.
    QCoro::Task<AccountResult<EmptyReply>> revokeDevice(QString id);
    // The account's personal project, under which envelopes are filed;
    // asked for once per session.
    QCoro::Task<AccountResult<QString>> personalProjectId();

    // Seals the body for the linked peer `to` and posts it to the relay;
    // gives the new message's id. The lifetime is held to 30 to 3,600 s. A
    // device missing from the kept list is looked for once more after a
    // refresh.
    template <typename Body>
    QCoro::Task<AccountResult<QString>> sendDirect(Body body, QString to, double lifetimeSeconds) {
        return sendDirectBytes(Body::kind, DirectCoding::encodeBody(body), std::move(to), lifetimeSeconds);
    }
    // The same body to each device, one after another; how many sends
    // succeeded (a failed one is skipped).
    template <typename Body>
    QCoro::Task<int> sendDirect(Body body, std::vector<LinkedDevice> toAll, double lifetimeSeconds) {
        return sendDirectToAll(Body::kind, DirectCoding::encodeBody(body), std::move(toAll), lifetimeSeconds);
    }
    // A new subscriber's stream of the direct messages opened from now on.
    std::unique_ptr<DirectMessageStream> directMessages();
    // Checks an envelope that arrived against the trust rule and opens it.
    QCoro::Task<DirectOpenResult> openDirect(RelayEnvelope envelope);
    // An envelope that arrived by the channel or a fetch: true when it was
    // handled (taken before, opened and handed to the subscribers, or
    // refused for good) and the server may forget it; false to leave it
    // there (no subscriber yet, or its sender could not be looked up).
    QCoro::Task<bool> routeDirect(RelayEnvelope envelope);
    // Fetches the direct envelopes waiting for this device, opens and
    // acknowledges them; gives the opened messages, which the subscribers
    // get too.
    QCoro::Task<AccountResult<std::vector<DirectMessage>>> pollDirect();

    // Pairing a phone with this desktop, face to face. The desktop keeps
    // nothing between its calls: it opens an offer and shows the link,
    // waits until a phone joined it, shows the code of `localCode`, and
    // once the user said both screens show it, confirms with those digits
    // and pins the phone. The phone (a session of platform "ios") joins
    // the offer from the scanned link and shows its code; its pairing is
    // staged until the user confirms on it and the server lets its new
    // identity in, and then it takes that identity and pins the desktop.
    // `every` and `timeout` are seconds. A wait whose session is destroyed
    // while it sleeps ends at its wake-up with a transport error, touching
    // nothing of the session.
    QCoro::Task<AccountResult<PairingLink>> startPhonePairing();
    // One read of the offer's enrolment.
    QCoro::Task<AccountResult<PairingStatus>> pairingStatus(PairingLink link);
    // Polls until a phone joined with all its details; a failed read is
    // tried again in the next round, an offer past its expiry fails.
    QCoro::Task<AccountResult<PairingStatus>> awaitPhoneReady(PairingLink link, double every);
    // Calls off every awaitPhoneReady running now (the user closed the code,
    // say): each ends with `cancelled` before its next read, at the latest
    // when its current round's sleep ends. A wait started later runs on.
    void cancelPhonePairing() { ++phoneWaitsCalledOff_; }
    // Confirms the phone on the server and pins it, only when the six
    // digits the user confirmed are this desktop's code for it; else
    // notReady, with nothing asked or pinned.
    QCoro::Task<AccountResult<EmptyReply>> confirmPhonePairing(PairingLink link, PairingStatus status,
                                                               QString confirmedCode);
    // Joins the offer of the scanned link as a new device of the account,
    // without the user's token, and stages the pairing.
    QCoro::Task<AccountResult<PairingPending>> pairFromOffer(QString link, const ActionSigner& signer);
    struct StagedPairingView {
        QString deviceId;
        QString macId;
        bool userConfirmed = false;
        bool operator==(const StagedPairingView&) const = default;
    };
    std::optional<StagedPairingView> stagedPairing() const;
    // The user confirmed the code on the phone; notReady with nothing staged.
    AccountResult<EmptyReply> confirmStagedPairing();
    void cancelStagedPairing() { linkState_.staged.reset(); }
    // Waits until the pairing can finish and finishes it: the device id
    // and the desktop's pin are written in one write of the key store and
    // only then taken. An unreachable server and 401 refusals are tried
    // again until the time is up; the staged pairing is gone afterwards.
    QCoro::Task<AccountResult<EmptyReply>> awaitConfirmation(double timeout, double every);

    // An id as one segment of a request path: every character but letters,
    // digits and "-._~" percent-encoded, "/" among them.
    static QString pathSegment(const QString& id);

    // The request sender: `method` and `path` ("/v1/…", no query) on the
    // base address, the JSON body when given, authorised as `auth`; the
    // reply read as Response. A rejected device token is dropped and the
    // request made once more with a new one (`retried` is the sender's
    // own: callers pass false).
    template <typename Response>
    QCoro::Task<AccountResult<Response>> send(QString method, QString path, std::optional<QByteArray> data,
                                              AccountAuth auth, bool retried = false) {
        AccountResult<QByteArray> body = co_await exchange(method, path, data, auth, retried);
        if (!body) {
            co_return body.error();
        }
        platform::Result<Response, DecodingError> record = ReplyReading<Response>::read(*body);
        if (!record) {
            co_return AccountFailure(record.error());
        }
        co_return std::move(record).value();
    }

    // The record form: the body written by the wire writer, and dropped
    // from a "GET".
    template <typename Response>
    QCoro::Task<AccountResult<Response>> call(QString method, QString path, std::optional<WireValue> body,
                                              AccountAuth auth) {
        std::optional<QByteArray> data;
        if (body && method != QStringLiteral("GET")) {
            platform::Result<QByteArray> written = CanonicalJson::write(*body);
            if (!written) {
                co_return AccountFailure(written.error());
            }
            data = std::move(written).value();
        }
        co_return co_await send<Response>(method, path, data, auth);
    }

    // The map form: the body written by the wire writer and always sent.
    template <typename Response>
    QCoro::Task<AccountResult<Response>> callJson(QString method, QString path, WireValue json, AccountAuth auth) {
        platform::Result<QByteArray> written = CanonicalJson::write(json);
        if (!written) {
            co_return AccountFailure(written.error());
        }
        std::optional<QByteArray> data = std::move(written).value();
        co_return co_await send<Response>(method, path, data, auth);
    }

private:
    // The channel hands what it receives to the session's one rule.
    friend class ReplyStream;
    // A stream that ends takes its subscriber off.
    friend class DirectMessageStream;

    // What one delivered envelope came to: the answer in it, and whether
    // the server may forget it.
    struct EnvelopeHandling {
        std::optional<Reply> reply;
        bool acknowledge = false;
    };
    // An answer, or none; `forGood` when the envelope can never open.
    struct OpenedReply {
        std::optional<Reply> reply;
        bool forGood = false;
    };

    AccountSession(QUrl baseUrl, DeviceKeyStore& store, QString platform, QString deviceName, DeviceKeys keys,
                   std::optional<QString> deviceId, std::chrono::milliseconds transferTimeout);

    // One request and its reply's body, after the status rules.
    QCoro::Task<AccountResult<QByteArray>> exchange(QString method, QString path, std::optional<QByteArray> data,
                                                    AccountAuth auth, bool retried);
    // The keys' public halves as the server is given them.
    WireValue publishedKeys(const std::optional<QByteArray>& actionPublicKey) const;
    // Takes the id the server gave as this device's and keeps it in the
    // store; the store's failure, or none.
    QCoro::Task<std::optional<AccountError>> adoptDeviceId(QString deviceId);
    // The path of something under one project ("/v1/projects/<id><suffix>").
    static QString projectPath(const QString& projectId, QStringView suffix);
    // Who a message or cancel is sealed by and for: this device, the
    // conversation, and the trusted runner with its key-agreement key.
    struct SealTarget {
        QString sender;
        ConversationRef conversation;
        QString runnerId;
        QByteArray runnerKey;
    };
    // The target for the preferred runner (or the first); `noRunner` is
    // the sentence when there is none.
    QCoro::Task<AccountResult<SealTarget>> sealTarget(std::optional<QString> preferredRunner, QString noRunner);
    // The one rule for a delivered envelope, polled or pushed.
    QCoro::Task<EnvelopeHandling> take(RelayEnvelope envelope);
    QCoro::Task<OpenedReply> openReply(RelayEnvelope envelope);
    // What one direct envelope came to: the opened message, and whether it
    // was dealt with for good (opened or refused; then remembered).
    struct DirectTaking {
        std::optional<DirectMessage> message;
        bool handled = false;
    };
    QCoro::Task<DirectTaking> takeDirect(RelayEnvelope envelope);
    QCoro::Task<AccountResult<QString>> sendDirectBytes(DirectKind kind, QByteArray plaintext, QString to,
                                                        double lifetimeSeconds);
    QCoro::Task<int> sendDirectToAll(DirectKind kind, QByteArray plaintext, std::vector<LinkedDevice> devices,
                                     double lifetimeSeconds);
    void unsubscribe(const QUuid& key);
    // An acknowledgement left running; its failure is ignored.
    void startAcknowledgement(QString envelopeId);
    // The envelope sealed by this device for the runner, as its JSON object.
    AccountResult<WireValue> sealFor(const QByteArray& hpkePublicKey, const EnvelopeCrypto::Header& header,
                                     const WireValue& plaintext) const;
    AccountResult<WireValue> sealBytes(const QByteArray& hpkePublicKey, const EnvelopeCrypto::Header& header,
                                       const QByteArray& plaintext) const;
    // Device authorisation on an enrolled device, else the user's.
    AccountAuth deviceOrUser() const { return deviceId_ ? AccountAuth::device : AccountAuth::user; }

    QUrl baseUrl_;
    DeviceKeyStore& store_;
    QString platform_;
    QString deviceName_;
    DeviceKeys keys_;
    std::optional<QString> userToken_;
    std::optional<QString> deviceToken_;
    QDateTime deviceTokenExpiry_;
    std::optional<QString> deviceId_;
    std::chrono::milliseconds transferTimeout_;
    RefusedEnvelopes refused_;
    DeviceLinkState linkState_;
    // Counts cancelPhonePairing calls; a wait ends once it differs from the
    // count it started with.
    std::uint64_t phoneWaitsCalledOff_ = 0;
    PinnedPeerStore pins_{store_, linkState_};
    int acknowledgementsRunning_ = 0;
    QNetworkAccessManager network_;
};
