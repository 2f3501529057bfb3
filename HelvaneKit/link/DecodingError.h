#pragma once

#include <QString>

// Why a received JSON record could not be read: a missing key, a value of
// the wrong type, a number out of range or an unreadable date. The whole
// record fails; no field is guessed.
struct DecodingError {
    QString description;
    bool operator==(const DecodingError&) const = default;
};
