#pragma once

#include <QString>

// The commands the widgets hand the host's media command service.
namespace mediacommand {

QString previous();
QString playPause();
QString next();
// "seek:" and the shortest text that reads back as the same number, a
// whole number keeping one decimal: 12 → "seek:12.0", 83.25 →
// "seek:83.25", 1e-05 → "seek:1e-05".
QString seek(double seconds);

}  // namespace mediacommand

// A time in the track as "m:ss" (minutes without hours, seconds cut toward
// zero); "--:--" for a value that is not finite or does not fit.
QString trackClock(double seconds);
