#pragma once

#include "Platform/input/KeyGrabs.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// A key combination of a global shortcut: the key's virtual key code, the
// modifier mask (256 Ctrl, 512 Shift, 2048 Alt, 4096 Super) and how the key
// itself is named ("P", "Space", "F5"). Stored as the JSON object
// {"key","mods","name"}.
struct Shortcut {
    quint32 key = 0;
    quint32 mods = 0;
    QString name;
    bool operator==(const Shortcut&) const = default;

    static constexpr quint32 ctrl = platform::KeyGrabs::ctrl;
    static constexpr quint32 shift = platform::KeyGrabs::shift;
    static constexpr quint32 alt = platform::KeyGrabs::alt;
    static constexpr quint32 super = platform::KeyGrabs::super;
    // The key that ends a recording.
    static constexpr quint32 escape = 53;

    // "Ctrl+Alt+P": the modifiers in the order Ctrl, Alt, Shift, Super,
    // then the key's name, joined by "+".
    QString title() const;
    // The same parts apart: "Ctrl Alt P".
    QString spaced() const;
    platform::KeyCombination combination() const { return {key, mods}; }

    // The combination of a key pressed while recording; none when it cannot
    // be a global shortcut: a key outside the keyboard table, a key other
    // than F1 to F19 without Ctrl, Alt or Super, or a key with no name. A
    // key without a fixed name is named by what it shows, in upper case.
    static std::optional<Shortcut> from(const platform::RecordedKey& pressed);

    // The fixed names of keys ("Space", "Enter", the arrows, "F1" to "F19"),
    // none for a key named by what it shows.
    static std::optional<QString> named(quint32 key);
    static bool functionKey(quint32 key);

    QByteArray json() const;
    // None when the data is not such an object.
    static std::optional<Shortcut> fromJson(const QByteArray& data);
};
