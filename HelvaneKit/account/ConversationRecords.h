#pragma once

#include "HelvaneKit/account/AccountRecords.h"
#include "HelvaneKit/conversation/TurnTokenUsage.h"
#include "HelvaneKit/link/RelayEnvelope.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// The records of the account's global conversation: its reference, the
// account's devices as the server lists them, the envelopes waiting for
// this device and the answer a runner sent.

// The account's one global conversation and the project it belongs to.
struct ConversationRef {
    QString id;
    QString projectId;
    bool operator==(const ConversationRef&) const = default;
};

// One device of the account as the server lists it, with its public keys
// (standard Base64 of the raw 32 bytes).
struct AccountDeviceRecord {
    static constexpr QStringView runnerPrefix = u"runner-";
    static constexpr QStringView trustedState = u"trusted";

    QString id;
    QString platform;
    QString name;
    QString state;
    std::optional<QString> presence;
    QString signingPublicKey;
    QString hpkePublicKey;

    // A runner device answers the conversation: its platform begins with
    // "runner-" (whatever its id says).
    bool isRunner() const { return platform.startsWith(runnerPrefix); }
    // A runner the account trusts, the only kind messages are sealed for.
    bool isTrustedRunner() const { return isRunner() && state == trustedState; }
    bool operator==(const AccountDeviceRecord&) const = default;
};

// One answer of a runner, opened from its envelope: a complete reply, a
// partial one in progress (an event) or a result, whose whole plaintext is
// its payload.
struct AccountReply {
    static QString defaultKind() { return QStringLiteral("conversation.reply"); }

    AccountReply() = default;
    // The first six fields must be given.
    AccountReply(QString conversationId, QString replyTo, QString messageId, QString text, QString adapter,
                 bool simulated, QString session = {}, bool partial = false, QString kind = defaultKind(),
                 QString projectId = {}, std::optional<QByteArray> payload = std::nullopt, QString activity = {},
                 std::optional<TurnTokenUsage> tokenUsage = std::nullopt)
        : conversationId(std::move(conversationId)),
          replyTo(std::move(replyTo)),
          messageId(std::move(messageId)),
          text(std::move(text)),
          adapter(std::move(adapter)),
          simulated(simulated),
          session(std::move(session)),
          partial(partial),
          kind(std::move(kind)),
          projectId(std::move(projectId)),
          payload(std::move(payload)),
          activity(std::move(activity)),
          tokenUsage(std::move(tokenUsage)) {}

    QString conversationId;
    QString replyTo;
    QString messageId;
    QString text;
    QString adapter;
    bool simulated = false;
    QString session;
    bool partial = false;
    QString kind = defaultKind();
    QString projectId;
    std::optional<QByteArray> payload;
    QString activity;
    std::optional<TurnTokenUsage> tokenUsage;
    bool operator==(const AccountReply&) const = default;

    // The envelope kinds that carry answers: "conversation.reply",
    // "conversation.event" and "result.content".
    static const QSet<QString>& kinds();
    // The answer in the decrypted plaintext of an envelope of one of those
    // kinds, or none when the plaintext is not a JSON object. A text member
    // that is missing or not a string reads as empty text; "simulated" is
    // true only for the JSON value true.
    static std::optional<AccountReply> fromPlaintext(const RelayEnvelope& envelope, QByteArrayView plaintext);
};

// The envelopes waiting for this device, read whole or not at all.
struct PendingEnvelopes {
    std::vector<RelayEnvelope> envelopes;
};

template <>
struct RecordReading<ConversationRef> {
    static QString name() { return QStringLiteral("conversation"); }
    static ConversationRef read(ReplyFields& fields);
};

template <>
struct RecordReading<AccountDeviceRecord> {
    static constexpr QStringView listKey = u"devices";
    static QString name() { return QStringLiteral("device"); }
    static AccountDeviceRecord read(ReplyFields& fields);
};

template <>
struct ReplyReading<ConversationRef> : RecordReply<ConversationRef> {};
template <>
struct ReplyReading<AccountDeviceRecord> : RecordReply<AccountDeviceRecord> {};

template <>
struct ReplyReading<PendingEnvelopes> {
    static platform::Result<PendingEnvelopes, DecodingError> read(QByteArrayView body);
};
