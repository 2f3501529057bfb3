#pragma once

#include <QDateTime>
#include <QString>

// A moment written relative to now by ICU in a locale ("yesterday", "3 hr.
// ago", "in 2 wk."): the largest unit the distance fills at least once,
// counted whole, with the locale's name for it where it has one unless the
// numeric presentation is asked for.
enum class RelativeUnits {
    // "3 hours ago"
    wide,
    // "3 hr. ago"
    abbreviated
};

// Whether a distance the locale has a word for reads as that word
// ("tomorrow") or always as a count ("in 1 day").
enum class RelativePresentation {
    named,
    numeric
};

QString relativeMoment(const QDateTime& moment, const QDateTime& now, const QString& locale, RelativeUnits units,
                       RelativePresentation presentation = RelativePresentation::named);
