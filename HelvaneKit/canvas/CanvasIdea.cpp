/*
 * Reads one idea from JSON and compares ideas field by field.
 */
#include "HelvaneKit/canvas/CanvasIdea.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"

std::optional<CanvasIdea> CanvasIdea::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    CanvasIdea record;
    record.title = read.text(u"title");
    record.detail = read.optionalText(u"detail");
    record.tag = read.optionalText(u"tag");
    record.score = read.optionalInteger(u"score");
    // The reads above do not stop at a bad field; this single check afterwards turns any failure
    // into no record.
    if (!read.ok()) {
        return std::nullopt;
    }
    return record;
}

bool CanvasIdea::operator==(const CanvasIdea& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
