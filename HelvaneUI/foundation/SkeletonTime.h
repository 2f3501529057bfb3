#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

// A moment written through an ICU locale's best pattern for a skeleton
// ("EEEEdMMMM", "jmm"), in an IANA time zone: the fields the skeleton asks
// for, ordered and punctuated as that locale writes them. Empty when ICU
// cannot make the pattern.
QString skeletonTime(const QDateTime& moment, const QString& locale, const QByteArray& timeZone, QStringView skeleton);
