/*
 * Serves the Privacy page its fixed texts and keeps the removal of all data behind a confirmation.
 * Asking only raises the confirm_ flag, which QML can show as a dialog; the removal itself runs
 * only from remove() while that flag is up, and cancelling lowers it. The work of showing the log
 * and deleting data belongs to callbacks given at construction.
 */
#include "Cuewell/settings/views/PrivacyTab.h"

#include <utility>

using namespace Qt::StringLiterals;

PrivacyTab::PrivacyTab(Actions actions, QString supportAddress, QObject* parent)
    : QObject(parent), actions_(std::move(actions)), supportAddress_(std::move(supportAddress)) {}

QVariantList PrivacyTab::facts() {
    // A reader of a fact looks up these three names, so renaming one means changing its readers
    // too.
    const auto fact = [](const QString& symbol, const QString& title, const QString& text) {
        return QVariantMap{{u"symbol"_s, symbol}, {u"title"_s, title}, {u"text"_s, text}};
    };
    return {
        fact(u"waveform"_s, u"No recording, ever"_s,
             u"Speech becomes words on this computer where a speech model has your language (You → languages says "
             "which). For the others, and if you choose ElevenLabs hearing, the sound goes to ElevenLabs with your "
             "key."_s),
        fact(u"text.bubble"_s, u"Words go only to your AI"_s,
             u"What was said, your notes and an optional screenshot go to the AI you connected, under your account "
             "and its terms."_s),
        fact(u"key"_s, u"Keys in your keyring"_s, u"API keys never leave this computer except to their own company."_s),
    };
}

QString PrivacyTab::logTitle() {
    return u"Diagnostics log"_s;
}

QString PrivacyTab::logText() {
    return u"Timings and errors only, no call content. Attach it when you write to support."_s;
}

QString PrivacyTab::showLogLabel() {
    return u"Show the log"_s;
}

QString PrivacyTab::removeTitle() {
    return u"Remove everything"_s;
}

QString PrivacyTab::removeText() {
    return u"Deletes your keys, notes, briefs and settings from this computer and quits."_s;
}

QString PrivacyTab::removeLabel() {
    return u"Remove…"_s;
}

QString PrivacyTab::confirmTitle() {
    return u"Remove all Tavro data from this computer?"_s;
}

QString PrivacyTab::confirmText() {
    return u"Tavro itself stays installed; remove it the way you installed it."_s;
}

QString PrivacyTab::confirmLabel() {
    return u"Remove and quit"_s;
}

QString PrivacyTab::cancelLabel() {
    return u"Cancel"_s;
}

QString PrivacyTab::questions() const {
    return u"Questions: "_s + supportAddress_;
}

void PrivacyTab::showLog() {
    if (actions_.showLog) {
        actions_.showLog();
    }
}

void PrivacyTab::askToRemove() {
    setConfirm(true);
}

void PrivacyTab::cancelRemove() {
    setConfirm(false);
}

void PrivacyTab::remove() {
    // Without a raised confirmation nothing is deleted, so a stray or repeated call has no effect.
    if (!confirm_) {
        return;
    }
    // Lowered before the callback, so the confirmation is already closed and a second call returns
    // early while the removal runs.
    setConfirm(false);
    if (actions_.removeEverything) {
        actions_.removeEverything();
    }
}

void PrivacyTab::addTo(QVariantMap& properties) {
    properties.insert(u"privacy"_s, QVariant::fromValue(this));
}

void PrivacyTab::setConfirm(bool confirm) {
    // A second ask or cancel in a row changes nothing and emits nothing.
    if (confirm_ == confirm) {
        return;
    }
    confirm_ = confirm;
    emit confirmChanged();
}
