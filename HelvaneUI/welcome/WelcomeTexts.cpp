/*
 * Builds the wording of the welcome panel, mostly by passing an English source string through
 * welcomeText() to Qt's translation lookup. Functions that take a flag or a step choose between
 * whole phrases, while a name, address or shortcut is put in after the lookup and so stays as the
 * caller gave it. Nothing is stored between calls, so their order does not matter, and a lookup
 * uses the translators installed at that moment.
 */
#include "HelvaneUI/welcome/WelcomeTexts.h"

#include <QCoreApplication>

namespace welcometexts {

namespace {

// The key is both what is looked up, under the context "MacWelcome", and what is shown when no
// translation is found. Changing a key's wording therefore also cuts it off from its existing
// translations.
QString welcomeText(const char* key) {
    return QCoreApplication::translate("MacWelcome", key);
}

}  // namespace

QString brand() {
    return welcomeText("Helvane");
}

// The step's number is its enumerator's value plus one, so the enumerators have to count up from 0
// in the order of the steps. The total comes from allSteps(): a value of 2 among five steps gives
// "3 / 5".
QString stepCount(MacWelcomeModel::Step step) {
    return welcomeText("%1 / %2").arg(int(step) + 1).arg(int(MacWelcomeModel::allSteps().size()));
}

// The welcome and ready steps have no section heading and yield an empty string. They are listed
// by name instead of under a default, so a compiler that checks switches can point out a newly
// added step.
QString sectionTitle(MacWelcomeModel::Step step) {
    switch (step) {
    case MacWelcomeModel::Step::account:
        return QStringLiteral("Connect this computer");
    case MacWelcomeModel::Step::ai:
        return QStringLiteral("Installed tools");
    case MacWelcomeModel::Step::permissions:
        return QStringLiteral("Permissions");
    case MacWelcomeModel::Step::welcome:
    case MacWelcomeModel::Step::ready:
        break;
    }
    return {};
}

QString sectionSubtitle(MacWelcomeModel::Step step) {
    switch (step) {
    case MacWelcomeModel::Step::account:
        return QStringLiteral("Use an invite to join your team, or start with local tools.");
    case MacWelcomeModel::Step::ai:
        return QStringLiteral("Choose which installed tool should answer by default.");
    case MacWelcomeModel::Step::permissions:
        return QStringLiteral("All optional. Status is read from your system.");
    case MacWelcomeModel::Step::welcome:
    case MacWelcomeModel::Step::ready:
        break;
    }
    return {};
}

QString getStarted() {
    return welcomeText("Get started");
}

QString back() {
    return welcomeText("Back");
}

QString useOffline() {
    return welcomeText("Use offline");
}

QString continueOn() {
    return welcomeText("Continue");
}

QString connect() {
    return welcomeText("Connect");
}

QString connecting() {
    return welcomeText("Connecting\u2026");
}

QString setUpLater() {
    return welcomeText("Set up later");
}

QString openHelvane() {
    return welcomeText("Open Helvane");
}

QString notchOpened() {
    return welcomeText("Helvane opened");
}

// The name tells what a click will do, not the present state: an expanded notch offers to close.
QString notchPreviewName(bool expanded) {
    return expanded ? welcomeText("Close the preview of Helvane") : welcomeText("Open the preview of Helvane");
}

// A closed notch asks for the click first, and the shortcut is ignored until it is open.
QString notchCaption(bool expanded, const QString& shortcut) {
    if (!expanded) {
        return welcomeText("Click the orb to try Helvane.");
    }
    // A sentence of its own for the case without a key, since filling %1 with an empty string
    // would leave "or press ." at the end.
    if (shortcut.isEmpty()) {
        return welcomeText("On your computer, hover at the top.");
    }
    return welcomeText("On your computer, hover at the top or press %1.").arg(shortcut);
}

QString switchValue(bool isOn) {
    return isOn ? welcomeText("On") : welcomeText("Off");
}

QString codePlaceholder() {
    return welcomeText("Invitation link or access code");
}

QString namePlaceholder() {
    return welcomeText("Your name");
}

QString serverPlaceholder() {
    return welcomeText("https://connect.your-team.example");
}

QString serverHint() {
    return welcomeText("Use the HTTPS address of your team\u2019s Helvane Connect server.");
}

// Names the server a click switches to, so a custom server in use offers the default one.
QString serverChoice(bool useCustomServer) {
    return useCustomServer ? welcomeText("Use default server") : welcomeText("Self-hosted server\u2026");
}

QString invitationServer(const QString& where) {
    return welcomeText("Invitation server \u00B7 %1").arg(where);
}

QString codeHelpButton(bool open) {
    return open ? welcomeText("Hide help") : welcomeText("Need a code?");
}

QString codeHelp() {
    return welcomeText("Joining a project? Ask for its invite link. For a new server, its administrator creates the "
                       "first access code.");
}

QString copyCommand() {
    return welcomeText("Copy command");
}

// Text for a terminal, so it bypasses translation: a translated command would not run.
QString setupCommand() {
    return QStringLiteral("helvane-admin setup-code");
}

QString checkServerAgain() {
    return welcomeText("Check server again");
}

QString developerSignIn() {
    return welcomeText("Developer sign-in");
}

// The name is appended after the lookup, so a translation has to keep the trailing space and
// cannot put words after the name.
QString signedInAs(const QString& name) {
    return welcomeText("Signed in as ") + name;
}

QString notAvailableYet() {
    return welcomeText("Not available yet");
}

QString couldNotSignIn() {
    return welcomeText("Couldn't sign in");
}

QString localEdition() {
    return welcomeText("Local edition");
}

QString localEditionDetail() {
    return welcomeText("Only this computer. You can sign in later.");
}

QString noToolsTitle() {
    return welcomeText("No supported AI tools found");
}

QString noToolsDetail() {
    return welcomeText("Install a tool later, then check again in Settings.");
}

// Only an absent version drops the separator; a present but empty one still leaves " · " at the
// end. With "Ready" and "1.2" the result is "Ready · 1.2".
QString toolState(const QString& setupStatus, const std::optional<QString>& version) {
    return version ? setupStatus + QStringLiteral(" \u00B7 ") + *version : setupStatus;
}

QString signIn() {
    return welcomeText("Sign in");
}

QString checkingSignIn() {
    return welcomeText("Checking sign-in\u2026");
}

QString signInNote() {
    return welcomeText("Sign in opens a terminal here and types the command; you only approve.");
}

QString checkAgain() {
    return welcomeText("Check again");
}

QString installToggle(bool open) {
    return open ? welcomeText("Hide installation links") : welcomeText("Install an AI tool");
}

QString installClaudeCode() {
    return welcomeText("Install Claude Code");
}

QString getCodexCli() {
    return welcomeText("Get Codex CLI");
}

// The address is part of the message so that the user can still reach the page by hand.
QString browserNotOpened(const QString& address) {
    return welcomeText("No browser opened. Open this address in one: %1").arg(address);
}

QString allowed() {
    return welcomeText("Allowed");
}

QString allow() {
    return welcomeText("Allow");
}

QString allowName(const QString& title) {
    return welcomeText("Allow ") + title;
}

QString readyMark() {
    return welcomeText("Ready");
}

QString allSet() {
    return welcomeText("You're all set");
}

// A coming greeting takes precedence and the shortcut is then not looked at. The line break
// belongs to the key, so a translation must carry its own to keep two lines.
QString readyLine(bool greets, const QString& shortcut) {
    if (greets) {
        return welcomeText("Helvane lives at the top of your screen.\nYour AI will say hello there in a moment.");
    }
    if (shortcut.isEmpty()) {
        return welcomeText("Helvane lives at the top of your screen.\nMove your pointer there.");
    }
    return welcomeText("Helvane lives at the top of your screen.\nMove your pointer there or press %1.").arg(shortcut);
}

}  // namespace welcometexts
