#pragma once

#include <QString>

// The words of the global shortcuts, their recorder and their cards, kept
// in one place.
namespace shortcuttexts {

inline QString pressTheKeys() {
    return QStringLiteral("Press the keys…");
}
inline QString recordingHint() {
    return QStringLiteral("Hold Ctrl, Alt or Super and press a key. Esc keeps the one you have.");
}
inline QString needsModifier() {
    return QStringLiteral("Add Ctrl, Alt or Super to it, so typing doesn't set it off.");
}
inline QString heldElsewhere(const QString& title) {
    return QStringLiteral("The desktop or another app holds ") + title + QStringLiteral(". Pick another one.");
}
// A combination the X server cannot take for another reason (no such key
// or modifier on this keyboard).
inline QString cannotTake(const QString& title) {
    return title + QStringLiteral(" can't be used on this keyboard. Pick another one.");
}
inline QString notRegistered(const QString& title, const QString& reason) {
    return QStringLiteral("shortcut ") + title + QStringLiteral(" not registered (") + reason + u')';
}
inline QString alreadyUsedFor(const QString& title, const QString& use) {
    return title + QStringLiteral(" is already used for ") + use + u'.';
}
inline QString openingThePrompter() {
    return QStringLiteral("opening the prompter");
}
inline QString explainUse() {
    return QStringLiteral("Explain");
}
inline QString backTo(const QString& title) {
    return QStringLiteral("Back to ") + title;
}
inline QString changeTheShortcut() {
    return QStringLiteral("Change the shortcut");
}
// On a Wayland desktop the X server hears keys only while an X11 window
// has the keyboard.
inline QString onlyWhileX11InFront() {
    return QStringLiteral("On this Wayland desktop it works only while an X11 app is in front.");
}

// The cards of the settings' General page.
inline QString openTitle() {
    return QStringLiteral("Shortcut");
}
inline QString openNote() {
    return QStringLiteral("Opens or hides the prompter from anywhere.");
}
inline QString openNoteOnWayland() {
    return QStringLiteral("Opens or hides the prompter.");
}
inline QString explainTitle() {
    return QStringLiteral("Explain what they just said");
}
inline QString explainNote() {
    return QStringLiteral("Lost the thread in a call? It goes back over the last minute and explains it, larger, "
                          "under the prompter. Press again to close.");
}

}  // namespace shortcuttexts
