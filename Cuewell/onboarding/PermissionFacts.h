#pragma once

#include "Cuewell/onboarding/Permission.h"
#include "Platform/audio/SoundServerProbe.h"

#include <QStringList>

#include <optional>

// What the permissions are read from on this desktop, gathered in one look
// off the GUI thread. There is no system prompt for any of them here: the
// microphone is there when the sound server answers and offers a capture
// source; speech is turned into text on this computer when an on-device
// model exists for every call language, otherwise through the ElevenLabs
// transcriber; the screen and what the computer plays are open to any
// program of an X11 session.
struct PermissionFacts {
    // None until the sound server was first asked.
    std::optional<platform::SoundServerState> sound;
    // The call languages that have no on-device speech model.
    QStringList unheardLanguages;
    // The program runs on an X11 display.
    bool x11 = false;
    // Whether the screen permission was asked for ("cuewell.askedScreen").
    bool askedScreen = false;

    bool operator==(const PermissionFacts&) const = default;

    // The state of a permission on these facts.
    Permission::State state(Permission permission) const;
};
