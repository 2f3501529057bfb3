#pragma once

#include <QByteArrayView>
#include <QFlags>

// The groups of session values the panel's view reads. A change of one
// property of the session re-reads only the groups that property reaches,
// and only the looks that read those groups are computed again, so a line
// streaming into the strip recomputes the line, not the whole panel.
struct SessionReads {
    enum class Read : unsigned {
        // Shown, active, focus, docking, placement, open side and the
        // panel's measures (which follow the mode and the explanation too).
        panel = 1u << 0,
        water = 1u << 1,
        // The line on stage and how far the user has stepped back.
        line = 1u << 2,
        // The line waiting to go on stage.
        next = 1u << 3,
        // The read-along rows.
        rows = 1u << 4,
        // An answer given during a talk, and whether one can be given.
        talk = 1u << 5,
        // The mode, the status, what is heard and the script's parts.
        status = 1u << 6,
        // Listen, Instant, Screen, thinking, the model and the engine.
        switches = 1u << 7,
        explanation = 1u << 8,
        // The microphone's meter and the spoken language.
        mic = 1u << 9,
        // The view's own state: a drag over the panel, a drop, a hover.
        own = 1u << 10,
    };
    Q_DECLARE_FLAGS(Reads, Read)

    static constexpr Reads all() { return Reads::fromInt((1u << 11) - 1); }

    // The groups a change of the session's property `name` reaches; all of
    // them for a property the view does not know, so nothing it may read
    // is ever left stale.
    static Reads of(QByteArrayView name);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SessionReads::Reads)
