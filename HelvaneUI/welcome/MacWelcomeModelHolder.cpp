/*
 * Holds one welcome model and announces each write that alters it. Both ways of writing meet in
 * setModel, which compares before it stores and signals.
 */
#include "HelvaneUI/welcome/MacWelcomeModelHolder.h"

#include <tuple>

namespace {

// The tuple holds references, so it must not outlive the model. A field left out here would make a
// change to it alone go unnoticed.
auto welcomeFields(const MacWelcomeModel& m) {
    return std::tie(m.step, m.account, m.devSignInAvailable, m.joinName, m.joinCode, m.serverHost, m.useCustomServer,
                    m.customServer, m.adapters, m.checkingAdapters, m.primary, m.enabled, m.permissions, m.teamProject,
                    m.invite, m.phone, m.openShortcut);
}

}  // namespace

MacWelcomeModelHolder::MacWelcomeModelHolder(QObject* parent) : QObject(parent) {}

bool MacWelcomeModelHolder::same(const MacWelcomeModel& a, const MacWelcomeModel& b) {
    return welcomeFields(a) == welcomeFields(b);
}

void MacWelcomeModelHolder::setModel(const MacWelcomeModel& model) {
    if (!same(model_, model)) {
        model_ = model;
        emit modelChanged();
    }
}

void MacWelcomeModelHolder::edit(const std::function<void(MacWelcomeModel&)>& change) {
    // Editing a copy leaves the old value for setModel to compare with.
    MacWelcomeModel next = model_;
    change(next);
    setModel(next);
}
