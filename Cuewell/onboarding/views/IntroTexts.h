/*
 * Fixed wording as inline functions, so several sources can include it without clashing
 * definitions. The introduction's view model chooses among the sublines and start labels by the
 * narrator's sound state; the title and the two other buttons stay the same.
 */
#pragma once

#include <QString>

// Every text of the narrated introduction, in one place.
namespace introtexts {

inline QString title() {
    return QStringLiteral("Let me show you around");
}
inline QString headphones() {
    return QStringLiteral("Two minutes, and I talk out loud. Not alone? Put your headphones on.");
}
inline QString soundIsOff() {
    return QStringLiteral("Two minutes, and I talk out loud. Your computer's sound is off right now.");
}
// Takes precedence over the sound-is-off line when the narrator reports both.
inline QString noSoundOutput() {
    return QStringLiteral("Two minutes, and I talk out loud, but no sound output works here right now.");
}
inline QString startWithSound() {
    return QStringLiteral("Start with sound");
}
inline QString turnSoundOn() {
    return QStringLiteral("Turn sound on and start");
}
// The label for a missing sound output, where the two longer ones would promise sound.
inline QString start() {
    return QStringLiteral("Start");
}
inline QString justRead() {
    return QStringLiteral("Just read it");
}
inline QString skip() {
    return QStringLiteral("Skip");
}

}  // namespace introtexts
