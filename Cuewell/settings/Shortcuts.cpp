/*
 * Keeps the key combination and the on/off state of each action, and holds the matching grabs on
 * the keyboard. Changes to these, to the call state or to a recording end in one reconciling step,
 * which compares what should be held with what is held and grabs or releases the difference. That
 * step does nothing until the start call and while a recording runs. A grab that is refused leaves
 * a problem text for the action, and views learn of changes through one signal.
 */
#include "Cuewell/settings/Shortcuts.h"

#include "Cuewell/settings/ShortcutTexts.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/log/AppLog.h"

using namespace Qt::StringLiterals;

QString Shortcuts::nameOf(Action action) {
    return action == Action::open ? u"open"_s : u"explain"_s;
}

Shortcut Shortcuts::defaultOf(Action action) {
    // Ctrl+Alt+P and Ctrl+Alt+E.
    return action == Action::open ? Shortcut{35, Shortcut::ctrl | Shortcut::alt, u"P"_s}
                                  : Shortcut{14, Shortcut::ctrl | Shortcut::alt, u"E"_s};
}

// These names are where saved settings are found again. The open action has no suffix, so the two
// names are "cuewell.shortcut" and "cuewell.shortcut.explain".
QString Shortcuts::storeOn(Action action) {
    return action == Action::open ? u"cuewell.shortcut"_s : u"cuewell.shortcut."_s + nameOf(action);
}

QString Shortcuts::storeKeys(Action action) {
    return u"cuewell.keys."_s + nameOf(action);
}

Shortcuts::Shortcuts(platform::Defaults& defaults, platform::KeyGrabs& grabs, QObject* parent)
    : QObject(parent), defaults_(defaults), grabs_(grabs) {
    load();
    // The id is the action's own number, the same one given to grab. The callback holds this
    // object's address, so the destructor must clear it.
    grabs_.pressed = [this](quint32 id) {
        for (const Action action : actions) {
            if (quint32(action) == id && pressed_) {
                pressed_(action);
            }
        }
    };
}

Shortcuts::~Shortcuts() {
    grabs_.pressed = nullptr;
    // The recording callback points at this object too.
    if (recording_) {
        grabs_.stopRecording();
    }
    // Released directly and not through drop, which would remove entries from the list while it is
    // being walked.
    for (const Action action : held_) {
        grabs_.release(quint32(action));
    }
}

void Shortcuts::load() {
    for (const Action action : actions) {
        // The default goes in first, so missing or unreadable data leaves a usable combination.
        keys_.insert(action, defaultOf(action));
        const QVariant stored = defaults_.value(storeKeys(action));
        const QByteArray data =
            stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : stored.toString().toUtf8();
        if (const auto shortcut = Shortcut::fromJson(data)) {
            keys_.insert(action, *shortcut);
        }
        // Booleans come back from the settings file as "true" or "false";
        // anything else is not a Boolean and leaves the shortcut on.
        const QString on = defaults_.value(storeOn(action)).toString();
        on_.insert(action, on != u"false"_s);
    }
}

std::optional<QString> Shortcuts::problem(Action action) const {
    const auto found = problem_.constFind(action);
    return found == problem_.constEnd() ? std::nullopt : std::optional<QString>(found.value());
}

void Shortcuts::setProblem(Action action, std::optional<QString> problem, bool fromHolding) {
    // Brought up to date before the early return, because the same text can come from another
    // cause, and before the signal, because title() reads this list.
    holdingProblem_.removeAll(action);
    if (problem && fromHolding) {
        holdingProblem_.append(action);
    }
    if (problem == this->problem(action)) {
        return;
    }
    if (problem) {
        problem_.insert(action, *problem);
    } else {
        problem_.remove(action);
    }
    emit changed();
}

void Shortcuts::start(std::function<void(Action)> pressed) {
    // Set before the grabs are made, so a key that is pressed right after finds its handler.
    pressed_ = std::move(pressed);
    live_ = true;
    sync();
}

void Shortcuts::setInCall(bool inCall) {
    if (inCall == inCall_) {
        return;
    }
    inCall_ = inCall;
    sync();
}

std::optional<QString> Shortcuts::title(Action action) const {
    // A combination the desktop or another app holds is not offered as
    // keys to press.
    if (!on(action) || holdingProblem_.contains(action)) {
        return std::nullopt;
    }
    return keys(action).title();
}

