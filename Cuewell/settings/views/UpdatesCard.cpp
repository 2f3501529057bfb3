/*
 * Puts the updater's condition into one sentence and into flags for the buttons and spinner. The
 * state method takes a snapshot from the live updater, or returns the fixed one, and the static
 * functions work out the results from that snapshot alone. The updater's signals are joined into
 * the single changed signal, upon which QML reads the properties again.
 */
#include "Cuewell/settings/views/UpdatesCard.h"

#include "Cuewell/updater/Updater.h"
#include "HelvaneUI/foundation/ClockTime.h"

#include <QLocale>

using namespace Qt::StringLiterals;

UpdatesCard::UpdatesCard(Updater& updater, std::function<void()> showNotes, QObject* parent)
    : QObject(parent), updater_(&updater), showNotes_(std::move(showNotes)) {
    // The list's type is deduced, so a signal added here must have the same signature as the
    // others.
    for (auto signal : {&Updater::availableChanged, &Updater::phaseChanged, &Updater::checkedChanged,
                        &Updater::checkingChanged, &Updater::unreachableChanged}) {
        connect(updater_, signal, this, &UpdatesCard::changed);
    }
}

// Leaves updater_ null, which is how the other methods recognise a fixed card.
UpdatesCard::UpdatesCard(State fixed, QObject* parent) : QObject(parent), fixed_(std::move(fixed)) {}

QString UpdatesCard::title() {
    return u"Updates"_s;
}

// The first match wins: a known release comes before a running check, then a failed look, then the
// time of the last check. With a release "1.3" available and checking true, the line still speaks
// of 1.3.
QString UpdatesCard::line(const State& state) {
    if (const auto& v = state.available) {
        // No phase means the release is known but work on it has not begun.
        if (!state.phase) {
            return *v + u" is out."_s;
        }
        switch (state.phase->kind) {
        case UpdatePhase::Kind::downloading:
            return u"Downloading "_s + *v + u"…"_s;
        case UpdatePhase::Kind::verifying:
            return u"Checking "_s + *v + u"…"_s;
        case UpdatePhase::Kind::waiting:
            return *v + u" is ready. It installs by itself when no call is running and the windows are closed."_s;
        case UpdatePhase::Kind::installing:
            return u"Installing "_s + *v + u"…"_s;
        case UpdatePhase::Kind::failed:
            return *v + u" couldn't be installed: "_s + state.phase->message + u"."_s;
        }
    }
    if (state.checking) {
        return u"Looking for a new version…"_s;
    }
    const QString version = u"Version "_s + state.current;
    if (state.unreachable) {
        return version + u". Couldn't look for updates; are you online?"_s;
    }
    if (state.checked) {
        const QString at = clockTime(*state.checked, QLocale::system());
        return version + u" is the newest. Checked "_s + at +
               u"; new ones install by themselves, never during a call."_s;
    }
    // Reached when no check has finished, failed or is running, so it does not claim that this
    // version is the newest.
    return version + u". New ones install by themselves, never during a call."_s;
}

bool UpdatesCard::warns(const State& state) {
    return (state.phase && state.phase->kind == UpdatePhase::Kind::failed) || state.unreachable;
}

bool UpdatesCard::busy(const State& state) {
    if (state.checking) {
        return true;
    }
    if (!state.phase) {
        return false;
    }
    // Waiting and failed do not count as busy, so with a release available offersUpdate stays true
    // and the user can start it by hand or try again.
    const UpdatePhase::Kind kind = state.phase->kind;
    return kind == UpdatePhase::Kind::downloading || kind == UpdatePhase::Kind::verifying ||
           kind == UpdatePhase::Kind::installing;
}

QString UpdatesCard::updateLabel() {
    return u"Update now"_s;
}

QString UpdatesCard::checkLabel() {
    return u"Check now"_s;
}

void UpdatesCard::updateNow() {
    if (updater_ != nullptr) {
        updater_->updateNow();
    }
}

void UpdatesCard::check() {
    if (updater_ != nullptr) {
        updater_->check();
    }
}

QString UpdatesCard::notesLabel() {
    return u"What's new"_s;
}

// The fixed card has an empty function here, and calling an empty std::function throws.
void UpdatesCard::showNotes() const {
    if (showNotes_) {
        showNotes_();
    }
}

// Built afresh on each call, so callers get the updater's present values and nothing can go stale.
UpdatesCard::State UpdatesCard::state() const {
    if (updater_ == nullptr) {
        return fixed_.value_or(State());
    }
    State state;
    // Only the version is copied out of the release; without one, available stays empty and the
    // card offers a check.
    if (updater_->available()) {
        state.available = updater_->available()->version;
    }
    state.phase = updater_->phase();
    state.checked = updater_->checked();
    state.checking = updater_->checking();
    state.unreachable = updater_->unreachable();
    state.current = updater_->current();
    return state;
}
