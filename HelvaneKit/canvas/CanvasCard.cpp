/*
 * Reads one card from JSON and compares cards through the field list that the header declares.
 */
#include "HelvaneKit/canvas/CanvasCard.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasRecordFields.h"

std::optional<CanvasCard> CanvasCard::decode(const WireValue& value) {
    CanvasRecordFields read(value);
    CanvasCard record;
    record.title = read.text(u"title");
    record.subtitle = read.optionalText(u"subtitle");
    record.badge = read.optionalText(u"badge");
    record.state = read.optionalText(u"state");
    // Asked once after the last read, so a failure in any field above drops the whole card.
    if (!read.ok()) {
        return std::nullopt;
    }
    return record;
}

bool CanvasCard::operator==(const CanvasCard& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
