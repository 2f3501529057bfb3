#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace platform {

// A key combination in the form the program stores: the key's virtual key
// code (the keyboard table of KeyPositions) and the modifier mask.
struct KeyCombination {
    quint32 key = 0;
    quint32 mods = 0;
    bool operator==(const KeyCombination&) const = default;
};

// A key pressed in the program's windows while keys are recorded.
struct RecordedKey {
    // The key's virtual key code; none for a key outside the keyboard table.
    std::optional<quint32> key;
    quint32 mods = 0;
    // What the key shows at the base level of the current layout ("p", ";"),
    // or its symbol's name when it shows no character ("Escape").
    QString symbol;
    bool operator==(const RecordedKey&) const = default;
};

// Why a combination could not be taken.
struct GrabRefusal {
    // Another application (or the desktop) holds it.
    bool heldElsewhere = false;
    // The reason as the log says it ("BadAccess").
    QString reason;
    bool operator==(const GrabRefusal&) const = default;
};

// Key combinations taken for the whole desktop, whatever application is in
// front, and the recording of a new combination from the keyboard. The
// program's implementation grabs keys on the X server; tests use a fake.
// GUI thread only.
class KeyGrabs {
public:
    // The modifier bits of a combination.
    static constexpr quint32 ctrl = 0x100;
    static constexpr quint32 shift = 0x200;
    static constexpr quint32 alt = 0x800;
    static constexpr quint32 super = 0x1000;

    virtual ~KeyGrabs() = default;

    // Takes the combination under an id; none when it was taken. Taking an
    // id again first lets its old combination go.
    virtual std::optional<GrabRefusal> grab(quint32 id, KeyCombination combination) = 0;
    // Lets the combination of the id go; nothing when it holds none.
    virtual void release(quint32 id) = 0;

    // Until `stopRecording`, every key pressed in the program's windows is
    // handed to `heard` (modifier keys alone are not) and reaches nothing
    // else. A new recording replaces the one running.
    virtual void record(std::function<void(const RecordedKey&)> heard) = 0;
    virtual void stopRecording() = 0;
    virtual bool recording() const = 0;

    // Whether taken keys are heard only while a window of an X11 program
    // has the keyboard (an X server inside a Wayland desktop).
    virtual bool onlyWhileX11InFront() const = 0;

    // Called on the GUI thread, after the press, with the id of a taken
    // combination that was pressed; a held key calls it once.
    std::function<void(quint32 id)> pressed;
};

}  // namespace platform
