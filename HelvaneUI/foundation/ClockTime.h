#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The hour and minute of a moment in local time, as the locale writes a
// short time. Qt's C locale, which a desktop without a language setting
// runs in, writes its short time with seconds ("09:41:07"); the seconds
// and the separator before them are left out, so every locale shows hours
// and minutes alone.
QString clockTime(const QTime& time, const QLocale& locale);
QString clockTime(const QDateTime& moment, const QLocale& locale);
