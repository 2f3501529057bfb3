// The global conversation of the session: messages sealed for a runner,
// cancelled turns, and the runner's answers polled, opened and
// acknowledged.

#include "HelvaneKit/account/AccountSession.h"
#include "HelvaneKit/crypto/Base64.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/clock/Clock.h"

#include <QUuid>

namespace {

// A new id of a message or an envelope: a random UUID in lower case.
QString newEnvelopeId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

WireValue textList(const QStringList& texts) {
    std::vector<WireValue> items;
    items.reserve(texts.size());
    for (const QString& text : texts) {
        items.push_back(WireValue::string(text));
    }
    return WireValue::array(std::move(items));
}

}  // namespace

QString AccountSession::noRunnerText() {
    return QStringLiteral("No runner is connected to your account yet.");
}

QString AccountSession::runnerNotFoundText() {
    return QStringLiteral("Runner not found.");
}

QCoro::Task<AccountResult<ConversationRef>> AccountSession::globalConversation() {
    co_return co_await send<ConversationRef>(QStringLiteral("GET"), QStringLiteral("/v1/conversations/global"),
                                             std::nullopt, AccountAuth::device);
}

QCoro::Task<AccountResult<std::vector<AccountSession::Device>>> AccountSession::devices() {
    co_return co_await send<std::vector<Device>>(QStringLiteral("GET"), QStringLiteral("/v1/devices"), std::nullopt,
                                                 AccountAuth::device);
}

QCoro::Task<AccountResult<AccountSession::Device>> AccountSession::deviceKeys(QString deviceId) {
    co_return co_await send<Device>(QStringLiteral("GET"), QStringLiteral("/v1/device-keys/") + pathSegment(deviceId),
                                    std::nullopt, AccountAuth::device);
}

std::optional<AccountSession::Device> AccountSession::chooseRunner(const std::vector<Device>& devices,
                                                                   const std::optional<QString>& preferredRunner) {
    for (const Device& device : devices) {
        if (device.isTrustedRunner() && (!preferredRunner || device.id == *preferredRunner)) {
            return device;
        }
    }
    return std::nullopt;
}

AccountResult<WireValue> AccountSession::sealFor(const QByteArray& hpkePublicKey, const EnvelopeCrypto::Header& header,
                                                 const WireValue& plaintext) const {
    const platform::Result<QByteArray> written = CanonicalJson::write(plaintext);
    if (!written) {
        return AccountFailure(written.error());
    }
    return sealBytes(hpkePublicKey, header, *written);
}

AccountResult<WireValue> AccountSession::sealBytes(const QByteArray& hpkePublicKey,
                                                   const EnvelopeCrypto::Header& header,
                                                   const QByteArray& plaintext) const {
    const platform::Result<RelayEnvelope, EnvelopeCrypto::SealFailure> sealed =
        EnvelopeCrypto::seal(header, hpkePublicKey, keys_.signing(), plaintext, platform::Clock::shared().now());
    if (!sealed) {
        if (const EnvelopeCrypto::Failure* refused = std::get_if<EnvelopeCrypto::Failure>(&sealed.error())) {
            return AccountFailure(*refused);
        }
        return AccountFailure(std::get<platform::Failure>(sealed.error()));
    }
    return sealed->toWire();
}

QCoro::Task<AccountResult<AccountSession::SealTarget>>
AccountSession::sealTarget(std::optional<QString> preferredRunner, QString noRunner) {
    if (!deviceId_) {
        co_return AccountFailure(AccountError::notEnrolled());
    }
    SealTarget target;
    target.sender = *deviceId_;
    AccountResult<ConversationRef> conversation = co_await globalConversation();
    if (!conversation) {
        co_return conversation.error();
    }
    target.conversation = std::move(conversation).value();
    const AccountResult<std::vector<Device>> listed = co_await devices();
    if (!listed) {
        co_return listed.error();
    }
    const std::optional<Device> runner = chooseRunner(*listed, preferredRunner);
    const std::optional<QByteArray> runnerKey = runner ? Base64::decode(runner->hpkePublicKey) : std::nullopt;
    if (!runnerKey) {
        co_return AccountFailure(AccountError::transport(noRunner));
    }
    target.runnerId = runner->id;
    target.runnerKey = *runnerKey;
    co_return target;
}

