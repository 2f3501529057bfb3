/*
 * Drives one recorder field on top of Shortcuts, which knows what is being recorded. Each field
 * compares that with its own action, so fields sharing one Shortcuts need not know of each other.
 */
#include "Cuewell/settings/views/ShortcutFieldModel.h"

#include "Cuewell/settings/ShortcutTexts.h"

ShortcutFieldModel::ShortcutFieldModel(Shortcuts& shortcuts, Shortcuts::Action action, QObject* parent)
    : QObject(parent), shortcuts_(shortcuts), action_(action) {
    connect(&shortcuts_, &Shortcuts::changed, this, &ShortcutFieldModel::changed);
}

QString ShortcutFieldModel::text() const {
    return recordingThis() ? shortcuttexts::pressTheKeys() : shortcuts_.keys(action_).spaced();
}

bool ShortcutFieldModel::recordingThis() const {
    return shortcuts_.recording() == action_;
}

// Hidden while recording, when the field shows the prompt instead of a combination to compare with
// the default.
bool ShortcutFieldModel::showsReset() const {
    return !recordingThis() && shortcuts_.keys(action_) != Shortcuts::defaultOf(action_);
}

QString ShortcutFieldModel::resetTip() const {
    return shortcuttexts::backTo(Shortcuts::defaultOf(action_).title());
}

QString ShortcutFieldModel::tip() {
    return shortcuttexts::changeTheShortcut();
}

bool ShortcutFieldModel::dimmed() const {
    return !shortcuts_.on(action_) && !recordingThis();
}

void ShortcutFieldModel::press() {
    if (recordingThis()) {
        shortcuts_.stopRecording();
    } else {
        shortcuts_.record(action_);
    }
}

void ShortcutFieldModel::reset() {
    shortcuts_.reset(action_);
}

// The check keeps a field that leaves the screen from ending a recording that belongs to another
// action.
void ShortcutFieldModel::left() {
    if (recordingThis()) {
        shortcuts_.stopRecording();
    }
}
