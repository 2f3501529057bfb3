/*
 * Builds, checks, converts and compares the events of a project's stream. Decoding reads each
 * field through one WireFields object, which holds any failure until a single test at the end, and
 * then builds the event without applying the content rules. A caller that needs those rules must
 * call validate() itself. Equality and hashing go over the same fields and have to change together
 * when a field is added.
 */
#include "HelvaneKit/contracts/EventEnvelope.h"

#include "HelvaneKit/contracts/WholeTextPattern.h"
#include "HelvaneKit/contracts/WireFields.h"
#include "HelvaneKit/contracts/WireText.h"

#include <QHashFunctions>

// There is no parameter for the schema version, so an event built here keeps the member's default
// of 1.
EventEnvelope::EventEnvelope(QString eventId, QString projectId, qint64 seq, QString type, QString at, QString actorId,
                             QString correlationId, std::optional<QString> attemptId, std::optional<qint64> epoch,
                             JSONValue::Object payload)
    : eventId(std::move(eventId)),
      projectId(std::move(projectId)),
      seq(seq),
      type(std::move(type)),
      at(std::move(at)),
      actorId(std::move(actorId)),
      correlationId(std::move(correlationId)),
      attemptId(std::move(attemptId)),
      epoch(epoch),
      payload(std::move(payload)) {}

// Stops at the first broken rule, so the order of the tests decides which message an event with
// several faults gets. The time, the attempt and the epoch are not tested.
platform::Outcome<ContractError> EventEnvelope::validate() const {
    // Exactly one dot with lower-case letters or underscores on both sides: "task.created" fits,
    // "Task.created" and "task.created.late" do not. Being static, the pattern is built once.
    static const WholeTextPattern typePattern(u"^[a-z_]+\\.[a-z_]+$");
    if (schemaVersion != 1) {
        return ContractError::invalid(QStringLiteral("event: schema_version must be 1"));
    }
    if (seq < 0) {
        return ContractError::invalid(QStringLiteral("event: negative seq"));
    }
    if (!typePattern.matches(type)) {
        return ContractError::invalid(QStringLiteral("event: bad type ") + type);
    }
    // Only top-level members count: 40 pass and 41 are refused, however much each one nests.
    if (payload.size() > 40) {
        return ContractError::invalid(QStringLiteral("event: payload > 40 properties"));
    }
    if (eventId.isEmpty() || projectId.isEmpty() || actorId.isEmpty() || correlationId.isEmpty()) {
        return ContractError::invalid(QStringLiteral("event: empty required field"));
    }
    return {};
}

platform::Result<EventEnvelope> EventEnvelope::fromWire(const WireValue& wire) {
    WireFields fields(wire, QStringLiteral("event"));
    QString eventId = fields.string(u"event_id");
    QString projectId = fields.string(u"project_id");
    const qint64 seq = fields.integer(u"seq");
    QString type = fields.string(u"type");
    const qint64 schemaVersion = fields.integer(u"schema_version");
    QString at = fields.string(u"at");
    QString actorId = fields.string(u"actor_id");
    QString correlationId = fields.string(u"correlation_id");
    std::optional<QString> attemptId = fields.optionalString(u"attempt_id");
    const std::optional<qint64> epoch = fields.optionalInteger(u"epoch");
    JSONValue::Object payload;
    if (const WireValue* value = fields.value(u"payload")) {
        auto members = JSONValue::objectFromWire(*value);
        if (members) {
            payload = std::move(members).value();
        } else {
            // The field's own refusal replaces the error from objectFromWire, so the payload fails
            // the same way as the other fields.
            fields.refuse(u"payload", QStringLiteral("is not an object"));
        }
    }
    // The reads above return plain values even when they fail, so nothing read may be used before
    // this test.
    if (!fields.ok()) {
        return fields.failure();
    }
    EventEnvelope event(std::move(eventId), std::move(projectId), seq, std::move(type), std::move(at),
                        std::move(actorId), std::move(correlationId), std::move(attemptId), epoch, std::move(payload));
    // Carries over the version that was received. Without this line an event sent with version 2
    // would hold 1 and pass validate().
    event.schemaVersion = schemaVersion;
    return event;
}

WireValue EventEnvelope::toWire() const {
    WireValue object = WireValue::object({});
    object.insert(QStringLiteral("event_id"), WireValue::string(eventId));
    object.insert(QStringLiteral("project_id"), WireValue::string(projectId));
    object.insert(QStringLiteral("seq"), WireValue::integer(seq));
    object.insert(QStringLiteral("type"), WireValue::string(type));
    object.insert(QStringLiteral("schema_version"), WireValue::integer(schemaVersion));
    object.insert(QStringLiteral("at"), WireValue::string(at));
    object.insert(QStringLiteral("actor_id"), WireValue::string(actorId));
    object.insert(QStringLiteral("correlation_id"), WireValue::string(correlationId));
    // An absent attempt or epoch is left out of the object, not written as null. The payload is
    // written even when it is empty.
    if (attemptId) {
        object.insert(QStringLiteral("attempt_id"), WireValue::string(*attemptId));
    }
    if (epoch) {
        object.insert(QStringLiteral("epoch"), WireValue::integer(*epoch));
    }
    object.insert(QStringLiteral("payload"), JSONValue::objectToWire(payload));
    return object;
}

// Texts go through WireText::equal, and the hash below uses WireText::hash for the same fields, so
// that equal events get equal hashes.
bool EventEnvelope::operator==(const EventEnvelope& other) const {
    return WireText::equal(eventId, other.eventId) && WireText::equal(projectId, other.projectId) && seq == other.seq &&
           WireText::equal(type, other.type) && schemaVersion == other.schemaVersion && WireText::equal(at, other.at) &&
           WireText::equal(actorId, other.actorId) && WireText::equal(correlationId, other.correlationId) &&
           WireText::equal(attemptId, other.attemptId) && epoch == other.epoch && payload == other.payload;
}

size_t qHash(const EventEnvelope& event, size_t seed) {
    seed = WireText::hash(event.eventId, seed);
    seed = WireText::hash(event.projectId, seed);
    seed = qHash(event.seq, seed);
    seed = WireText::hash(event.type, seed);
    seed = qHash(event.schemaVersion, seed);
    seed = WireText::hash(event.at, seed);
    seed = WireText::hash(event.actorId, seed);
    seed = WireText::hash(event.correlationId, seed);
    seed = WireText::hash(event.attemptId, seed);
    // Presence is hashed apart from the value, because a missing epoch and an epoch of 0 are
    // unequal but would both feed 0 to the next line.
    seed = qHash(event.epoch.has_value(), seed);
    seed = qHash(event.epoch.value_or(0), seed);
    return qHash(event.payload, seed);
}
