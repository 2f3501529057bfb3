/*
 * Turns decrypted runner answers and server reply bodies into conversation records. Answers are
 * read leniently: once the plaintext is a JSON object, a missing or mistyped member becomes an
 * empty, false or absent value. Server replies are strict: the record readers go through
 * ReplyFields, which keeps the first failure for whoever asks for failure() afterwards, and the
 * envelope list stops with an error at its first bad element.
 */
#include "HelvaneKit/account/ConversationRecords.h"

#include "HelvaneKit/contracts/WireReader.h"

namespace {

// The text of a member, or empty text when it is missing or not a string.
QString plaintextText(const WireValue& object, QStringView key) {
    const WireValue* member = object.find(key);
    return member && member->kind() == WireValue::Kind::string ? member->toString() : QString();
}

bool plaintextTrue(const WireValue& object, QStringView key) {
    const WireValue* member = object.find(key);
    return member && member->kind() == WireValue::Kind::boolean && member->toBool();
}

// A count is present only as a non-negative JSON integer, so a reported 0 stays distinct from a
// missing, negative or mistyped count, which all give none.
std::optional<qint64> plaintextCount(const WireValue& object, QStringView key) {
    const WireValue* member = object.find(key);
    if (!member || member->kind() != WireValue::Kind::integer || member->toInteger() < 0) {
        return std::nullopt;
    }
    return member->toInteger();
}

// Exact counts of a turn that really ran: never for a simulated answer.
std::optional<TurnTokenUsage> exactUsage(const WireValue& object) {
    if (plaintextTrue(object, u"simulated")) {
        return std::nullopt;
    }
    const WireValue* source = object.find(u"usage_source");
    if (!source || source->kind() != WireValue::Kind::string || source->toString() != QStringLiteral("exact")) {
        return std::nullopt;
    }
    const std::optional<qint64> input = plaintextCount(object, u"input_tokens");
    const std::optional<qint64> output = plaintextCount(object, u"output_tokens");
    // Half a measurement is dropped: input_tokens 120 without a readable output_tokens gives no
    // usage at all, not 120 and 0.
    if (!input || !output) {
        return std::nullopt;
    }
    return TurnTokenUsage{*input, *output};
}

}  // namespace

const QSet<QString>& AccountReply::kinds() {
    static const QSet<QString> replyKinds = {QStringLiteral("conversation.reply"), QStringLiteral("conversation.event"),
                                             QStringLiteral("result.content")};
    return replyKinds;
}

std::optional<AccountReply> AccountReply::fromPlaintext(const RelayEnvelope& envelope, QByteArrayView plaintext) {
    const platform::Result<WireValue> document = WireReader::read(plaintext);
    if (!document || document->kind() != WireValue::Kind::object) {
        return std::nullopt;
    }
    const WireValue& object = *document;
    AccountReply reply;
    reply.messageId = envelope.messageId;
    reply.kind = envelope.kind;
    reply.adapter = plaintextText(object, u"adapter");
    reply.simulated = plaintextTrue(object, u"simulated");
    if (envelope.kind == QStringLiteral("result.content")) {
        // Without a string result_id the envelope's own message id stands in; a result_id that is
        // an empty string is kept as it is.
        const WireValue* resultId = object.find(u"result_id");
        reply.replyTo =
            resultId && resultId->kind() == WireValue::Kind::string ? resultId->toString() : envelope.messageId;
        reply.text = plaintextText(object, u"summary");
        reply.projectId = envelope.projectId;
        // The view does not own its bytes, so the payload takes a deep copy that can outlive the
        // caller's buffer. Conversation id, session, activity and token usage keep their defaults
        // on this path.
        reply.payload = plaintext.toByteArray();
        return reply;
    }
    // Only the event kind is partial; whatever other kind arrives here is read as a complete
    // reply, so callers must filter by kinds() first.
    reply.partial = envelope.kind == QStringLiteral("conversation.event");
    reply.conversationId = plaintextText(object, u"conversation_id");
    reply.replyTo = plaintextText(object, u"reply_to");
    reply.text = plaintextText(object, reply.partial ? u"partial_text" : u"text");
    reply.session = plaintextText(object, u"session");
    reply.activity = plaintextText(object, u"activity");
    reply.tokenUsage = exactUsage(object);
    return reply;
}

ConversationRef RecordReading<ConversationRef>::read(ReplyFields& fields) {
    ConversationRef conversation;
    conversation.id = fields.string(u"id");
    conversation.projectId = fields.string(u"project_id");
    return conversation;
}

AccountDeviceRecord RecordReading<AccountDeviceRecord>::read(ReplyFields& fields) {
    AccountDeviceRecord device;
    device.id = fields.string(u"id");
    device.platform = fields.string(u"platform");
    device.name = fields.string(u"name");
    device.state = fields.string(u"state");
    // The one member that may be absent. A failure on the others is recorded in `fields`, and the
    // record returned then must not be used.
    device.presence = fields.optionalString(u"presence");
    device.signingPublicKey = fields.string(u"signing_public_key");
    device.hpkePublicKey = fields.string(u"hpke_public_key");
    return device;
}

platform::Result<PendingEnvelopes, DecodingError> ReplyReading<PendingEnvelopes>::read(QByteArrayView body) {
    const platform::Result<WireValue, DecodingError> document = replyDocument(body);
    if (!document) {
        return document.error();
    }
    const WireValue* list = document->find(u"envelopes");
    if (!list || list->kind() != WireValue::Kind::array) {
        return DecodingError{QStringLiteral("envelope list: \"envelopes\" is missing or not a list")};
    }
    PendingEnvelopes pending;
    pending.envelopes.reserve(list->items().size());
    for (const WireValue& item : list->items()) {
        // Not const, so that the envelope can be moved out of the result below.
        platform::Result<RelayEnvelope, DecodingError> envelope = RelayEnvelope::fromWire(item);
        if (!envelope) {
            return envelope.error();
        }
        pending.envelopes.push_back(std::move(envelope).value());
    }
    return pending;
}
