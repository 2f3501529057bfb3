/*
 * Drives the setup's pages and keeps the current step and the finished flag in the defaults. The
 * constructor settles the languages before its first permission look, because that look reads them
 * from the prompter. Page moves go through setStep; next on the last page and skipIntroduction
 * both end in finish, which sets the flag and then hands control to onFinish.
 */
#include "Cuewell/onboarding/Onboarding.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Platform/defaults/Defaults.h"

namespace {

const QString onboardedKey = QStringLiteral("cuewell.onboarded");
const QString stepKey = QStringLiteral("cuewell.setupStep");

}  // namespace

QString Onboarding::permissionsLater() {
    return QStringLiteral("Microphone, speech and screen: Settings → Permissions");
}

Onboarding::Onboarding(Prompter& prompter, platform::Defaults& defaults, Permissions::Look look, QObject* parent)
    : QObject(parent),
      prompter_(prompter),
      defaults_(defaults),
      permissions_(
          defaults, [&prompter] { return prompter.pair(); }, std::move(look)) {
    prompter_.restore();
    if (!onboarded() && !defaults_.contains(QStringLiteral("prompter.mine"))) {
        prompter_.setLanguages(PrompterHost::languages.mine, PrompterHost::languages.other);
    }
    // The languages page changes the call languages.
    permissions_.follow(prompter_);
    permissions_.refresh();
}

Onboarding::~Onboarding() = default;

bool Onboarding::onboarded() const {
    return defaults_.flag(onboardedKey);
}

void Onboarding::setStep(OnboardingStep step) {
    // Stored before the equality check: when resume turns a stored 9 into welcome, step_ is
    // already welcome, yet the bad number is still overwritten.
    if (!onboarded()) {
        defaults_.set(stepKey, step.rawValue());
    }
    if (step_ == step) {
        return;
    }
    step_ = step;
    emit stepChanged();
}

void Onboarding::resume() {
    if (onboarded()) {
        return;
    }
    bool isNumber = false;
    const int stored = defaults_.value(stepKey).toInt(&isNumber);
    const std::optional<OnboardingStep> step = isNumber ? OnboardingStep::fromRawValue(stored) : std::nullopt;
    setStep(step.value_or(OnboardingStep::welcome));
}

void Onboarding::setTick(int tick) {
    if (tick_ == tick) {
        return;
    }
    tick_ = tick;
    emit tickChanged();
}

void Onboarding::next() {
    if (step_ == OnboardingStep::ready) {
        finish(true);
        return;
    }
    // Ready has returned above, so the sum is at most 3 + 1 = 4 and the lookup has a value to
    // dereference.
    setStep(*OnboardingStep::fromRawValue(step_.rawValue() + 1));
}

void Onboarding::back() {
    if (step_ == OnboardingStep::welcome) {
        return;
    }
    setStep(*OnboardingStep::fromRawValue(step_.rawValue() - 1));
}

void Onboarding::skipIntroduction() {
    finish(false);
}

void Onboarding::finish(bool introduction) {
    defaults_.set(onboardedKey, true);
    if (onFinish) {
        // The shell may close the window and let this model go from here.
        const std::function<void(bool)> finished = onFinish;
        // Called through a copy, since deleting this model would destroy onFinish while it runs;
        // no member may be used afterwards.
        finished(introduction);
    }
}

QStringList Onboarding::left() const {
    for (Permission permission : Permission::allCases()) {
        // A permission not yet asked for counts as missing too.
        if (permissions_.state(permission) != Permission::State::allowed) {
            return {permissionsLater()};
        }
    }
    return {};
}
