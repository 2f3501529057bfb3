/*
 * Reads one checklist or steps entry from JSON and compares entries.
 */
#include "HelvaneKit/canvas/CanvasItem.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"

std::optional<CanvasItem> CanvasItem::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    CanvasItem record;
    record.text = read.text(u"text");
    record.done = read.optionalBoolean(u"done");
    record.state = read.optionalText(u"state");
    // Must follow every read, because a field read after it could fail unnoticed.
    if (!read.ok()) {
        return std::nullopt;
    }
    return record;
}

bool CanvasItem::operator==(const CanvasItem& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
