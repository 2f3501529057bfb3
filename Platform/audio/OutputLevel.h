#pragma once

#include <QObject>

namespace platform {

// What the computer's sound output is like now: whether a sound server
// answers, whether it has a default output, and that output's mute and
// volume (its loudest channel, on the 0 to 1 scale of the desktop's volume
// slider, where 1 is the output's normal full volume).
struct OutputLevel {
    bool server = false;
    bool output = false;
    bool muted = false;
    double volume = 0;
    bool operator==(const OutputLevel&) const = default;
};

// Keeps the default output's level known without waiting on the sound
// server: `level` answers from the last look, and looks are taken whenever
// the server tells of a change, or when asked with `refresh`. Changes are
// asked for with `unmute` and `setVolume` and carried out a moment later.
// GUI thread only.
class OutputLevelWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual OutputLevel level() const = 0;
    // Takes a new look soon (also when no server answered so far).
    virtual void refresh() = 0;
    // Unmutes the default output.
    virtual void unmute() = 0;
    // Sets every channel of the default output to `volume` (0 to 1).
    virtual void setVolume(double volume) = 0;

signals:
    // A look found the level different.
    void changed();
};

}  // namespace platform
