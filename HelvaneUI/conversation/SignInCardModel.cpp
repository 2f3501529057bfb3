/*
 * Holds the current prompt with the look derived from it, and passes button presses on as signals.
 * A new prompt replaces both at once and is announced by one signal, and the rest are fixed fonts,
 * colours and motion.
 */
#include "HelvaneUI/conversation/SignInCardModel.h"

#include "HelvaneUI/foundation/Fonts.h"

SignInCardModel::SignInCardModel(QObject* parent) : QObject(parent), look_(SignInCardLook::of(prompt_)) {}

void SignInCardModel::setPrompt(const SignInPrompt& prompt) {
    if (prompt == prompt_) {
        return;
    }
    // The phases have to be compared before prompt_ is overwritten. A change of only the service
    // or the action still renews the look but is not counted.
    if (!(prompt.phase == prompt_.phase)) {
        ++phaseChanges_;
    }
    prompt_ = prompt;
    look_ = SignInCardLook::of(prompt_);
    emit lookChanged();
}

void SignInCardModel::act() {
    // An empty action means the card has no such button, so a stray call reports nothing.
    if (!look_.action.isEmpty()) {
        emit acted();
    }
}

void SignInCardModel::cancel() {
    emit cancelled();
}

Motion SignInCardModel::phaseMotion() {
    return Motion::spring(0.3, 0.9);
}

QColor SignInCardModel::fill() {
    // White at 7 percent opacity, so what lies behind the card shows through.
    return QColor::fromRgbF(1, 1, 1, 0.07f);
}

QFont SignInCardModel::titleFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont SignInCardModel::codeFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(22);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont SignInCardModel::hintFont() {
    return Fonts::font(10.5);
}

QFont SignInCardModel::sentenceFont() {
    return Fonts::font(12);
}

QFont SignInCardModel::cancelFont() {
    return Fonts::font(11.5);
}

QFont SignInCardModel::okFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont SignInCardModel::actionFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QColor SignInCardModel::actionInk() {
    return QColor(0, 0, 0);
}

QColor SignInCardModel::actionFill() {
    return QColor(255, 255, 255);
}
