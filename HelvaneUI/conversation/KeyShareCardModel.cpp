/*
 * Holds the state behind the key share card: the request and the current choice. Any change to
 * either goes through relook, which derives a new look, compares it with the old one and signals
 * only real differences. Clicks are checked against the look as last built, so only a key that has
 * a chip can be picked or given.
 */
#include "HelvaneUI/conversation/KeyShareCardModel.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <algorithm>

// look_ is built from request_ and choice_, so it must stay declared after both in the class.
KeyShareCardModel::KeyShareCardModel(QObject* parent)
    : QObject(parent), look_(KeyShareCardLook::of(request_, choice_)) {}

void KeyShareCardModel::setRequest(const KeyShareRequest& request) {
    if (request == request_) {
        return;
    }
    // The first request takes its suggestion even if its id equals that of the empty request_. An
    // update with the same id keeps the choice, even when that key is no longer offered; `giving`
    // is then empty and give does nothing.
    if (!shown_ || request.id != request_.id) {
        choice_ = request.suggested;
        shown_ = true;
    }
    request_ = request;
    relook();
}

void KeyShareCardModel::pick(const QString& name) {
    const bool offered = std::any_of(look_.chips.cbegin(), look_.chips.cend(),
                                     [&](const KeyShareCardLook::Chip& chip) { return chip.name == name; });
    if (!offered || choice_ == name) {
        return;
    }
    choice_ = name;
    relook();
}

void KeyShareCardModel::give() {
    if (canGive()) {
        emit given(look_.giving);
    }
}

void KeyShareCardModel::decline() {
    emit declined();
}

// look_ is replaced before either signal goes out, so a handler of chipsChanged already reads the
// new selectedChip.
void KeyShareCardModel::relook() {
    KeyShareCardLook look = KeyShareCardLook::of(request_, choice_);
    if (look == look_) {
        return;
    }
    look_ = std::move(look);
    QStringList names;
    QStringList tooltips;
    for (const KeyShareCardLook::Chip& chip : look_.chips) {
        names.append(chip.name);
        tooltips.append(chip.tooltip);
    }
    // A pick from the first chip to the second changes only the selection, so the names and
    // tooltips stay equal and lookChanged goes out alone.
    if (names != chipNames_ || tooltips != chipTooltips_) {
        chipNames_ = names;
        chipTooltips_ = tooltips;
        emit chipsChanged();
    }
    emit lookChanged();
}

int KeyShareCardModel::selectedChip() const {
    const auto selected = std::find_if(look_.chips.cbegin(), look_.chips.cend(),
                                       [](const KeyShareCardLook::Chip& chip) { return chip.selected; });
    // With the third of four chips selected this gives 2.
    return selected == look_.chips.cend() ? -1 : int(selected - look_.chips.cbegin());
}

Motion KeyShareCardModel::enterMotion() {
    return Motion::spring(0.3, 0.9);
}

QColor KeyShareCardModel::accent() {
    return QColor(255, 179, 64);
}

QColor KeyShareCardModel::fill() {
    return QColor::fromRgbF(1, 1, 1, 0.07f);
}

QColor KeyShareCardModel::border() {
    QColor border = accent();
    border.setAlphaF(0.35f);
    return border;
}

QColor KeyShareCardModel::chipFill() {
    return fill();
}

QColor KeyShareCardModel::selectedInk() {
    return QColor(0, 0, 0);
}

QFont KeyShareCardModel::titleFont() {
    return Fonts::font(12.5, QFont::DemiBold);
}

QFont KeyShareCardModel::reasonFont() {
    return Fonts::font(12);
}

QFont KeyShareCardModel::labelFont() {
    return Fonts::font(11);
}

QFont KeyShareCardModel::chipFont() {
    QFont font = Fonts::mono();
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    return font;
}

QFont KeyShareCardModel::footnoteFont() {
    return Fonts::font(10);
}

QFont KeyShareCardModel::declineFont() {
    return Fonts::font(11.5);
}

QString KeyShareCardModel::symbol() {
    return symbolName("key.horizontal.fill");
}

QString KeyShareCardModel::checkSymbol() {
    return symbolName("checkmark");
}
