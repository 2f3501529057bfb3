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

}  // namespace voicetexts
