#pragma once

#include "HelvaneUI/welcome/MacWelcomeModel.h"

#include <QString>

#include <optional>

// Every text of the welcome panel and its controls, localisable where the
// panel fixes it.
namespace welcometexts {

QString brand();
// "1 / 5" on the first step, "5 / 5" on the last.
QString stepCount(MacWelcomeModel::Step step);
QString sectionTitle(MacWelcomeModel::Step step);
QString sectionSubtitle(MacWelcomeModel::Step step);

QString getStarted();
QString back();
QString useOffline();
QString continueOn();
QString connect();
QString connecting();
QString setUpLater();
QString openHelvane();

QString notchOpened();
QString notchPreviewName(bool expanded);
// What to do, and once the notch is open how to reach it here; `shortcut`
// is the host's open key as the user reads it, empty when none is bound.
QString notchCaption(bool expanded, const QString& shortcut);

QString switchValue(bool isOn);

// The account step.
QString codePlaceholder();
QString namePlaceholder();
QString serverPlaceholder();
QString serverHint();
QString serverChoice(bool useCustomServer);
// "Invitation server · " and where the invitation leads.
QString invitationServer(const QString& where);
QString codeHelpButton(bool open);
QString codeHelp();
QString copyCommand();
// What "Copy command" hands the host to copy.
QString setupCommand();
QString checkServerAgain();
QString developerSignIn();
QString signedInAs(const QString& name);
QString notAvailableYet();
QString couldNotSignIn();
QString localEdition();
QString localEditionDetail();

// The AI tool step.
QString noToolsTitle();
QString noToolsDetail();
// An adapter's state line, with its version after " · " when it has one.
QString toolState(const QString& setupStatus, const std::optional<QString>& version);
QString signIn();
QString checkingSignIn();
QString signInNote();
QString checkAgain();
QString installToggle(bool open);
QString installClaudeCode();
QString getCodexCli();
// Said when no browser took the installation page, with its address to copy.
QString browserNotOpened(const QString& address);

// The permissions and ready steps.
QString allowed();
QString allow();
QString allowName(const QString& title);
QString readyMark();
QString allSet();
// The closing line: what happens next once an AI is connected, else how to
// reach the notch; `shortcut` is the host's open key, empty when none.
QString readyLine(bool greets, const QString& shortcut);

}  // namespace welcometexts
