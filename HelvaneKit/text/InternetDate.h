#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

// The strict internet date and time of RFC 3339: a full date, "T", a time
// with seconds, an optional fraction and a zone that is "Z" or a signed
// "HH:MM" offset, and nothing after it (not even a line break). A local
// time without a zone, a date alone or any other ISO 8601 variant does not
// read; Qt's ISO reader accepts those, so every date that crosses a process
// boundary is read here.
class InternetDate {
public:
    InternetDate() = delete;

    // How digits past the milliseconds are taken: cut, so that a date never
    // moves into the future, or to the nearest millisecond (halves away from
    // zero), as a signed millisecond count is made from a finer time.
    enum class Fraction {
        cut,
        nearestMillisecond
    };

    // The instant the text names, in UTC.
    static std::optional<QDateTime> parse(QStringView text, Fraction fraction = Fraction::cut);
};
