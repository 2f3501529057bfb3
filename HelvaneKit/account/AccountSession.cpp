/*
 * Holds the signed-in state of one device against one platform server and sends its requests.
 * create() checks the address and loads the keys and any stored device id; join() or enrollment
 * then gives a new device its id. Requests go through exchange(), which adds the credential asked
 * for. For device requests that is a short-lived token from ensureDeviceToken(), which is reused
 * until close to its expiry and otherwise obtained by signing a server challenge. The user token,
 * the device token with its expiry, and the device id are shared by these steps.
 */
#include "HelvaneKit/account/AccountSession.h"

#include "HelvaneKit/account/JoinLink.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/DomainLabels.h"
#include "HelvaneKit/text/StrictUtf8.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkReply>
#include <QUuid>

namespace {

// The answer of the development identity provider.
struct UserTokenReply {
    QString accessToken;
};

// A device-session challenge: its id and Base64 nonce.
struct SessionChallengeReply {
    QString challengeId;
    QString nonce;
};

// A device token and its expiry.
struct DeviceTokenReply {
    QString accessToken;
    QDateTime expiresAt;
};

WireValue text(QString value) {
    return WireValue::string(std::move(value));
}

// Takes the bytes up to the terminating zero, so a label adds no separator of its own unless its
// text contains one.
QByteArray label(const char* text) {
    return QByteArray(text);
}

// The one error for an empty signature, which join(), complete() and deviceSession() all treat as
// a failure to sign.
AccountError unsignedText() {
    return AccountError::transport(QStringLiteral("This device's key could not sign the request."));
}

}  // namespace

// This and the two specialisations below must stay ahead of the functions that request these
// replies, because a template has to be specialised before its first use.
template <>
struct ReplyReading<UserTokenReply> {
    static platform::Result<UserTokenReply, DecodingError> read(QByteArrayView body) {
        return readReplyRecord<UserTokenReply>(body, QStringLiteral("user token"), [](ReplyFields& fields) {
            return UserTokenReply{fields.string(u"access_token")};
        });
    }
};

template <>
struct ReplyReading<SessionChallengeReply> {
    static platform::Result<SessionChallengeReply, DecodingError> read(QByteArrayView body) {
        return readReplyRecord<SessionChallengeReply>(body, QStringLiteral("session challenge"),
                                                      [](ReplyFields& fields) {
                                                          SessionChallengeReply reply;
                                                          reply.challengeId = fields.string(u"challenge_id");
                                                          reply.nonce = fields.string(u"nonce");
                                                          return reply;
                                                      });
    }
};

template <>
struct ReplyReading<DeviceTokenReply> {
    static platform::Result<DeviceTokenReply, DecodingError> read(QByteArrayView body) {
        return readReplyRecord<DeviceTokenReply>(body, QStringLiteral("device token"), [](ReplyFields& fields) {
            DeviceTokenReply reply;
            reply.accessToken = fields.string(u"access_token");
            // Required, because ensureDeviceToken() decides by this date whether the token can be
            // used again.
            reply.expiresAt = fields.date(u"expires_at");
            return reply;
        });
    }
};

