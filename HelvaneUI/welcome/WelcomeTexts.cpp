#include "HelvaneUI/welcome/WelcomeTexts.h"

#include <QCoreApplication>

namespace welcometexts {

namespace {

QString welcomeText(const char* key) {
    return QCoreApplication::translate("MacWelcome", key);
}

}  // namespace

QString brand() {
    return welcomeText("Helvane");
}

QString stepCount(MacWelcomeModel::Step step) {
    return welcomeText("%1 / %2").arg(int(step) + 1).arg(int(MacWelcomeModel::allSteps().size()));
}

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

QString openTheNotch() {
    return welcomeText("Open the notch");
}

QString notchOpened() {
    return welcomeText("Notch opened");
}

QString notchPreviewName(bool expanded) {
    return expanded ? welcomeText("Close notch preview") : welcomeText("Open notch preview");
}

QString notchCaption(bool expanded, const QString& shortcut) {
    if (!expanded) {
        return welcomeText("Tap the orb to try the notch.");
    }
    if (shortcut.isEmpty()) {
        return welcomeText("On your computer, hover at the top.");
    }
    return welcomeText("On your computer, hover at the top or press %1.").arg(shortcut);
}

QString switchValue(bool isOn) {
    return isOn ? welcomeText("On") : welcomeText("Off");
}

}  // namespace welcometexts
