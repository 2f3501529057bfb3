#pragma once

#include "HelvaneKit/contracts/ContractError.h"
#include "HelvaneKit/contracts/JSONValue.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "Platform/result/Result.h"

#include <QString>

#include <optional>

// One event of a project's event stream: who did what, when, at which
// position, with a small free-form payload. Built and decoded without
// checks; validate() applies the content rules.
struct EventEnvelope {
    EventEnvelope(QString eventId, QString projectId, qint64 seq, QString type, QString at, QString actorId,
                  QString correlationId, std::optional<QString> attemptId, std::optional<qint64> epoch,
                  JSONValue::Object payload);

    QString eventId;
    QString projectId;
    // Position in the project's stream.
    qint64 seq = 0;
    // A dotted type such as "task.created".
    QString type;
    qint64 schemaVersion = 1;
    // The time of the event, as text; never parsed.
    QString at;
    QString actorId;
    QString correlationId;
    std::optional<QString> attemptId;
    std::optional<qint64> epoch;
    JSONValue::Object payload;

    // The first broken rule, in a fixed order, as an "event: " message.
    platform::Outcome<ContractError> validate() const;

    static platform::Result<EventEnvelope> fromWire(const WireValue& wire);
    WireValue toWire() const;

    bool operator==(const EventEnvelope& other) const;
};

size_t qHash(const EventEnvelope& event, size_t seed = 0);
