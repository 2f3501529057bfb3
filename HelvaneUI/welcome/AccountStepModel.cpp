/*
 * Links the account step's controls to the welcome model, the panel frame and the host's actions.
 * Typed text goes into the model as it stands, while the toggles and buttons first test content_,
 * so a hidden or disabled control does nothing. refresh() rebuilds content_ from model and frame.
 */
#include "HelvaneUI/welcome/AccountStepModel.h"

#include "HelvaneUI/welcome/WelcomeTexts.h"

AccountStepModel::AccountStepModel(QObject* parent) : WelcomeStepModel(parent) {
    // Called here because a virtual call from the base constructor would not reach this class's
    // refresh().
    refresh();
}

QString AccountStepModel::codePlaceholder() {
    return welcometexts::codePlaceholder();
}

QString AccountStepModel::namePlaceholder() {
    return welcometexts::namePlaceholder();
}

QString AccountStepModel::serverPlaceholder() {
    return welcometexts::serverPlaceholder();
}

QString AccountStepModel::serverHint() {
    return welcometexts::serverHint();
}

QString AccountStepModel::codeHelp() {
    return welcometexts::codeHelp();
}

QString AccountStepModel::copyCommandText() {
    return welcometexts::copyCommand();
}

QString AccountStepModel::retryText() {
    return welcometexts::checkServerAgain();
}

QString AccountStepModel::devSignInText() {
    return welcometexts::developerSignIn();
}

void AccountStepModel::editJoinCode(const QString& text) {
    edit([&](MacWelcomeModel& model) { model.joinCode = text; });
}

void AccountStepModel::editJoinName(const QString& text) {
    edit([&](MacWelcomeModel& model) { model.joinName = text; });
}

void AccountStepModel::editCustomServer(const QString& text) {
    edit([&](MacWelcomeModel& model) { model.customServer = text; });
}

void AccountStepModel::toggleServer() {
    // While an invitation names a server the choice is hidden, and this test keeps the stored
    // choice unchanged until it shows again.
    if (content_.serverChoiceShown && content_.serverRowEnabled) {
        edit([](MacWelcomeModel& model) { model.useCustomServer = !model.useCustomServer; });
    }
}

void AccountStepModel::toggleCodeHelp() {
    // The open state lives in the frame, so without a frame there is nothing to toggle.
    if (frame() && content_.codeHelpButtonShown && content_.serverRowEnabled) {
        frame()->setShowCodeHelp(!frame()->showCodeHelp());
    }
}

void AccountStepModel::copyCommand() {
    if (content_.codeHelpShown) {
        actions().copy(welcometexts::setupCommand());
    }
}

void AccountStepModel::retry() {
    if (content_.retryShown) {
        actions().retry();
    }
}

void AccountStepModel::devSignIn() {
    if (content_.devSignInShown) {
        actions().devSignIn();
    }
}

void AccountStepModel::refresh() {
    // Without a frame the code help counts as closed.
    const AccountStepContent next = AccountStepContent::of(model(), frame() && frame()->showCodeHelp());
    if (next != content_) {
        content_ = next;
        emit contentChanged();
    }
}
