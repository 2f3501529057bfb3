#pragma once

#include <QString>

// A failure of a speech engine as its owner is told of it: where it arose
// (`domain`), a number within that domain and a sentence to show or log.
struct HearingError {
    QString domain;
    int code = 0;
    QString message;

    // The code every engine gives when this computer has no speech model
    // for its language: it stays quiet for good, as no model comes by
    // waiting.
    static constexpr int noModel = 2;

    bool operator==(const HearingError&) const = default;
};
