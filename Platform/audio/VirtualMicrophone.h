#pragma once

#include "Platform/audio/PulseConnection.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

// The program's own microphone for call applications: a silent output (a
// null sink) that the program plays into, and a source remapped from that
// output's monitor, which call applications list as a microphone named
// "Tavro Voice". Both are found by their fixed names, so a device made in an
// earlier run is used again rather than made twice.
class VirtualMicrophone {
public:
    struct Device {
        std::uint32_t id = 0;  // the source's index on the server
        QString name;          // what call applications show
        bool operator==(const Device&) const = default;
    };

    // The output the program plays into.
    static QString sinkName();
    // The server's name of the microphone call applications record.
    static QString sourceName();

    // The device, or nothing when the server does not have it.
    static std::optional<Device> find(PulseConnection& connection);
    // The device, made first when missing.
    static Result<Device> ensure(PulseConnection& connection);
    // Whether the server's default input is the device itself (or the
    // monitor behind it), so the call would hear the program instead of the
    // user's microphone.
    static bool isDefaultInput(PulseConnection& connection);
};

}  // namespace platform