void Shortcuts::sync() {
    // Settings may change before start or during a recording; they are stored at once and take
    // effect at the next sync.
    if (!live_ || recording_) {
        return;
    }
    for (const Action action : actions) {
        // Explain is held only during a call; outside one its combination stays free for other
        // apps.
        const bool wanted = on(action) && (action == Action::open || inCall_);
        if (wanted && !held_.contains(action)) {
            hold(action);
        } else if (!wanted && held_.contains(action)) {
            drop(action);
        }
    }
}

// A refused action isn't added to the held list, so each later sync that wants it tries the grab
// again. Success clears only a problem that came from holding; other problem texts stay.
void Shortcuts::hold(Action action) {
    const Shortcut shortcut = keys(action);
    const std::optional<platform::GrabRefusal> refusal = grabs_.grab(quint32(action), shortcut.combination());
    if (!refusal) {
        held_.append(action);
        if (holdingProblem_.contains(action)) {
            // The sentence that it is held elsewhere is no longer true.
            setProblem(action, std::nullopt);
        }
        return;
    }
    AppLog::info(shortcuttexts::notRegistered(shortcut.title(), refusal->reason));
    setProblem(action,
               refusal->heldElsewhere ? shortcuttexts::heldElsewhere(shortcut.title())
                                      : shortcuttexts::cannotTake(shortcut.title()),
               true);
}

void Shortcuts::drop(Action action) {
    if (held_.removeAll(action) > 0) {
        grabs_.release(quint32(action));
    }
}

void Shortcuts::setOn(Action action, bool on) {
    const bool changing = on != this->on(action);
    on_.insert(action, on);
    defaults_.set(storeOn(action), on);
    sync();
    if (changing) {
        emit changed();
    }
}

void Shortcuts::setKeys(Action action, const Shortcut& shortcut) {
    for (const Action other : actions) {
        if (other == action) {
            continue;
        }
        const Shortcut theirs = keys(other);
        // The name is left out of the comparison, since the same key can carry different names.
        // The other action's combination counts even while that action is off. A clash leaves the
        // stored keys and the current grab as they were.
        if (theirs.key == shortcut.key && theirs.mods == shortcut.mods) {
            const QString use =
                other == Action::open ? shortcuttexts::openingThePrompter() : shortcuttexts::explainUse();
            setProblem(action, shortcuttexts::alreadyUsedFor(shortcut.title(), use));
            return;
        }
    }
    keys_.insert(action, shortcut);
    setProblem(action, std::nullopt);
    defaults_.set(storeKeys(action), QString::fromUtf8(shortcut.json()));
    // Sync skips an action that is already held, so without this drop the old combination would
    // stay grabbed. The problem was cleared earlier, so a refusal during the sync remains visible.
    drop(action);
    sync();
    emit changed();
}

void Shortcuts::reset(Action action) {
    setKeys(action, defaultOf(action));
}

void Shortcuts::record(Action action) {
    stopRecording();
    recording_ = action;
    setProblem(action, std::nullopt);
    // The current combinations are let go so that they can be pressed and recorded like others.
    // With recording_ already set, a sync in the meantime won't take them back.
    for (const Action each : actions) {
        drop(each);
    }
    grabs_.record([this](const platform::RecordedKey& key) { heard(key); });
    emit changed();
}

void Shortcuts::stopRecording() {
    grabs_.stopRecording();
    const bool was = recording_.has_value();
    // Must come before sync, which does nothing while a recording is set; this is what grabs the
    // shortcuts again.
    recording_.reset();
    sync();
    if (was) {
        emit changed();
    }
}

void Shortcuts::heard(const platform::RecordedKey& key) {
    if (!recording_) {
        return;
    }
    const Action action = *recording_;
    // Escape with Shift also cancels; with Ctrl, Alt or Super it is recorded as a combination.
    if (key.key == Shortcut::escape && (key.mods & (Shortcut::ctrl | Shortcut::alt | Shortcut::super)) == 0) {
        stopRecording();
        return;
    }
    const std::optional<Shortcut> shortcut = Shortcut::from(key);
    if (!shortcut) {
        // The recording goes on, so the user can press another key straight away.
        setProblem(action, shortcuttexts::needsModifier());
        return;
    }
    // The recording ends first, or the sync inside setKeys would not grab the new combination. If
    // setKeys finds a clash, the earlier keys are already wanted again.
    stopRecording();
    setKeys(action, *shortcut);
}
