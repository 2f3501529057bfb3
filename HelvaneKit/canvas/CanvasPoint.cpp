/*
 * Reads one chart point, a text and a number, through the strict field reader.
 */
#include "HelvaneKit/canvas/CanvasPoint.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"

std::optional<CanvasPoint> CanvasPoint::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    CanvasPoint record;
    record.label = read.text(u"label");
    // A missing or mistyped value reads as 0.0, just like a real zero; only ok() tells them apart.
    record.value = read.number(u"value");
    if (!read.ok()) {
        return std::nullopt;
    }
    return record;
}

bool CanvasPoint::operator==(const CanvasPoint& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
