/*
 * Works out which buttons the welcome panel's footer shows for a model: those before and after the
 * flexible space, with their text, look, enabled state and the one the Return key presses.
 * `MacWelcomeFooter::of` picks a branch by the model's step, and the account, AI tool and
 * permissions steps build their trailing side in helpers of their own. Nothing is kept between
 * calls, so the footer has to be built again after the model changes. The two lookups search a
 * footer already built and hand back copies, so changing a result leaves the footer as it was.
 */
#include "HelvaneUI/welcome/MacWelcomeFooter.h"

#include "HelvaneUI/welcome/WelcomeTexts.h"

#include <algorithm>

namespace {

using Step = MacWelcomeModel::Step;
using Account = MacWelcomeModel::Account;

// Sets just what differs between pills; size, enabled and default flags keep the struct's initial
// values, so a pill starts out enabled and is not the default.
WelcomeFooterButton footerPill(WelcomeFooterAction action, const QString& text, ButtonKinds::PillKind pill) {
    WelcomeFooterButton button;
    button.action = action;
    button.text = text;
    button.pill = pill;
    return button;
}

// The one wide, default button of the first and the last step.
WelcomeFooterButton wideDefault(WelcomeFooterAction action, const QString& text) {
    WelcomeFooterButton button = footerPill(action, text, ButtonKinds::PillKind::ProminentPill);
    button.wide = true;
    button.isDefault = true;
    button.fills = true;
    return button;
}

WelcomeFooterButton backPill() {
    return footerPill(WelcomeFooterAction::back, welcometexts::back(), ButtonKinds::PillKind::SecondaryPill);
}

// Yields an optional offline pill followed by one prominent default button, either Continue or
// Connect.
QList<WelcomeFooterButton> accountTrailing(const MacWelcomeModel& model) {
    const bool working = std::holds_alternative<Account::Working>(model.account);
    const bool local = std::holds_alternative<Account::Local>(model.account);
    QList<WelcomeFooterButton> trailing;
    if (!model.connected() && !local) {
        WelcomeFooterButton offline = footerPill(WelcomeFooterAction::useOffline, welcometexts::useOffline(),
                                                 ButtonKinds::PillKind::SecondaryPill);
        offline.small = true;
        // During sign-in the pill stays in its place but cannot be pressed.
        offline.enabled = !working;
        trailing.append(offline);
    }
    // A code of spaces alone counts as none.
    const bool noCode = model.joinCode.trimmed().isEmpty();
    // A typed code wins over moving on: if the model can continue but the field holds "AB12",
    // Connect is shown, and Return joins with the code instead of leaving the step.
    if (model.canContinue() && noCode) {
        WelcomeFooterButton next = footerPill(WelcomeFooterAction::continueOn, welcometexts::continueOn(),
                                              ButtonKinds::PillKind::ProminentPill);
        next.isDefault = true;
        trailing.append(next);
    } else {
        WelcomeFooterButton join =
            footerPill(WelcomeFooterAction::connect, working ? welcometexts::connecting() : welcometexts::connect(),
                       ButtonKinds::PillKind::ProminentPill);
        join.isDefault = true;
        // Also reached with an empty field while the model cannot continue; Connect then shows
        // disabled until a code is typed.
        join.enabled = !working && !noCode;
        trailing.append(join);
    }
    return trailing;
}

QList<WelcomeFooterButton> toolsTrailing(const MacWelcomeModel& model) {
    QList<WelcomeFooterButton> trailing;
    const bool canContinue = model.canContinue();
    // While adapters are still being checked this way out is held back. It appears on the AI tool
    // step once the check is over and Continue is still disabled; the permissions step never gets
    // it.
    if (model.step == Step::ai && !model.checkingAdapters && !canContinue) {
        trailing.append(footerPill(WelcomeFooterAction::setUpLater, welcometexts::setUpLater(),
                                   ButtonKinds::PillKind::SecondaryPill));
    }
    WelcomeFooterButton next =
        footerPill(WelcomeFooterAction::continueOn, welcometexts::continueOn(), ButtonKinds::PillKind::ProminentPill);
    // Stays the default even when disabled, so Return does nothing then rather than pressing
    // another pill.
    next.enabled = canContinue;
    next.isDefault = true;
    trailing.append(next);
    return trailing;
}

}  // namespace

MacWelcomeFooter MacWelcomeFooter::of(const MacWelcomeModel& model) {
    MacWelcomeFooter footer;
    switch (model.step) {
    case Step::welcome:
        footer.trailing = {wideDefault(WelcomeFooterAction::getStarted, welcometexts::getStarted())};
        break;
    case Step::account:
        footer.leading = {backPill()};
        footer.trailing = accountTrailing(model);
        break;
    case Step::ai:
    case Step::permissions:
        footer.leading = {backPill()};
        footer.trailing = toolsTrailing(model);
        break;
    // Like the first step, the last one has no Back pill.
    case Step::ready:
        footer.trailing = {wideDefault(WelcomeFooterAction::finish, welcometexts::openHelvane())};
        break;
    }
    return footer;
}

// Finds disabled buttons too, so callers check `enabled` themselves.
std::optional<WelcomeFooterButton> MacWelcomeFooter::button(WelcomeFooterAction action) const {
    for (const QList<WelcomeFooterButton>* side : {&leading, &trailing}) {
        const auto found = std::find_if(side->begin(), side->end(), [action](const WelcomeFooterButton& button) {
            return button.action == action;
        });
        if (found != side->end()) {
            return *found;
        }
    }
    return std::nullopt;
}

// Footers built by `of` hold one default button for every step handled there, possibly a disabled
// one.
std::optional<WelcomeFooterButton> MacWelcomeFooter::defaultButton() const {
    for (const QList<WelcomeFooterButton>* side : {&leading, &trailing}) {
        const auto found = std::find_if(side->begin(), side->end(),
                                        [](const WelcomeFooterButton& button) { return button.isDefault; });
        if (found != side->end()) {
            return *found;
        }
    }
    return std::nullopt;
}