QCoro::Task<AccountResult<QString>> AccountSession::send(QString text, QString clientRequestId,
                                                         std::optional<QString> preferredRunner, QStringList scope,
                                                         std::optional<QString> workdir, QStringList roots) {
    AccountResult<SealTarget> target = co_await sealTarget(preferredRunner, noRunnerText());
    if (!target) {
        co_return target.error();
    }
    const QString messageId = newEnvelopeId();
    std::vector<WireValue::Member> members{
        {QStringLiteral("conversation_id"), WireValue::string(target->conversation.id)},
        {QStringLiteral("text"), WireValue::string(text)},
        {QStringLiteral("scope"), textList(scope)},
    };
    if (workdir) {
        members.emplace_back(QStringLiteral("workdir"), WireValue::string(*workdir));
    }
    if (!roots.isEmpty()) {
        members.emplace_back(QStringLiteral("roots"), textList(roots));
    }
    const EnvelopeCrypto::Header header{newEnvelopeId(),
                                        messageId,
                                        target->conversation.projectId,
                                        target->sender,
                                        target->runnerId,
                                        QStringLiteral("conversation.message"),
                                        platform::Clock::shared().now().addSecs(messageLife.count())};
    AccountResult<WireValue> envelope = sealFor(target->runnerKey, header, WireValue::object(std::move(members)));
    if (!envelope) {
        co_return envelope.error();
    }
    const WireValue body = WireValue::object({
        {QStringLiteral("message_id"), WireValue::string(messageId)},
        {QStringLiteral("client_request_id"), WireValue::string(clientRequestId)},
        {QStringLiteral("project_scope_ids"), WireValue::array({})},
        {QStringLiteral("envelopes"), WireValue::array({std::move(envelope).value()})},
    });
    const AccountResult<EmptyReply> posted = co_await callJson<EmptyReply>(
        QStringLiteral("POST"),
        QStringLiteral("/v1/conversations/") + pathSegment(target->conversation.id) + QStringLiteral("/messages"), body,
        AccountAuth::device);
    if (!posted) {
        co_return posted.error();
    }
    co_return messageId;
}

QCoro::Task<AccountResult<EmptyReply>> AccountSession::cancelTurn(QString messageId, QString runnerId) {
    AccountResult<SealTarget> target = co_await sealTarget(runnerId, runnerNotFoundText());
    if (!target) {
        co_return target.error();
    }
    // The cancelled message's id travels only inside the sealed body; the
    // envelope carries fresh ids of its own.
    const EnvelopeCrypto::Header header{newEnvelopeId(),
                                        newEnvelopeId(),
                                        target->conversation.projectId,
                                        target->sender,
                                        target->runnerId,
                                        QStringLiteral("conversation.cancel"),
                                        platform::Clock::shared().now().addSecs(cancelLife.count())};
    AccountResult<WireValue> envelope = sealFor(
        target->runnerKey, header, WireValue::object({{QStringLiteral("message_id"), WireValue::string(messageId)}}));
    if (!envelope) {
        co_return envelope.error();
    }
    const WireValue body =
        WireValue::object({{QStringLiteral("envelopes"), WireValue::array({std::move(envelope).value()})}});
    co_return co_await callJson<EmptyReply>(QStringLiteral("POST"), QStringLiteral("/v1/relay/envelopes"), body,
                                            AccountAuth::device);
}

