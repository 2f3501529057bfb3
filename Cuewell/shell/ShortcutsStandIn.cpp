/*
 * Keeps one slot per action and derives from both which hot keys count as registered. Setters
 * change only their slot, so registered() keeps the previous answer until sync() runs again, also
 * after a change to `live` or `inCall`. title() reads the slot directly and needs no sync().
 */
#include "Cuewell/shell/ShortcutsStandIn.h"

ShortcutsStandIn& ShortcutsStandIn::shared() {
    static ShortcutsStandIn shortcuts;
    return shortcuts;
}

const ShortcutsStandIn::Slot& ShortcutsStandIn::slot(Action action) const {
    return action == Action::open ? open_ : explain_;
}

ShortcutsStandIn::Slot& ShortcutsStandIn::slot(Action action) {
    return action == Action::open ? open_ : explain_;
}

bool ShortcutsStandIn::on(Action action) const {
    return slot(action).on;
}

void ShortcutsStandIn::setOn(Action action, bool value) {
    slot(action).on = value;
}

std::optional<ShortcutsStandIn::Shortcut> ShortcutsStandIn::keys(Action action) const {
    return slot(action).keys;
}

void ShortcutsStandIn::setKeys(Action action, const std::optional<Shortcut>& shortcut) {
    slot(action).keys = shortcut;
}

void ShortcutsStandIn::sync() {
    ++syncs_;
    // Cleared before `live` is tested, so a sync while not live leaves the list empty.
    registered_.clear();
    if (!live) {
        return;
    }
    if (open_.on && open_.keys) {
        registered_.append(Action::open);
    }
    if (explain_.on && explain_.keys && inCall) {
        registered_.append(Action::explain);
    }
}

std::optional<QString> ShortcutsStandIn::title(Action action) const {
    const Slot& chosen = slot(action);
    if (!chosen.on || !chosen.keys) {
        return std::nullopt;
    }
    // The order is fixed whatever the bits: mods 0x300 with the name "E" gives "Ctrl+Shift+E".
    QStringList parts;
    if (chosen.keys->mods & command) {
        parts.append(QStringLiteral("Ctrl"));
    }
    if (chosen.keys->mods & option) {
        parts.append(QStringLiteral("Alt"));
    }
    if (chosen.keys->mods & control) {
        parts.append(QStringLiteral("Meta"));
    }
    if (chosen.keys->mods & shift) {
        parts.append(QStringLiteral("Shift"));
    }
    parts.append(chosen.keys->name);
    return parts.join(u'+');
}
