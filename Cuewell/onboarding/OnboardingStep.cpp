/*
 * Turns stored page numbers back into steps and supplies the steps' order and display names. The
 * lookup searches the list in allCases, so 4 gives ready while 5 or -1 gives none, and a step
 * absent from that list cannot be restored.
 */
#include "Cuewell/onboarding/OnboardingStep.h"

std::optional<OnboardingStep> OnboardingStep::fromRawValue(int raw) {
    for (OnboardingStep step : allCases()) {
        if (step.rawValue() == raw) {
            return step;
        }
    }
    return std::nullopt;
}

const std::array<OnboardingStep, 5>& OnboardingStep::allCases() {
    static const std::array<OnboardingStep, 5> all{welcome, connect, permissions, languages, ready};
    return all;
}

QString OnboardingStep::name() const {
    switch (value_) {
    case welcome:
        return QStringLiteral("Welcome");
    case connect:
        return QStringLiteral("Your AI");
    case permissions:
        return QStringLiteral("Permissions");
    case languages:
        return QStringLiteral("Languages");
    case ready:
        return QStringLiteral("Ready");
    }
    return {};
}
