/*
 * Reads one compare option with the CanvasReading fallbacks, so an empty object still gives an
 * option, with an empty title and no reasons.
 */
#include "HelvaneKit/canvas/CanvasOption.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasReading.h"

std::optional<CanvasOption> CanvasOption::decode(const WireValue& value) {
    if (value.kind() != WireValue::Kind::object) {
        return std::nullopt;
    }
    CanvasOption option;
    option.title = CanvasReading::text(value, u"title");
    option.subtitle = CanvasReading::str(value, u"subtitle");
    // The cut comes after the type check: a ninth entry that is not a text empties the whole list.
    option.pros = CanvasReading::first(CanvasReading::strictTexts(value, u"pros"), maxReasons);
    option.cons = CanvasReading::first(CanvasReading::strictTexts(value, u"cons"), maxReasons);
    option.price = CanvasReading::str(value, u"price");
    return option;
}

bool CanvasOption::operator==(const CanvasOption& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}
