/*
 * Settles two launch questions from stored state, a one-time change of the stored model and the
 * screen to open first.
 */
#include "Cuewell/shell/LaunchRules.h"

void LaunchRules::migrateModel(platform::Defaults& defaults, const LinkOf& link) {
    const QString done = QStringLiteral("cuewell.sonnetFirst");
    if (defaults.flag(done)) {
        return;
    }
    // Set first, so the migration runs once whatever follows.
    defaults.set(done, true);
    const QString model = QStringLiteral("prompter.model");
    // With the flag already set, a "haiku" the user picks later is left as it is.
    if (defaults.string(model) == u"haiku" && link(Provider::claude) == LinkKind::app) {
        defaults.set(model, QStringLiteral("sonnet"));
    }
}

LaunchRules::FirstScreen LaunchRules::firstScreen(bool justUpdated, bool onboarded, bool tourUnseen) {
    // Setup outranks the rest: a user not yet onboarded gets it even right after an update.
    if (!onboarded) {
        return FirstScreen::setup;
    }
    if (justUpdated) {
        return FirstScreen::updateNotes;
    }
    return tourUnseen ? FirstScreen::tour : FirstScreen::prompter;
}
