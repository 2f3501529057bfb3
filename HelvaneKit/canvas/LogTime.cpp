/*
 * Reads a log entry's time in two steps, text then date; a miss in either yields the caller's
 * fallback.
 */
#include "HelvaneKit/canvas/LogTime.h"

#include "HelvaneKit/canvas/CanvasReading.h"
#include "HelvaneKit/text/InternetDate.h"

QDateTime LogTime::at(const WireValue& entry, const QDateTime& parsedAt) {
    const std::optional<QString> text = CanvasReading::str(entry, u"at");
    if (!text) {
        return parsedAt;
    }
    return InternetDate::parse(*text).value_or(parsedAt);
}
