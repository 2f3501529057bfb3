#pragma once

#include <QString>

// Holds the place of the session's parts that are not built yet: the
// watchdog, bridge line and rescue of a back-end that does not answer. Each
// operation has the interface the session calls and does nothing visible.
class SessionPartsStandIn {
public:
    // Looks after the answer of a turn just sent.
    void watchOver(int turn);
    // The filler line that holds the place of a late answer.
    void bridge(int turn);
    // Replacing a back-end that does not answer, whether spare back-ends
    // run, and ending that.
    void rescue(const QString& reason);
    bool rescuing() const { return false; }
    void endRescue();
};