QCoro::Task<AccountSession::OpenedReply> AccountSession::openReply(RelayEnvelope envelope) {
    if (!deviceId_) {
        co_return OpenedReply{};
    }
    const QString me = *deviceId_;
    // The recipient is known before any request: an envelope for another
    // device costs no key request.
    if (!replyKinds().contains(envelope.kind) || envelope.recipientDeviceId != me) {
        co_return OpenedReply{std::nullopt, true};
    }
    const AccountResult<Device> sender = co_await deviceKeys(envelope.senderDeviceId);
    if (!sender) {
        co_return OpenedReply{};
    }
    // Answers come only from a trusted runner of the account, never from
    // another desktop or phone, nor from this device itself.
    if (!sender->isTrustedRunner() || sender->id != envelope.senderDeviceId || sender->id == me) {
        co_return OpenedReply{std::nullopt, true};
    }
    const std::optional<QByteArray> signingKey = Base64::decode(sender->signingPublicKey);
    if (!signingKey) {
        co_return OpenedReply{std::nullopt, true};
    }
    const platform::Result<QByteArray, EnvelopeCrypto::Failure> plaintext =
        EnvelopeCrypto::open(envelope, me, keys_.hpke(), *signingKey, platform::Clock::shared().now());
    if (!plaintext) {
        co_return OpenedReply{std::nullopt, true};
    }
    std::optional<Reply> reply = AccountReply::fromPlaintext(envelope, *plaintext);
    const bool unreadable = !reply.has_value();
    co_return OpenedReply{std::move(reply), unreadable};
}

QCoro::Task<std::optional<AccountSession::Reply>> AccountSession::open(RelayEnvelope envelope) {
    OpenedReply opened = co_await openReply(std::move(envelope));
    co_return std::move(opened.reply);
}

QCoro::Task<AccountSession::EnvelopeHandling> AccountSession::take(RelayEnvelope envelope) {
    if (directkind::fromRawValue(envelope.kind)) {
        const bool delivered = co_await routeDirect(envelope);
        co_return EnvelopeHandling{std::nullopt, delivered};
    }
    if (!replyKinds().contains(envelope.kind)) {
        co_return EnvelopeHandling{std::nullopt, true};
    }
    if (refused_.contains(envelope.envelopeId, platform::Clock::shared().now())) {
        co_return EnvelopeHandling{std::nullopt, true};
    }
    const QString envelopeId = envelope.envelopeId;
    OpenedReply opened = co_await openReply(std::move(envelope));
    if (opened.forGood) {
        refused_.remember(envelopeId, platform::Clock::shared().now());
    }
    const bool dealtWith = opened.reply.has_value() || opened.forGood;
    co_return EnvelopeHandling{std::move(opened.reply), dealtWith};
}

void AccountSession::startAcknowledgement(QString envelopeId) {
    ++acknowledgementsRunning_;
    [](AccountSession* session, QString id) -> QCoro::Task<> {
        static_cast<void>(co_await session->ack(std::move(id)));
        --session->acknowledgementsRunning_;
    }(this, std::move(envelopeId));
}

QCoro::Task<AccountResult<std::vector<AccountSession::Reply>>> AccountSession::fetchReplies() {
    const AccountResult<PendingEnvelopes> pending = co_await send<PendingEnvelopes>(
        QStringLiteral("GET"), QStringLiteral("/v1/relay/envelopes"), std::nullopt, AccountAuth::device);
    if (!pending) {
        co_return pending.error();
    }
    std::vector<Reply> replies;
    for (const RelayEnvelope& envelope : pending->envelopes) {
        EnvelopeHandling handled = co_await take(envelope);
        if (handled.reply) {
            replies.push_back(std::move(*handled.reply));
        }
        if (handled.acknowledge) {
            startAcknowledgement(envelope.envelopeId);
        }
    }
    co_return replies;
}

QCoro::Task<AccountResult<AnyJsonReply>> AccountSession::ack(QString envelopeId) {
    co_return co_await send<AnyJsonReply>(QStringLiteral("POST"),
                                          QStringLiteral("/v1/relay/envelopes/") + pathSegment(envelopeId) +
                                              QStringLiteral("/ack"),
                                          QByteArrayLiteral("{}"), AccountAuth::device);
}

QCoro::Task<AccountResult<std::unique_ptr<ReplyStream>>> AccountSession::replyStream() {
    const AccountResult<QString> token = co_await ensureDeviceToken();
    if (!token) {
        co_return token.error();
    }
    QNetworkRequest request(ReplyStream::socketUrl(baseUrl_));
    request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    co_return std::make_unique<ReplyStream>(*this, request);
}
