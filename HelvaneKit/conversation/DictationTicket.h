#pragma once

#include <QtGlobal>

// Proof of what the draft held when a dictation result was asked for: the
// capture number and the draft revision then. A late transcript is accepted
// only while both are still current.
struct DictationTicket {
    qint64 capture = 0;
    qint64 draft = 0;

    bool operator==(const DictationTicket& other) const = default;
};
