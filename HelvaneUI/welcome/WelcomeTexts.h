#pragma once

#include "HelvaneUI/welcome/MacWelcomeModel.h"

#include <QString>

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
QString openTheNotch();

QString notchOpened();
QString notchPreviewName(bool expanded);
// What to do, and once the notch is open how to reach it here; `shortcut`
// is the host's open key as the user reads it, empty when none is bound.
QString notchCaption(bool expanded, const QString& shortcut);

QString switchValue(bool isOn);

}  // namespace welcometexts
