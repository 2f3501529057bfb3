#pragma once

#include <QString>

// Every fixed text the tour's pictures show: the demonstration's own
// content (a mode switch, three cues, a slide, a talk's slides, two mock
// screens), not settings of the application.
namespace stagetexts {

inline QString assist() {
    return QStringLiteral("Assist");
}
inline QString instant() {
    return QStringLiteral("Instant");
}
inline QString seatCue() {
    return QStringLiteral("$49 a seat");
}
inline QString monthCue() {
    return QStringLiteral("$245 a month");
}
inline QString trialCue() {
    return QStringLiteral("14 days free");
}
inline QString chartTitle() {
    return QStringLiteral("Customers, 2026");
}
inline QString smallPrint() {
    return QStringLiteral("* includes trials");
}
inline QString screenBadge() {
    return QStringLiteral("Screen");
}
inline QString firstSlide() {
    return QStringLiteral("Two years ago");
}
inline QString firstCount() {
    return QStringLiteral("1");
}
inline QString firstWhat() {
    return QStringLiteral("customer");
}
inline QString secondSlide() {
    return QStringLiteral("Today");
}
inline QString secondCount() {
    return QStringLiteral("400");
}
inline QString thirdSlide() {
    return QStringLiteral("Next");
}
inline QString thirdLine() {
    return QStringLiteral("Your turn");
}
inline QString yourScreen() {
    return QStringLiteral("Your screen");
}
// On Linux a whole shared screen shows the strip; a shared window does
// not.
inline QString theirScreen() {
    return QStringLiteral("What they see in a shared window");
}

}  // namespace stagetexts
