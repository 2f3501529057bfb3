/*
 * Turns one JSON object into a timeline moment with the strict field reader, and compares moments
 * through their fields() tuples.
 */
#include "HelvaneKit/canvas/CanvasMoment.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"

std::optional<CanvasMoment> CanvasMoment::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    CanvasMoment record;
    record.time = read.text(u"time");
    record.title = read.text(u"title");
    record.detail = read.optionalText(u"detail");
    // The word is not checked against CanvasState, so an unknown one does not fail the record.
    record.state = read.optionalText(u"state");
    if (!read.ok()) {
        return std::nullopt;
    }
    return record;
}

bool CanvasMoment::operator==(const CanvasMoment& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
