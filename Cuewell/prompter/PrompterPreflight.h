#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What stops the call from being heard before it starts: no sound server,
// no microphone, or a call language that on-device hearing cannot serve.
// Linux asks for no microphone or speech permission, so there is nothing to
// allow; these are the conditions that matter instead.
class PrompterPreflight {
public:
    // The sound server as it answers now.
    struct Sound {
        bool server = false;      // a sound server answers
        bool microphone = false;  // it has a default input
        bool operator==(const Sound&) const = default;
    };

    // Asks the user's sound server.
    static Sound askSoundServer();
    // How the sound server is asked; replaceable so a test can stand in for it.
    static inline std::function<Sound()> sound = [] { return askSoundServer(); };

    // The first problem to tell the user, or none, with the sound server as
    // it answered. `languages` are the call languages heard; `cloud` means
    // the ElevenLabs transcriber hears them, so no on-device model is needed.
    static std::optional<QString> problem(const QString& appName, const Sound& sound, const QStringList& languages,
                                          bool cloud);
};
