#pragma once

#include <QDateTime>
#include <QString>

// How long before `now` a result's timestamp lies, as the result screens
// print it: "now" under a minute (and for any time after `now`), then whole
// minutes ("5m"), hours ("3h") or days ("12d"), each cut toward zero. The
// timestamp is an internet date and time with a zone and whole seconds
// ("2026-11-27T09:00:00Z"); anything else, a fraction of a second included,
// gives the empty text. The caller passes `now`; nothing here reads the
// clock.
QString relativeTime(const QString& timestamp, const QDateTime& now);
