#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

// The calendar in which days begin and wall times are set: an ICU calendar
// type in an IANA time zone. Every operation opens the calendar afresh and
// answers none when the zone or the type is unknown or ICU fails.
//
// Setting a wall time follows one rule everywhere: a time inside a
// daylight-saving gap moves to the next time that exists (02:30 on a
// spring-forward night in New York is 03:00), and of a time that occurs
// twice the first is taken.
struct DayCalendar {
    // An IANA time zone, such as "America/New_York".
    QByteArray timeZone = QByteArrayLiteral("UTC");
    // An ICU calendar type: "gregorian", "buddhist", …
    QByteArray system = QByteArrayLiteral("gregorian");

    // The Gregorian calendar in the host's time zone, read from the system
    // on every call (so a changed TZ is seen at once); UTC when the host
    // names no zone ICU knows.
    static DayCalendar current();

    // The first instant of the day that holds the moment.
    std::optional<QDateTime> startOfDay(const QDateTime& moment) const;
    // The same wall time that many days later (earlier when negative).
    std::optional<QDateTime> addingDays(const QDateTime& moment, int days) const;
    // hour:minute:00 on the day that holds the moment.
    std::optional<QDateTime> atTime(const QDateTime& moment, int hour, int minute) const;
    // The start of the day given by year, month (1 for January) and day,
    // built leniently: a month past 12 runs into the next year. None when
    // the day of the month built differs from the one given, so a day its
    // month lacks (30 February) is refused instead of carried over.
    std::optional<QDateTime> date(int year, int month, int day) const;
    // True when both moments fall on one day.
    bool sameDay(const QDateTime& first, const QDateTime& second) const;

    bool operator==(const DayCalendar&) const = default;
};