// Takes the address as given; the check is in create(). The session starts with no device token
// and an expiry in the distant past, so the first device request has to obtain one.
AccountSession::AccountSession(QUrl baseUrl, DeviceKeyStore& store, QString platform, QString deviceName,
                               DeviceKeys keys, std::optional<QString> deviceId,
                               std::chrono::milliseconds transferTimeout)
    : baseUrl_(std::move(baseUrl)),
      store_(store),
      platform_(std::move(platform)),
      deviceName_(std::move(deviceName)),
      keys_(std::move(keys)),
      deviceTokenExpiry_(distantPast()),
      deviceId_(std::move(deviceId)),
      transferTimeout_(transferTimeout) {
    // A redirect is the server's answer, never followed: no header of ours
    // goes to another address.
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QDateTime AccountSession::distantPast() {
    return DeviceLinkState::distantPast();
}

QString AccountSession::unusableAddressText() {
    return QStringLiteral("This server address can't be used: it must be an https address, or http on this computer.");
}

// Names only the host, in its encoded form, without port or path; a question mark stands in when
// the address has none.
QString AccountSession::unreachableText(const QUrl& baseUrl) {
    QString host = baseUrl.host(QUrl::FullyEncoded);
    if (host.isEmpty()) {
        host = QStringLiteral("?");
    }
    return QStringLiteral("Can't reach the server (") + host + QStringLiteral(").");
}

// The order matters: the address is checked before the store is touched, so an unusable address
// creates no keys.
QCoro::Task<platform::Result<std::unique_ptr<AccountSession>, AccountError>>
AccountSession::create(QUrl baseUrl, DeviceKeyStore& store, QString platform, QString deviceName,
                       std::chrono::milliseconds transferTimeout) {
    const std::optional<QUrl> server = JoinLink::serverURL(baseUrl.toString(QUrl::FullyEncoded));
    if (!server) {
        co_return AccountError::transport(unusableAddressText());
    }
    platform::Result<DeviceKeys, AccountError> keys = co_await DeviceKeys::loadOrCreate(store);
    if (!keys) {
        co_return keys.error();
    }
    // A store that cannot say whether it holds an id fails the session: as
    // a device without one, it would enrol again under a new id.
    const platform::KeyringResult<std::optional<QByteArray>> storedId =
        co_await store.load(QStringLiteral("device_id"));
    if (!storedId) {
        co_return AccountError::fromKeyring(storedId.error());
    }
    std::optional<QString> deviceId;
    // Two layers: the result says whether the store could be read, the optional inside whether it
    // holds an id. No stored id is a normal outcome and leaves the session not enrolled.
    if (*storedId) {
        deviceId = strictUtf8(**storedId);
    }
    // Uses the address that serverURL returned, not the one the caller passed in.
    co_return std::unique_ptr<AccountSession>(new AccountSession(*server, store, std::move(platform),
                                                                 std::move(deviceName), std::move(keys).value(),
                                                                 std::move(deviceId), transferTimeout));
}

// Performs one HTTP request and gives back the raw body of a success. Failures come back as
// values: no token, no answer from the server, or a status of 300 and above.
QCoro::Task<AccountResult<QByteArray>>
AccountSession::exchange(QString method, QString path, std::optional<QByteArray> data, AccountAuth auth, bool retried) {
    // The path is joined to the base as text, so it must start with a slash and be encoded
    // already, as projectPath() makes it. Strict parsing makes a badly encoded address invalid
    // instead of repairing it.
    const QUrl address = QUrl::fromEncoded(baseUrl_.toEncoded() + path.toUtf8(), QUrl::StrictMode);
    QNetworkRequest request(address);
    request.setTransferTimeout(int(transferTimeout_.count()));
    request.setRawHeader("Accept", "application/json");
    if (data) {
        request.setRawHeader("Content-Type", "application/json");
    }
    // Each call makes its own key, so the repeat after a 401 carries a new one.
    if (method != QStringLiteral("GET")) {
        request.setRawHeader("Idempotency-Key", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8());
    }
    // A user request without a user token goes out with no Authorization header and leaves the
    // refusal to the server.
    if (auth == AccountAuth::user && userToken_) {
        request.setRawHeader("Authorization", "Bearer " + userToken_->toUtf8());
    } else if (auth == AccountAuth::device) {
        // This may come back into exchange(), but the session requests use AccountAuth::none, so
        // it does not ask for a token again and the recursion ends.
        AccountResult<QString> token = co_await ensureDeviceToken();
        if (!token) {
            co_return token.error();
        }
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    }

    std::unique_ptr<QNetworkReply> reply(
        network_.sendCustomRequest(request, method.toUtf8(), data.value_or(QByteArray())));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tests for a status instead of the reply's error, since Qt also reports 4xx and 5xx answers
    // as errors, and those must reach the server branch below. No status means that no HTTP answer
    // came.
    if (!status.isValid()) {
        co_return AccountFailure(AccountError::transport(unreachableText(baseUrl_)));
    }
    const int code = status.toInt();
    QByteArray body = reply->readAll();
    // The server may refuse a token before its expected expiry. Both the token and its expiry are
    // dropped so that ensureDeviceToken() must obtain a new one, and the request is repeated once.
    // With retried set, a second 401 falls through to the server error below.
    if (code == 401 && auth == AccountAuth::device && !retried) {
        deviceToken_.reset();
        deviceTokenExpiry_ = distantPast();
        co_return co_await exchange(method, path, data, auth, true);
    }
    // Redirects count as failures too, since they are not followed. A 502 whose body is an HTML
    // page has no readable code or message, so it becomes "http_502" with "Request failed".
    if (code >= 300) {
        const ApiErrorBody error = ApiErrorBody::read(body);
        co_return AccountFailure(
            AccountError::server(code, error.code.value_or(QStringLiteral("http_") + QString::number(code)),
                                 error.message.value_or(QStringLiteral("Request failed"))));
    }
    co_return body;
}

QCoro::Task<AccountResult<EmptyReply>> AccountSession::devSignIn(QString subject, QString name) {
    const WireValue body =
        WireValue::object({{QStringLiteral("subject"), text(subject)}, {QStringLiteral("name"), text(name)}});
    AccountResult<UserTokenReply> reply = co_await call<UserTokenReply>(
        QStringLiteral("POST"), QStringLiteral("/dev/idp/token"), body, AccountAuth::none);
    if (!reply) {
        co_return reply.error();
    }
    // Set only after a success, so a failed sign-in leaves an earlier user token in place. It is
    // not written to the store here.
    userToken_ = reply->accessToken;
    co_return EmptyReply{};
}

// Only the public halves of the keys go out. The action key is left out entirely when there is
// none, which agrees with the proof in complete(), where it is also absent.
WireValue AccountSession::publishedKeys(const std::optional<QByteArray>& actionPublicKey) const {
    std::vector<WireValue::Member> keys{
        {QStringLiteral("platform"), text(platform_)},
        {QStringLiteral("name"), text(deviceName_)},
        {QStringLiteral("signing_public_key"), text(Base64::encode(keys_.signing().publicKey()))},
        {QStringLiteral("hpke_public_key"), text(Base64::encode(keys_.hpke().publicKey()))},
    };
    if (actionPublicKey) {
        keys.emplace_back(QStringLiteral("action_public_key"), text(Base64::encode(*actionPublicKey)));
    }
    return WireValue::object(std::move(keys));
}

// Makes the id this device's own, in memory first and then in the store. After a failed save the
// session still uses the id for its lifetime, although the caller receives the keyring's error.
QCoro::Task<std::optional<AccountError>> AccountSession::adoptDeviceId(QString deviceId) {
    deviceId_ = deviceId;
    const platform::KeyringOutcome saved = co_await store_.save(QStringLiteral("device_id"), deviceId.toUtf8());
    if (!saved) {
        co_return AccountError::fromKeyring(saved.error());
    }
    co_return std::nullopt;
}

QCoro::Task<AccountResult<JoinResult>> AccountSession::join(QString code, QString displayName) {
    // The proof covers the label, the code, a newline and then both public keys, in this order,
    // which the server must rebuild exactly. For the code "AB12" the signed bytes are the label,
    // AB12, a newline, the signing key and the HPKE key. The newline marks where the code ends and
    // the key bytes begin.
    const QByteArray message =
        label(domainlabels::joinCode) + code.toUtf8() + '\n' + keys_.signing().publicKey() + keys_.hpke().publicKey();
    const QByteArray proof = keys_.signing().sign(message);
    if (proof.isEmpty()) {
        co_return AccountFailure(unsignedText());
    }
    const WireValue body = WireValue::object({{QStringLiteral("code"), text(code)},
                                              {QStringLiteral("display_name"), text(displayName)},
                                              {QStringLiteral("proof"), text(Base64::encode(proof))},
                                              {QStringLiteral("keys"), publishedKeys(std::nullopt)}});
    // Sent without a credential, as the device has none yet; the code and the proof speak for it.
    AccountResult<JoinResult> joined =
        co_await callJson<JoinResult>(QStringLiteral("POST"), QStringLiteral("/v1/join"), body, AccountAuth::none);
    if (!joined) {
        co_return joined.error();
    }
    // The server has accepted the join by now, yet the call reports a failure if the id cannot be
    // stored, because the id would be lost with this session.
    if (std::optional<AccountError> kept = co_await adoptDeviceId(joined->deviceId)) {
        co_return AccountFailure(*kept);
    }
    co_return joined;
}

QCoro::Task<AccountResult<EnrollmentResult>> AccountSession::enrollThisDevice() {
    AccountResult<EnrollmentChallenge> started = co_await call<EnrollmentChallenge>(
        QStringLiteral("POST"), QStringLiteral("/v1/devices/enroll/start"), WireValue::object({}), AccountAuth::user);
    if (!started) {
        // The pointer is null when the failure is not an AccountError, for instance a decoding
        // error. Only a 403 from the server is turned into needsPairing; other failures pass
        // through unchanged.
        const AccountError* error = started.error().accountError();
        if (error && error->kind() == AccountError::Kind::server && error->status() == 403) {
            co_return AccountFailure(AccountError::needsPairing());
        }
        co_return started.error();
    }
    co_return co_await complete(*started, std::nullopt, true);
}

// Answers an enrolment challenge with a proof of the device's keys. With adopt set, the id in the
// answer becomes this session's own; otherwise the stored id and the one in memory stay as they
// are.
QCoro::Task<AccountResult<EnrollmentResult>> AccountSession::complete(EnrollmentChallenge challenge,
                                                                      std::optional<QByteArray> actionPublicKey,
                                                                      bool adopt, AccountAuth auth) {
    // The signature covers the decoded bytes, while the body below sends the nonce back as the
    // text received.
    const std::optional<QByteArray> nonce = Base64::decode(challenge.nonce);
    if (!nonce) {
        co_return AccountFailure(AccountError::transport(QStringLiteral("bad nonce")));
    }
    // The label depends on whether an action key follows, so a signature over the shorter message
    // cannot pass for one over the longer. The action key comes last, after the HPKE key.
    QByteArray message = label(actionPublicKey ? domainlabels::enrollmentV2 : domainlabels::enrollmentV1) +
                         challenge.challengeId.toUtf8() + '\n' + *nonce + keys_.signing().publicKey() +
                         keys_.hpke().publicKey();
    if (actionPublicKey) {
        message += *actionPublicKey;
    }
    const QByteArray proof = keys_.signing().sign(message);
    if (proof.isEmpty()) {
        co_return AccountFailure(unsignedText());
    }
    const WireValue body = WireValue::object({{QStringLiteral("challenge_id"), text(challenge.challengeId)},
                                              {QStringLiteral("nonce"), text(challenge.nonce)},
                                              {QStringLiteral("proof"), text(Base64::encode(proof))},
                                              {QStringLiteral("keys"), publishedKeys(actionPublicKey)}});
    AccountResult<EnrollmentResult> completed = co_await callJson<EnrollmentResult>(
        QStringLiteral("POST"), QStringLiteral("/v1/devices/enroll/complete"), body, auth);
    if (!completed || !adopt) {
        co_return completed;
    }
    if (std::optional<AccountError> kept = co_await adoptDeviceId(completed->deviceId)) {
        co_return AccountFailure(*kept);
    }
    co_return completed;
}

// Uses the same route as enrollThisDevice(), but with this device's token instead of the user's.
// The challenge is handed to the caller and nothing of it is kept here.
QCoro::Task<AccountResult<EnrollmentChallenge>> AccountSession::startPairingOffer() {
    co_return co_await call<EnrollmentChallenge>(QStringLiteral("POST"), QStringLiteral("/v1/devices/enroll/start"),
                                                 WireValue::object({}), AccountAuth::device);
}

QCoro::Task<AccountResult<EmptyReply>> AccountSession::confirmPairing(QString challengeId) {
    const WireValue body = WireValue::object({{QStringLiteral("challenge_id"), text(challengeId)}});
    co_return co_await call<EmptyReply>(QStringLiteral("POST"), QStringLiteral("/v1/devices/enroll/confirm"), body,
                                        AccountAuth::device);
}

// Trades a signed challenge for a device token in two requests. Neither may use
// AccountAuth::device, since ensureDeviceToken() calls this to obtain that very token. The result
// is only returned; keeping it is left to ensureDeviceToken().
QCoro::Task<AccountResult<AccountSession::DeviceSessionToken>> AccountSession::deviceSession(QString deviceId) {
    const WireValue asked = WireValue::object({{QStringLiteral("device_id"), text(deviceId)}});
    AccountResult<SessionChallengeReply> challenge = co_await call<SessionChallengeReply>(
        QStringLiteral("POST"), QStringLiteral("/v1/devices/session/challenge"), asked, AccountAuth::none);
    if (!challenge) {
        co_return challenge.error();
    }
    const std::optional<QByteArray> nonce = Base64::decode(challenge->nonce);
    if (!nonce) {
        co_return AccountFailure(AccountError::transport(QStringLiteral("bad nonce")));
    }
    // A newline follows each of the two ids, so that their texts cannot run together: "ab" with
    // "c" signs other bytes than "a" with "bc". The nonce comes last, as raw bytes.
    const QByteArray message =
        label(domainlabels::deviceSession) + challenge->challengeId.toUtf8() + '\n' + deviceId.toUtf8() + '\n' + *nonce;
    const QByteArray signature = keys_.signing().sign(message);
    if (signature.isEmpty()) {
        co_return AccountFailure(unsignedText());
    }
    const WireValue proof = WireValue::object({{QStringLiteral("device_id"), text(deviceId)},
                                               {QStringLiteral("challenge_id"), text(challenge->challengeId)},
                                               {QStringLiteral("nonce"), text(challenge->nonce)},
                                               {QStringLiteral("signature"), text(Base64::encode(signature))}});
    AccountResult<DeviceTokenReply> token = co_await call<DeviceTokenReply>(
        QStringLiteral("POST"), QStringLiteral("/v1/devices/session"), proof, AccountAuth::none);
    if (!token) {
        co_return token.error();
    }
    co_return DeviceSessionToken{token->accessToken, token->expiresAt};
}

QCoro::Task<AccountResult<QString>> AccountSession::ensureDeviceToken() {
    const QDateTime now = platform::Clock::shared().now();
    // The time left must exceed the margin, not just equal it. With a margin of 60 seconds, a
    // token with 61 seconds left is reused and one with exactly 60 is renewed. This keeps a token
    // from expiring on its way to the server.
    if (deviceToken_ && now.msecsTo(deviceTokenExpiry_) > std::chrono::milliseconds(renewalMargin).count()) {
        // A copy: QCoro moves from an lvalue given to co_return, which would
        // leave the kept token empty.
        co_return QString(*deviceToken_);
    }
    // Checked only once a new token is needed, because the challenge is requested for this id.
    if (!deviceId_) {
        co_return AccountFailure(AccountError::notEnrolled());
    }
    AccountResult<DeviceSessionToken> session = co_await deviceSession(*deviceId_);
    if (!session) {
        co_return session.error();
    }
    // Token and expiry are replaced together, and only after a success; a failed renewal returns
    // above and leaves both as they were, so the next call tries again.
    deviceToken_ = session->token;
    deviceTokenExpiry_ = session->expiresAt;
    co_return session->token;
}
