/*
 * Gathers the permission facts on a worker thread and answers state questions from the last
 * result. At most one requested look waits behind a running one: refresh marks it, and the
 * finished handler starts it. Each finished look raises looks_ and emits looked, which request
 * counts to know when its answer is fresh; changed is emitted only when the facts differ or the
 * hearing engine or its key changes.
 */
#include "Cuewell/onboarding/Permissions.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/workspace/SoundSettings.h"

#include <QCoro/QCoroSignal>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString askedScreenKey = QStringLiteral("cuewell.askedScreen");

}  // namespace

Permissions::Look Permissions::systemLook() {
    return [](const QStringList& languages) {
        PermissionFacts facts;
        facts.sound = platform::SoundServerProbe::read();
        for (const QString& language : languages) {
            if (!PrompterLanguage::onDevice(language)) {
                facts.unheardLanguages.append(language);
            }
        }
        // The program always draws through X11 (XWayland on a Wayland
        // desktop), where grabs and the output's monitor need no grant.
        facts.x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
        facts.soundSettings = platform::SoundSettings::available();
        return facts;
    };
}

Permissions::Permissions(platform::Defaults& defaults, std::function<QStringList()> languages, Look look,
                         QObject* parent)
    : QObject(parent),
      openSoundSettings(&platform::SoundSettings::open),
      defaults_(defaults),
      languages_(std::move(languages)),
      look_(std::move(look)) {}

Permissions::~Permissions() = default;

Permission::State Permissions::state(Permission permission) const {
    PermissionFacts facts = facts_;
    // The look from systemLook leaves askedScreen false, so the stored flag is filled in on each
    // question and a request counts at once, before the next look ends.
    facts.askedScreen = defaults_.flag(askedScreenKey);
    return facts.state(permission);
}

PermissionFacts::Lack Permissions::lack(Permission permission) const {
    PermissionFacts facts = facts_;
    facts.askedScreen = defaults_.flag(askedScreenKey);
    return facts.lack(permission);
}

void Permissions::follow(Prompter& prompter) {
    prompter_ = &prompter;
    connect(&prompter, &Prompter::mineChanged, this, &Permissions::refresh);
    connect(&prompter, &Prompter::otherChanged, this, &Permissions::refresh);
    // The engine and its key affect cloudHearing but not the gathered facts, so listeners are told
    // without a new look; a language change needs one, as it can alter unheardLanguages.
    connect(&prompter, &Prompter::engineChanged, this, &Permissions::changed);
    connect(&prompter, &Prompter::hasElevenKeyChanged, this, &Permissions::changed);
}

bool Permissions::cloudHearing() const {
    // Without a followed prompter this is false.
    return prompter_ && prompter_->engine() == HearingEngine::elevenlabs && prompter_->hasElevenKey();
}

void Permissions::refresh() {
    if (looking_) {
        // Several calls during one look leave a single mark, so they cost one further look
        // together.
        lookAgain_ = true;
        return;
    }
    lookNow();
}

void Permissions::lookNow() {
    looking_ = true;
    lookAgain_ = false;
    auto* watcher = new QFutureWatcher<PermissionFacts>(this);
    connect(watcher, &QFutureWatcher<PermissionFacts>::finished, this, [this, watcher] {
        watcher->deleteLater();
        PermissionFacts facts = watcher->result();
        looking_ = false;
        ++looks_;
        const bool moved = !(facts == facts_);
        // The new facts are in place before any signal goes out, so listeners read the current
        // state.
        facts_ = std::move(facts);
        if (moved) {
            emit changed();
        }
        emit looked();
        if (lookAgain_) {
            lookNow();
        }
    });
    // The languages are read here, on the calling thread; the worker gets only copies of the list
    // and of look_. The handler is connected first so that a quick finish is not missed.
    watcher->setFuture(QtConcurrent::run(look_, languages_()));
}

QCoro::Task<> Permissions::request(Permission permission) {
    const QPointer<Permissions> self(this);
    if (state(permission) == Permission::State::denied) {
        openSettings(permission);
        co_return;
    }
    // Speech that is not denied is already allowed, so nothing is left to ask.
    if (permission == Permission::speech) {
        co_return;
    }
    if (permission == Permission::screen) {
        defaults_.set(askedScreenKey, true);
    }
    // Nothing on this desktop asks the user; a new look tells whether a
    // microphone or a sound output has come.
    // A look under way may have started before the user acted.
    const int wanted = looks_ + (looking_ ? 2 : 1);
    refresh();
    // With looks_ at 3 and a look under way, wanted is 5: that look ends as 4 and the repeated one
    // as 5. When idle, 4 is enough. The pointer is tested first because this object may be gone
    // after a wait, and looks_ with it.
    while (self && looks_ < wanted) {
        co_await qCoro(this, &Permissions::looked);
    }
}

void Permissions::openSettings(Permission permission) {
    // Speech has no settings program to open here, and an unset openSoundSettings is passed over.
    if (permission != Permission::speech && openSoundSettings) {
        openSoundSettings();
    }
}
