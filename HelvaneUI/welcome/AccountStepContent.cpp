/*
 * Derives the account step from the welcome model and the code-help flag, keeping no state between
 * calls. The join code is parsed once, and the server it names, the account state and the server
 * choice together decide what appears. accountCard() fills the status card once of() has ruled out
 * Working and SignedOut.
 */
#include "HelvaneUI/welcome/AccountStepContent.h"

#include "HelvaneKit/account/JoinLink.h"
#include "HelvaneUI/foundation/SymbolName.h"
#include "HelvaneUI/welcome/WelcomeTexts.h"

namespace {

using Account = MacWelcomeModel::Account;
using Tint = MacWelcomeLooks::Tint;

WelcomeCard accountCard(const Account::Value& account) {
    if (const auto* connected = std::get_if<Account::Connected>(&account)) {
        return {symbolName("checkmark.circle.fill"), Tint::Success, welcometexts::signedInAs(connected->name),
                connected->detail};
    }
    if (const auto* unavailable = std::get_if<Account::Unavailable>(&account)) {
        return {symbolName("info.circle.fill"), Tint::Warning, welcometexts::notAvailableYet(), unavailable->message};
    }
    if (const auto* failed = std::get_if<Account::Failed>(&account)) {
        return {symbolName("exclamationmark.triangle.fill"), Tint::Error, welcometexts::couldNotSignIn(),
                failed->reason};
    }
    // Whatever the tests above do not match ends here, so a new account state shows the local
    // edition card until it gets its own branch.
    return {symbolName("desktopcomputer"), Tint::Secondary, welcometexts::localEdition(),
            welcometexts::localEditionDetail()};
}

}  // namespace

QString AccountStepContent::serverPlace(const QUrl& server) {
    if (server.host().isEmpty()) {
        return {};
    }
    // port(443) gives 443 when the URL names no port, so https shows the bare host with the port
    // left out or written as 443. Port 8443 falls through to the longer form.
    if (server.scheme() == u"https" && server.port(443) == 443) {
        return server.host();
    }
    return server.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

AccountStepContent AccountStepContent::of(const MacWelcomeModel& model, bool showCodeHelp) {
    AccountStepContent content;
    const bool connected = model.connected();
    const bool local = std::holds_alternative<Account::Local>(model.account);
    const std::optional<QUrl> server = JoinLink::parseJoin(model.joinCode).server;

    content.joinFieldsShown = !local;
    content.joinCode = model.joinCode;
    content.joinName = model.joinName;
    content.customServer = model.customServer;
    // The server already in use knows the name; compared as text, exactly.
    const bool sameServer = !server || server->toString() == model.serverHost;
    // Connected, with no custom server chosen and a code that names no server, sameServer is true
    // and the name field hides. A code naming another server brings it back.
    content.nameShown = !(connected && !model.useCustomServer && sameServer);
    // A server the invitation names wins over the choice, which comes back
    // as it was once the paste names none.
    content.serverChoiceShown = !server;
    content.serverFieldShown = !server && model.useCustomServer;
    content.serverChoice = welcometexts::serverChoice(model.useCustomServer);
    const QString place = server ? serverPlace(*server) : QString();
    content.invitationServer = place.isEmpty() ? QString() : welcometexts::invitationServer(place);
    // AccountStepModel also reads this flag to hold back the code-help toggle during work.
    content.serverRowEnabled = !std::holds_alternative<Account::Working>(model.account);
    content.codeHelpButtonShown = !connected;
    content.codeHelpButton = welcometexts::codeHelpButton(showCodeHelp);
    content.codeHelpShown = showCodeHelp && !connected;

    // SignedOut matches neither branch and keeps the default Status::Nothing.
    if (const auto* working = std::get_if<Account::Working>(&model.account)) {
        content.status = Status::Working;
        content.workingMessage = working->message;
    } else if (!std::holds_alternative<Account::SignedOut>(model.account)) {
        content.status = Status::Card;
        content.card = accountCard(model.account);
    }
    content.retryShown = std::holds_alternative<Account::Failed>(model.account);
    content.devSignInShown = model.devSignInAvailable && !connected;
    return content;
}
