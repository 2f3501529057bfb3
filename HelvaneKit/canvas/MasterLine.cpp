/*
 * Turns a thread's log into messages in one pass: JsonLines hands over each object, the lambda
 * copies its fields into a record, and LogTime cuts the result down to the last ones.
 */
#include "HelvaneKit/canvas/MasterLine.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasReading.h"
#include "HelvaneKit/canvas/JsonLines.h"
#include "HelvaneKit/canvas/LogTime.h"

std::vector<MasterLine> MasterLine::parse(QByteArrayView thread, qint64 last) {
    // Taken once before the walk, so messages without a readable time share one moment.
    const QDateTime parsedAt = QDateTime::currentDateTimeUtc();
    std::vector<MasterLine> messages;
    JsonLines::forEachObject(thread, [&](const WireValue& line) {
        std::optional<QString> id = CanvasReading::str(line, u"id");
        if (!id) {
            return;
        }
        MasterLine message;
        message.id = std::move(*id);
        message.from = CanvasReading::text(line, u"from");
        message.type = CanvasReading::text(line, u"type", QStringLiteral("info"));
        message.text = CanvasReading::text(line, u"text");
        message.cost = CanvasReading::str(line, u"cost");
        if (message.cost && message.cost->isEmpty()) {
            message.cost.reset();
        }
        message.outgoing = CanvasReading::text(line, u"direction") == u"out";
        message.at = LogTime::at(line, parsedAt);
        messages.push_back(std::move(message));
    });
    // Cut only after parsing, because skipped lines must not count towards `last`.
    return LogTime::tail(std::move(messages), last);
}

bool MasterLine::operator==(const MasterLine& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
