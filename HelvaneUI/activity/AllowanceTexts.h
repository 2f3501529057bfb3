#pragma once

#include <QDateTime>
#include <QString>

// The allowance card's written times and words in the user's locale, by
// ICU: a time alone in the short style, a weekday with hour and minute, a
// moment relative to now in words ("yesterday", "5 minutes ago"). The formatters are made once per locale; the
// time zone is the system's at each call.
namespace allowancetexts {

QString shortTime(const QDateTime& moment);
// Abbreviated weekday, hour (with a day-period marker where the locale
// uses one) and minute, in the locale's order; no date.
QString weekdayAndTime(const QDateTime& moment);
// The moment relative to now, named where the locale has a name, in
// wide units.
QString relative(const QDateTime& moment, const QDateTime& now);
// The same in a locale named by ICU ("en"), whatever the user's.
QString relativeIn(const QDateTime& moment, const QDateTime& now, const QString& locale);

}  // namespace allowancetexts
