#pragma once

#include "Cuewell/ai/Provider.h"
#include "Platform/defaults/Defaults.h"

#include <functional>
#include <optional>

// The decisions the launch takes from stored state: the one-time model
// migration and the first screen.
class LaunchRules {
public:
    // What the launch opens first.
    enum class FirstScreen {
        // The update notch's page of what changed since the old version.
        updateNotes,
        // The setup window.
        setup,
        // The unseen scenes of the tour, then the prompter.
        tour,
        prompter
    };

    using LinkOf = std::function<std::optional<LinkKind>(Provider)>;

    // Runs once per user ("cuewell.sonnetFirst"): a stored "haiku" becomes
    // "sonnet" when Claude is linked through its app.
    static void migrateModel(platform::Defaults& defaults, const LinkOf& link);

    static FirstScreen firstScreen(bool justUpdated, bool onboarded, bool tourUnseen);
};
