#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The date line under the phone home's title: the full weekday name, the
// day of the month and the full month name, in the order and with the
// punctuation of the locale, as ICU's best pattern for that locale makes
// them.
namespace phonedateline {

QString of(const QDate& date, const QLocale& locale);
// Today in the user's locale.
QString today();

}  // namespace phonedateline
