#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The calendar's written dates and times, by ICU in a given locale and the
// system time zone (read at each call): each is the locale's best pattern
// for a set of fields, so order and punctuation are the locale's own.
// Patterns are made once per locale and set of fields.
namespace calendartexts {

// The month's full name as it stands alone ("March", "März").
QString monthName(const QDateTime& moment, const QString& locale);
QString year(const QDateTime& moment, const QString& locale);
// Any of "weekday" (full name), "day", "month" (full name) and "year", in
// the locale's arrangement; other words are ignored, and none gives an
// empty text.
QString headerLine(const QDateTime& moment, const QStringList& parts, const QString& locale);
// Weekday, day and month, without the year: "Monday, January 5".
QString dayTitle(const QDateTime& moment, const QString& locale);
// A complete date with no time: "Monday, January 5, 2026".
QString completeDate(const QDateTime& moment, const QString& locale);
// Hour and minute, with a day-period marker where the locale's hours run
// to 12: "9:30 AM", "09:30".
QString time(const QDateTime& moment, const QString& locale);
// The abbreviated weekday of the moment: "Mon".
QString weekdayShort(const QDateTime& moment, const QString& locale);
// The seven short weekday names, Sunday's first.
QStringList shortWeekdaySymbols(const QString& locale);

}  // namespace calendartexts
