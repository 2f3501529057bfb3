#include "HelvaneUI/conversation/HandoffCardModel.h"

#include "HelvaneUI/foundation/Fonts.h"

HandoffCardModel::HandoffCardModel(QObject* parent) : QObject(parent), look_(HandoffCardLook::of(prompt_, state_)) {}

void HandoffCardModel::setPrompt(const HandoffPrompt& prompt) {
    if (prompt == prompt_) {
        return;
    }
    const bool another = prompt.id != prompt_.id;
    const bool hadOne = !prompt_.id.isEmpty();
    prompt_ = prompt;
    if (another) {
        // A new hand-off in the same card starts as a card of its own: not
        // opened, nothing typed, the field emptied, and back here once its
        // mirror comes.
        state_ = HandoffCardLook::State{.hasMirror = state_.hasMirror};
        if (hadOne) {
            emit fieldCleared();
        }
    }
    relook();
}

void HandoffCardModel::setTyped(bool typed) {
    state_.typed = typed;
    relook();
}

void HandoffCardModel::setMirrorPresent(bool present) {
    state_.hasMirror = present;
    relook();
}

void HandoffCardModel::appear(bool isStaticRender) {
    if (state_.hasMirror && HandoffCardLook::mirrors(prompt_.kind) && !isStaticRender) {
        state_.here = true;
        relook();
    }
}

void HandoffCardModel::mainAction(const QString& typed) {
    if (!look_.mainEnabled) {
        return;
    }
    switch (look_.main) {
    case HandoffCardLook::Main::send:
        send(typed);
        break;
    case HandoffCardLook::Main::goTo:
        state_.opened = true;
        relook();
        emit openRequested();
        break;
    case HandoffCardLook::Main::done:
        emit doneReported();
        break;
    }
}

void HandoffCardModel::send(const QString& typed) {
    if (typed.isEmpty() || !look_.field) {
        return;
    }
    emit codeSubmitted(typed);
    emit fieldCleared();
}

void HandoffCardModel::paid() {
    emit doneReported();
}

void HandoffCardModel::approve() {
    if (!look_.approveTitle.isEmpty()) {
        emit approved();
    }
}

void HandoffCardModel::toggleHere() {
    if (look_.hereTitle.isEmpty()) {
        return;
    }
    state_.here = !state_.here;
    relook();
}

void HandoffCardModel::open() {
    emit openRequested();
}

void HandoffCardModel::cancel() {
    emit cancelled();
}

void HandoffCardModel::relook() {
    HandoffCardLook look = HandoffCardLook::of(prompt_, state_);
    if (look == look_) {
        return;
    }
    look_ = std::move(look);
    emit lookChanged();
}

QFont HandoffCardModel::fieldFont() const {
    if (!look_.monoField) {
        return Fonts::font(14);
    }
    QFont font = Fonts::mono();
    font.setPixelSize(14);
    return font;
}

QColor HandoffCardModel::accent() {
    return QColor(255, 179, 64);
}

QColor HandoffCardModel::bannerFill() {
    QColor fill = accent();
    fill.setAlphaF(0.14f);
    return fill;
}

QColor HandoffCardModel::fieldFill() {
    return QColor::fromRgbF(1, 1, 1, 0.07f);
}

QColor HandoffCardModel::problemInk() {
    return QColor(255, 138, 128);
}

QFont HandoffCardModel::bannerFont() {
    return Fonts::font(12, QFont::DemiBold);
}

QFont HandoffCardModel::bannerSymbolFont() {
    return Fonts::font(13, QFont::DemiBold);
}

QFont HandoffCardModel::noteFont() {
    return Fonts::font(10.5);
}

QFont HandoffCardModel::problemFont() {
    return Fonts::font(11);
}

Motion HandoffCardModel::askMotion() {
    return Motion::easeOut(0.2);
}

Motion HandoffCardModel::hereMotion() {
    return Motion::spring(0.35, 0.86);
}
