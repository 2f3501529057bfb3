#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Stands in for the global shortcuts until they are built: it keeps their
// state and the rule of which hot keys would be registered, so the launch,
// the call watch and the status menu stay in place, but it grabs no key.
class ShortcutsStandIn {
public:
    enum class Action {
        open,
        explain
    };

    // A hot key: key code, modifier bits and the key's display name. The
    // modifier bits are the stored ones: command 0x100, shift 0x200,
    // option 0x800, control 0x1000.
    struct Shortcut {
        int key = 0;
        int mods = 0;
        QString name;
        bool operator==(const Shortcut&) const = default;
    };

    static constexpr int command = 0x100;
    static constexpr int shift = 0x200;
    static constexpr int option = 0x800;
    static constexpr int control = 0x1000;

    static ShortcutsStandIn& shared();

    // Called with the action whose hot key was pressed.
    std::function<void(Action)> pressed;
    // Hot keys are registered only while true.
    bool live = false;
    // The explain hot key is registered only while true.
    bool inCall = false;

    bool on(Action action) const;
    void setOn(Action action, bool value);
    std::optional<Shortcut> keys(Action action) const;
    void setKeys(Action action, const std::optional<Shortcut>& shortcut);

    // Brings the registered hot keys in line with the state.
    void sync();
    // The actions whose hot keys the last sync registered.
    QList<Action> registered() const { return registered_; }
    // How many times the hot keys were brought in line.
    int syncs() const { return syncs_; }

    // The shortcut's title when it is on and set ("Ctrl+Shift+E").
    std::optional<QString> title(Action action) const;

private:
    struct Slot {
        bool on = true;
        std::optional<Shortcut> keys;
    };
    const Slot& slot(Action action) const;
    Slot& slot(Action action);

    Slot open_;
    Slot explain_;
    QList<Action> registered_;
    int syncs_ = 0;
};
