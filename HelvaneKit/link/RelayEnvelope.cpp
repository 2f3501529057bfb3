/*
 * Converts the envelope to and from JSON and hashes it, all driven by one table that pairs each
 * text key with its field. Reading runs from bytes through the strict wire reader to fromWire,
 * which checks types and stops at the first failure; writing goes to Qt's JSON or to a wire value.
 * The integer v stands outside the table, so each function handles it on its own.
 */
#include "HelvaneKit/link/RelayEnvelope.h"

#include "HelvaneKit/contracts/WireReader.h"

#include <QJsonDocument>

namespace {

struct EnvelopeTextMember {
    const char16_t* key;
    QString RelayEnvelope::*field;
};

// A new text field must be added here as well as in the struct: the defaulted equality would pick
// it up by itself, but the conversions and the hash see only what this table lists.
const EnvelopeTextMember textMembers[] = {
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

QString keyOf(const EnvelopeTextMember& member) {
    return QString::fromUtf16(member.key);
}

}  // namespace

QJsonObject RelayEnvelope::toJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("v"), v);
    for (const EnvelopeTextMember& member : textMembers) {
        object.insert(keyOf(member), this->*member.field);
    }
    return object;
}

WireValue RelayEnvelope::toWire() const {
    WireValue object = WireValue::object({{QStringLiteral("v"), WireValue::integer(v)}});
    for (const EnvelopeTextMember& member : textMembers) {
        object.insert(keyOf(member), WireValue::string(this->*member.field));
    }
    return object;
}

QByteArray RelayEnvelope::toJsonBytes() const {
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

platform::Result<RelayEnvelope, DecodingError> RelayEnvelope::fromWire(const WireValue& object) {
    if (object.kind() != WireValue::Kind::object) {
        return DecodingError{QStringLiteral("The envelope is not a JSON object.")};
    }
    RelayEnvelope envelope;
    const WireValue* version = object.find(u"v");
    if (!version || version->kind() != WireValue::Kind::integer) {
        return DecodingError{QStringLiteral("The envelope's v is not an integer.")};
    }
    envelope.v = version->toInteger();
    // Checks in table order, so the error names the first bad key: with enc and sig both missing,
    // it reads "The envelope's enc is not a string."
    for (const EnvelopeTextMember& member : textMembers) {
        const WireValue* value = object.find(member.key);
        if (!value || value->kind() != WireValue::Kind::string) {
            return DecodingError{QStringLiteral("The envelope's ") + keyOf(member) +
                                 QStringLiteral(" is not a string.")};
        }
        envelope.*member.field = value->toString();
    }
    return envelope;
}

platform::Result<RelayEnvelope, DecodingError> RelayEnvelope::fromJsonBytes(const QByteArray& json) {
    const platform::Result<WireValue> value = WireReader::read(json);
    if (!value) {
        return DecodingError{QStringLiteral("The envelope is not valid JSON: ") + value.error().message};
    }
    return fromWire(*value);
}

// Mixes in the same members that equality compares, so equal envelopes get equal hashes for one
// seed.
size_t qHash(const RelayEnvelope& envelope, size_t seed) {
    seed = qHashMulti(seed, envelope.v);
    for (const EnvelopeTextMember& member : textMembers) {
        seed = qHashMulti(seed, envelope.*member.field);
    }
    return seed;
}
