#pragma once

#include <QString>

// Every text of the voice button, in one place.
namespace voicetexts {

inline QString soundOff() {
    return QStringLiteral("Sound off");
}
inline QString turnOff() {
    return QStringLiteral("Turn the voice off");
}
inline QString turnOn() {
    return QStringLiteral("Turn the voice on");
}
// Beside the button of a narrated panel whose narration could not be played
// while the voice is on.
inline QString cantPlay() {
    return QStringLiteral("Voice can't play");
}
// That note's tip, with why.
inline QString unheardWhy(const QString& why) {
    return QStringLiteral("The voice can't be played, so its words are written out here: %1").arg(why);
}

}  // namespace voicetexts
