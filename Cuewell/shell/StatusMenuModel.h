#pragma once

#include "Cuewell/settings/Shortcut.h"
#include "Cuewell/updater/Updater.h"

#include <QList>
#include <QString>
#include <Qt>

#include <optional>

// What the status menu's items do.
enum class StatusMenuAction {
    togglePrompter,
    updateNow,
    finishSetup,
    settingsFromMenu,
    playTour,
    showNotes,
    editWork,
    quit
};

// One line of the status menu: a separator, a disabled text (no action) or
// an item with its action and key equivalent (a key name, empty for none,
// and its modifiers).
struct StatusMenuEntry {
    bool separator = false;
    QString title;
    std::optional<StatusMenuAction> action;
    QString key;
    Qt::KeyboardModifiers modifiers;

    static StatusMenuEntry line() { return {true, {}, std::nullopt, {}, {}}; }
    bool operator==(const StatusMenuEntry&) const = default;
};

// What the status menu shows depends on.
struct StatusMenuState {
    // The prompter's panel is open; a call session runs.
    bool shown = false;
    bool active = false;
    // "cuewell.onboarded".
    bool onboarded = false;
    // The newer release found and where its update has got to.
    std::optional<Updater::Release> available;
    std::optional<Updater::Phase> phase;
    // The open action's shortcut when it is switched on and set.
    std::optional<Shortcut> openShortcut;
    // Why the settings are not in their file, while a write fails; empty
    // otherwise.
    QString settingsNotSaved;
};

// The status menu for a state, from top to bottom.
QList<StatusMenuEntry> statusMenuModel(const StatusMenuState& state);

// The key equivalent a shortcut shows in a menu: its key name in lower case
// with its modifiers (Super is Qt's Meta), or none when the name is not
// exactly one character.
std::optional<std::pair<QString, Qt::KeyboardModifiers>> keyEquivalent(const Shortcut& shortcut);
