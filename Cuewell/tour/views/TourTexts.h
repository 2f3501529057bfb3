#pragma once

#include <QString>

// Every fixed text of the tour panel's buttons, in one place; the scenes'
// own words come with the scenes.
namespace tourtexts {

inline QString again() {
    return QStringLiteral("Again");
}
inline QString skip() {
    return QStringLiteral("Skip");
}
inline QString next() {
    return QStringLiteral("Next");
}
// The last scene's button when another panel follows, and when none does.
inline QString oneMore() {
    return QStringLiteral("One more thing");
}
inline QString startUsing() {
    return QStringLiteral("Start using it");
}
// The play and pause button while the tour is held, and while it runs.
inline QString goOn() {
    return QStringLiteral("Go on");
}
inline QString pause() {
    return QStringLiteral("Pause");
}
// The tip of the note beside the voice button, when the scene's narration
// could not be played while the voice is on.
inline QString unheardWhy(const QString& why) {
    return QStringLiteral("This scene's voice can't be played, so its words are written out: %1").arg(why);
}

}  // namespace tourtexts
