/*
 * Turns a narrator's state into what the voice button shows. The symbol, label and tip are worked
 * out from the narrator on each read, and faceChanged tells QML to read them again. A repeating
 * check runs while the button is watched and has narration; it has the narrator look at the
 * output, and the narrator's signals bring changes back here.
 */
#include "Cuewell/onboarding/views/VoiceButtonModel.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/views/VoiceTexts.h"
#include "HelvaneUI/foundation/SymbolName.h"

VoiceButtonModel::VoiceButtonModel(QObject* parent) : QObject(parent) {}

VoiceButtonModel::~VoiceButtonModel() {
    check_.cancel();
}

QObject* VoiceButtonModel::narrator() const {
    return narrator_.data();
}

void VoiceButtonModel::setNarrator(QObject* narrator) {
    // An object that isn't a Narrator casts to null and so counts as having no narrator.
    auto* given = qobject_cast<Narrator*>(narrator);
    if (given == narrator_) {
        return;
    }
    if (narrator_) {
        // Otherwise the previous narrator would go on refreshing this button.
        disconnect(narrator_, nullptr, this, nullptr);
    }
    narrator_ = given;
    if (narrator_) {
        connect(narrator_, &Narrator::mutedChanged, this, &VoiceButtonModel::faceChanged);
        connect(narrator_, &Narrator::macSilentChanged, this, &VoiceButtonModel::faceChanged);
    }
    emit faceChanged();
    rewatch();
}

void VoiceButtonModel::setWatching(bool watching) {
    if (watching_ == watching) {
        return;
    }
    watching_ = watching;
    emit watchingChanged();
    rewatch();
}

void VoiceButtonModel::rewatch() {
    // Cancelling first means a repeated call replaces the running check instead of adding a second
    // one.
    check_.cancel();
    // Nothing watches the output while no button shows, and a button
    // without narration never shows.
    if (!watching_ || !shown()) {
        return;
    }
    // Looks at once, so the button needn't wait 400 ms for the first check.
    narrator_->look();
    // The check holds a QPointer because the narrator may be destroyed between two ticks; the tick
    // then does nothing.
    QPointer<Narrator> narrator = narrator_;
    check_ = platform::Clock::shared().every(checkEvery, this, [narrator] {
        if (narrator) {
            narrator->look();
        }
    });
}

bool VoiceButtonModel::shown() const {
    return narrator_ && !narrator_->index().isEmpty();
}

bool VoiceButtonModel::on() const {
    return narrator_ && !narrator_->muted() && !narrator_->macSilent();
}

QString VoiceButtonModel::symbol() const {
    return on() ? symbolName("speaker.wave.2.fill") : symbolName("speaker.slash.fill");
}

QString VoiceButtonModel::label() const {
    return on() ? QString() : voicetexts::soundOff();
}

QString VoiceButtonModel::tip() const {
    return on() ? voicetexts::turnOff() : voicetexts::turnOn();
}

void VoiceButtonModel::setTrouble(const QString& trouble) {
    if (trouble_ != trouble) {
        trouble_ = trouble;
        emit faceChanged();
    }
}

bool VoiceButtonModel::noteShown() const {
    return shown() && on() && !trouble_.isEmpty();
}

QString VoiceButtonModel::noteText() {
    return voicetexts::cantPlay();
}

QString VoiceButtonModel::noteTip() const {
    return voicetexts::unheardWhy(trouble_);
}

void VoiceButtonModel::click() {
    if (!narrator_) {
        return;
    }
    if (on()) {
        narrator_->setMuted(true);
    } else {
        narrator_->turnOn();
    }
}
