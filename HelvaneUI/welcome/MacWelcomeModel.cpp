/*
 * Answers questions about the welcome state: which steps exist, which adapters are installed and
 * whether the user may go on. It works only from the current fields and changes none, so a caller
 * asks again after each change.
 */
#include "HelvaneUI/welcome/MacWelcomeModel.h"

#include <algorithm>

const std::array<MacWelcomeModel::Step, 5>& MacWelcomeModel::allSteps() {
    static const std::array<Step, 5> steps{Step::welcome, Step::account, Step::ai, Step::permissions, Step::ready};
    return steps;
}

std::optional<MacWelcomeModel::Step> MacWelcomeModel::stepFromRaw(int raw) {
    // Searching the known steps instead of casting keeps an invalid value out: 3 gives
    // permissions, while -1 or 5 gives none.
    for (const Step step : allSteps()) {
        if (int(step) == raw) {
            return step;
        }
    }
    return std::nullopt;
}

bool MacWelcomeModel::connected() const {
    return std::holds_alternative<Account::Connected>(account);
}

QList<DetectedAdapter> MacWelcomeModel::installedAdapters() const {
    QList<DetectedAdapter> installed;
    // Unknown, desktop-only and unsupported adapters pass too, since only notInstalled is dropped.
    std::copy_if(adapters.begin(), adapters.end(), std::back_inserter(installed),
                 [](const DetectedAdapter& adapter) { return adapter.status != AdapterDetection::notInstalled; });
    return installed;
}

bool MacWelcomeModel::canContinue() const {
    switch (step) {
    case Step::account:
        return connected() || std::holds_alternative<Account::Local>(account);
    case Step::ai:
        // A primary chosen earlier does not count while the adapters are still being checked.
        if (checkingAdapters || !primary) {
            return false;
        }
        return std::any_of(adapters.begin(), adapters.end(), [this](const DetectedAdapter& adapter) {
            return adapter.provider == *primary && adapter.canUseAsPrimary();
        });
    case Step::welcome:
    case Step::permissions:
    case Step::ready:
        return true;
    }
    return true;
}
