/*
 * Words one shortcut's card from the shared Shortcuts object, which holds the switch, the problem
 * and the recording. Nothing is cached: setOn passes the change on, and the card's properties are
 * read again when Shortcuts signals a change.
 */
#include "Cuewell/settings/views/ShortcutCardModel.h"

#include "Cuewell/settings/ShortcutTexts.h"

ShortcutCardModel::ShortcutCardModel(Shortcuts& shortcuts, Shortcuts::Action action, QObject* parent)
    : QObject(parent), shortcuts_(shortcuts), action_(action), field_(new ShortcutFieldModel(shortcuts, action, this)) {
    connect(&shortcuts_, &Shortcuts::changed, this, &ShortcutCardModel::changed);
}

QString ShortcutCardModel::title() const {
    return action_ == Shortcuts::Action::open ? shortcuttexts::openTitle() : shortcuttexts::explainTitle();
}

QString ShortcutCardModel::note() const {
    if (action_ == Shortcuts::Action::explain) {
        return shortcuttexts::explainNote();
    }
    // Where keys are heard only while an X11 app is in front, the shortcut
    // is not said to work from anywhere.
    return shortcuts_.onlyWhileX11InFront() ? shortcuttexts::openNoteOnWayland() : shortcuttexts::openNote();
}

// The order matters: a problem hides the recording hint even while this card records, so the text
// agrees with lineWarns, which looks at the problem alone.
QString ShortcutCardModel::line() const {
    if (const auto problem = shortcuts_.problem(action_)) {
        return *problem;
    }
    if (shortcuts_.recording() == action_) {
        return shortcuttexts::recordingHint();
    }
    return shortcuts_.onlyWhileX11InFront() ? shortcuttexts::onlyWhileX11InFront() : QString();
}

void ShortcutCardModel::setOn(bool on) {
    shortcuts_.setOn(action_, on);
}
