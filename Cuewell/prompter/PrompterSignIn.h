#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

#include <functional>
#include <optional>

// Starts the sign-in of one AI provider's own tool: Claude Code and Codex
// through their connectors, Gemini through Antigravity. Calls `done` once,
// on the GUI thread, with whether the provider is now signed in and, when
// it is not, what went wrong (none when there is nothing to say).
class PrompterSignIn {
public:
    using Done = std::function<void(bool signedIn, std::optional<QString> message)>;

    static void open(ProviderKind provider, Done done);
    // How a sign-in is started; replaceable so a test can stand in for the
    // providers.
    static inline std::function<void(ProviderKind, Done)> begin = [](ProviderKind provider, Done done) {
        open(provider, std::move(done));
    };
};
