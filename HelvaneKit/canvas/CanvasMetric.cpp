/*
 * Builds a metric from a JSON object through one CanvasRecordFields reader, which remembers a
 * failed read, so the half-filled record is dropped at the single ok() check.
 */
#include "HelvaneKit/canvas/CanvasMetric.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"

std::optional<CanvasMetric> CanvasMetric::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    CanvasMetric record;
    record.label = read.text(u"label");
    record.value = read.text(u"value");
    record.delta = read.optionalText(u"delta");
    if (!read.ok()) {
        return std::nullopt;
    }
    return record;
}

bool CanvasMetric::operator==(const CanvasMetric& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
