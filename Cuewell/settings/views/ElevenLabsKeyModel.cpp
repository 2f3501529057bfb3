/*
 * Takes a pasted key through storing and trying, and tells QML the outcome. A paste with the right
 * shape starts a coroutine that remembers the old key, writes the new one to the keyring, asks
 * ElevenLabs about it, and puts the old state back unless it was taken. State changes pass through
 * one setter with one signal. Coroutines hold a weak pointer to life_ and test it after a wait,
 * before touching members, since the model may be destroyed meanwhile.
 */
#include "Cuewell/settings/views/ElevenLabsKeyModel.h"

#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/hearing/ElevenLabsKeyCheck.h"
#include "Cuewell/settings/KeyAnswerer.h"
#include "Cuewell/settings/KeyShape.h"
#include "Cuewell/settings/SettingsLogging.h"

#include <optional>

using namespace Qt::StringLiterals;

QString ElevenLabsKeyModel::account() {
    return u"elevenlabs"_s;
}

ElevenLabsKeyModel::ElevenLabsKeyModel(QObject* parent) : QObject(parent) {}

ElevenLabsKeyModel::~ElevenLabsKeyModel() {
    // Dropping the only shared owner expires the weak pointers held by waiting coroutines, so they
    // stop before they use the destroyed model.
    life_.reset();
}

QCoro::Task<> ElevenLabsKeyModel::load() {
    const std::weak_ptr<bool> alive = life_;
    const bool stored = (co_await PrompterKeys::get(account())).has_value();
    // A trial in progress has fresher state than this read, so the result is then dropped.
    if (!alive.expired() && !trying_) {
        set(stored, false, draft_, trouble_);
    }
}

QString ElevenLabsKeyModel::status() const {
    const QString service = title();
    const std::optional<QUrl> standIn = KeyAnswerer::elevenLabsStandIn();
    if (trying_) {
        return u"Asking "_s + KeyAnswerer::name(service, standIn) + u"\u2026"_s;
    }
    return stored_ ? KeyAnswerer::tookTheKey(service, standIn) : u"For languages without a speech model here"_s;
}

QString ElevenLabsKeyModel::title() {
    return u"ElevenLabs"_s;
}

QString ElevenLabsKeyModel::purpose() {
    return u"Hears the call languages this computer has no speech model for, through the ElevenLabs transcriber."_s;
}

QString ElevenLabsKeyModel::hint() {
    return u"Your ElevenLabs key"_s;
}

QString ElevenLabsKeyModel::saveText() {
    return u"Save"_s;
}

QString ElevenLabsKeyModel::savedText() {
    return u"Key saved in this computer's keyring"_s;
}

QString ElevenLabsKeyModel::removeText() {
    return u"Remove"_s;
}

QString ElevenLabsKeyModel::keyNote() const {
    return u"Make a key on ElevenLabs under your profile's API keys. It stays in this computer's keyring and goes "
           u"only to "_s +
           KeyAnswerer::name(title(), KeyAnswerer::elevenLabsStandIn()) + u"."_s;
}

void ElevenLabsKeyModel::set(bool stored, bool trying, const QString& draft, const QString& trouble) {
    // The changing properties share one signal, so an unchanged state stays silent. The signal
    // waits until all four fields are assigned, so a handler does not read a mixed state.
    if (stored == stored_ && trying == trying_ && draft == draft_ && trouble == trouble_) {
        return;
    }
    stored_ = stored;
    trying_ = trying;
    draft_ = draft;
    trouble_ = trouble;
    emit changed();
}

void ElevenLabsKeyModel::editDraft(const QString& text) {
    set(stored_, trying_, text, trouble_);
}

void ElevenLabsKeyModel::paste(const QString& text) {
    const QString trimmed = text.trimmed();
    // Surrounding spaces and line ends from copying are cut before the shape test. A rejected
    // paste changes only the message; the draft and the stored state stay.
    if (!KeyShape::accepts(trimmed)) {
        set(stored_, trying_, draft_,
            u"That isn't a key. On ElevenLabs, copy the key from your profile's API keys, then paste here."_s);
        return;
    }
    if (trying_) {
        return;
    }
    keep(trimmed);
}

void ElevenLabsKeyModel::remove() {
    forget();
}

// The key is taken by value: the coroutine can outlive the caller's string, so its frame must own
// a copy.
QCoro::Task<> ElevenLabsKeyModel::keep(QString key) {
    const std::weak_ptr<bool> alive = life_;
    // Read before the overwrite, as the only way back: with key A stored and B refused, A is
    // written again and B returns to the empty draft; with nothing stored before, B's entry is
    // removed.
    const std::optional<QString> old = co_await PrompterKeys::get(account());
    if (alive.expired()) {
        co_return;
    }
    set(stored_, true, QString(), QString());
    if (!co_await PrompterKeys::set(account(), key)) {
        if (!alive.expired()) {
            set(stored_, false, key, u"The keyring refused to keep the key. Is it locked?"_s);
        }
        co_return;
    }
    if (alive.expired()) {
        co_return;
    }
    const ElevenLabsKeyCheck::Verdict verdict = co_await ElevenLabsKeyCheck::check(key);
    if (alive.expired()) {
        co_return;
    }
    using Kind = ElevenLabsKeyCheck::Verdict::Kind;
    qCInfo(lcSettings).noquote() << u"test elevenlabs (key): "_s + (verdict.kind == Kind::taken     ? u"ok"_s
                                                                    : verdict.kind == Kind::refused ? u"refused"_s
                                                                                                    : u"not reached"_s);
    if (verdict.kind == Kind::taken) {
        set(true, false, QString(), QString());
        // Runs after set(), so a listener that reads the model sees the key as saved.
        if (onStored) {
            onStored(true);
        }
        co_return;
    }
    // Not taken: the key before comes back, or none.
    bool restored = false;
    if (old) {
        restored = co_await PrompterKeys::set(account(), *old);
    } else {
        restored = co_await PrompterKeys::forget(account());
    }
    if (alive.expired()) {
        co_return;
    }
    QString sentence = verdict.sentence;
    // A failed rollback counts as stored, since the new key may still be in the keyring: no old
    // key and restored false give stored_ true.
    if (!restored) {
        sentence += u" The key could not be taken back: the keyring refused."_s;
    }
    // The key goes back into its field, to be mended or tried again, unless
    // the user has begun to type another meanwhile.
    set(old.has_value() || !restored, false, draft_.isEmpty() ? key : draft_, sentence);
}

QCoro::Task<> ElevenLabsKeyModel::forget() {
    const std::weak_ptr<bool> alive = life_;
    const bool gone = co_await PrompterKeys::forget(account());
    if (alive.expired()) {
        co_return;
    }
    if (!gone) {
        set(stored_, trying_, draft_, u"The keyring refused to remove the key. Is it locked?"_s);
        co_return;
    }
    set(false, false, draft_, QString());
    if (onStored) {
        onStored(false);
    }
}
