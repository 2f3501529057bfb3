#pragma once

#include <QDateTime>
#include <QString>

// A moment written relative to now by ICU in a locale ("yesterday", "3 hr.
// ago", "in 2 wk."): the largest unit the distance fills at least once,
// counted whole, with the locale's name for it where it has one.
enum class RelativeUnits {
    // "3 hours ago"
    wide,
    // "3 hr. ago"
    abbreviated
};

QString relativeMoment(const QDateTime& moment, const QDateTime& now, const QString& locale, RelativeUnits units);
