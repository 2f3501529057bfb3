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
// transcriber; the screen is open to any program of an X11 session, and
// what the computer plays is heard from the monitor of a sound output.
struct PermissionFacts {
    // What keeps a permission from working.
    enum class Lack {
        nothing,
        // The sound server does not answer.
        soundServer,
        // It answers but offers no microphone.
        microphone,
        // It answers but has no output whose sound can be heard.
        output,
        // The program is not on an X11 display.
        display
    };

    // None until the sound server was first asked.
    std::optional<platform::SoundServerState> sound;
    // The call languages that have no on-device speech model.
    QStringList unheardLanguages;
    // The program runs on an X11 display.
    bool x11 = false;
    // Whether the screen permission was asked for ("cuewell.askedScreen").
    bool askedScreen = false;
    // The desktop has a sound settings program or a mixer to open.
    bool soundSettings = false;

    bool operator==(const PermissionFacts&) const = default;

    // The state of a permission on these facts.
    Permission::State state(Permission permission) const;
    // What a refused permission lacks; nothing for speech, whose languages
    // without a model go to the cloud transcriber.
    Lack lack(Permission permission) const;
};
