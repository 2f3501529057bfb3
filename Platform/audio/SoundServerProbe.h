#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace platform {

// What the sound server says about recording: whether it answers at all and
// which capture sources it offers (microphones and line inputs), and apart
// from them the monitors of its outputs, which carry what the computer plays.
struct SoundServerState {
    bool answers = false;
    QStringList captureSources;
    QStringList monitors;
    bool operator==(const SoundServerState&) const = default;
};

class SoundServerProbe {
public:
    // Asks the server the environment names. Blocks up to `timeout`, so it
    // is called off the GUI thread; a server that does not answer in time
    // reads as one that does not answer.
    static SoundServerState read(std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));
};

}  // namespace platform
