#include "HelvaneKit/link/RelayEnvelope.h"

#include <QCborValue>
#include <QJsonDocument>

namespace {

struct Member {
    const char16_t* key;
    QString RelayEnvelope::*field;
};

const Member textMembers[] = {
    {u"envelope_id", &RelayEnvelope::envelopeId},
    {u"message_id", &RelayEnvelope::messageId},
    {u"project_id", &RelayEnvelope::projectId},
    {u"sender_device_id", &RelayEnvelope::senderDeviceId},
    {u"recipient_device_id", &RelayEnvelope::recipientDeviceId},
    {u"kind", &RelayEnvelope::kind},
    {u"expires_at", &RelayEnvelope::expiresAt},
    {u"suite", &RelayEnvelope::suite},
    {u"enc", &RelayEnvelope::enc},
    {u"ciphertext", &RelayEnvelope::ciphertext},
    {u"sig", &RelayEnvelope::sig},
};

QString keyOf(const Member& member) {
    return QString::fromUtf16(member.key);
}

}  // namespace

QJsonObject RelayEnvelope::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("v"), v);
    for (const Member& member : textMembers) {
        object.insert(keyOf(member), this->*member.field);
    }
    return object;
}

QByteArray RelayEnvelope::toJsonBytes() const {
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

platform::Result<RelayEnvelope, DecodingError> RelayEnvelope::fromJson(const QJsonObject& object) {
    RelayEnvelope envelope;
    const QJsonValue version = object.value(QStringLiteral("v"));
    const QCborValue number = QCborValue::fromJsonValue(version);
    if (!version.isDouble() || !number.isInteger()) {
        return DecodingError{QStringLiteral("The envelope's v is not an integer.")};
    }
    envelope.v = number.toInteger();
    for (const Member& member : textMembers) {
        const QJsonValue value = object.value(keyOf(member));
        if (!value.isString()) {
            return DecodingError{QStringLiteral("The envelope's ") + keyOf(member) +
                                 QStringLiteral(" is not a string.")};
        }
        envelope.*member.field = value.toString();
    }
    return envelope;
}

platform::Result<RelayEnvelope, DecodingError> RelayEnvelope::fromJsonBytes(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return DecodingError{QStringLiteral("The envelope is not a JSON object.")};
    }
    return fromJson(document.object());
}

size_t qHash(const RelayEnvelope& envelope, size_t seed) {
    seed = qHashMulti(seed, envelope.v);
    for (const Member& member : textMembers) {
        seed = qHashMulti(seed, envelope.*member.field);
    }
    return seed;
}
