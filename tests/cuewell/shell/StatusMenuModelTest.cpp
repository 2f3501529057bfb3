// The status menu's lines for every update phase and call state, the
// setup line, the settings that are not saved, and the key equivalent of
// the open shortcut.

#include "Cuewell/shell/StatusMenuModel.h"

#include <gtest/gtest.h>

namespace {

// Flattens a menu into strings, so that one list comparison checks both which entries there are
// and their order. A separator becomes "—" whatever its title holds.
QStringList titles(const QList<StatusMenuEntry>& entries) {
    QStringList titles;
    for (const StatusMenuEntry& entry : entries) {
        titles.append(entry.separator ? QStringLiteral("—") : entry.title);
    }
    return titles;
}

// Returns the first entry with this title. The reference points into the caller's list, so that
// list has to be a named variable that outlives it, as `menu` is in the tests here.
const StatusMenuEntry& entryTitled(const QList<StatusMenuEntry>& entries, const QString& title) {
    for (const StatusMenuEntry& entry : entries) {
        if (entry.title == title) {
            return entry;
        }
    }
    // Static because a reference to it is returned and must stay valid after the call.
    static const StatusMenuEntry none;
    // ADD_FAILURE marks the test failed but does not leave the function. The caller then compares
    // against the blank entry, and its remaining checks still run.
    ADD_FAILURE() << "no entry " << title.toStdString();
    return none;
}

using Kind = Updater::Phase::Kind;

}  // namespace

TEST(StatusMenuModel, AFreshStartWithoutUpdateOffersSetupAndTheFixedItems) {
    // The default state has no release, no phase, and `onboarded` unset, which is why "Finish
    // Setup…" is listed and no update line is.
    const QList<StatusMenuEntry> menu = statusMenuModel({});
    // A help page is not built, so the menu offers none.
    EXPECT_EQ(titles(menu), (QStringList{"Open Prompter", "—", "Finish Setup…", "Settings…", "What It Can Do",
                                         "What's New", "Work…", "—", "Quit Tavro"}));
    EXPECT_EQ(menu.first().action, StatusMenuAction::togglePrompter);
    // Without an open shortcut in the state, the first item carries no key equivalent.
    EXPECT_TRUE(menu.first().key.isEmpty());
    EXPECT_EQ(entryTitled(menu, "Settings…").action, StatusMenuAction::settingsFromMenu);
    EXPECT_EQ(entryTitled(menu, "Settings…").key, ",");
    EXPECT_EQ(entryTitled(menu, "Settings…").modifiers, Qt::ControlModifier);
    EXPECT_EQ(entryTitled(menu, "Quit Tavro").action, StatusMenuAction::quit);
    EXPECT_EQ(entryTitled(menu, "Quit Tavro").key, "q");
    EXPECT_EQ(entryTitled(menu, "Finish Setup…").action, StatusMenuAction::finishSetup);
    EXPECT_EQ(entryTitled(menu, "What's New").action, StatusMenuAction::showNotes);
    EXPECT_EQ(entryTitled(menu, "Work…").action, StatusMenuAction::editWork);
    EXPECT_EQ(entryTitled(menu, "What It Can Do").action, StatusMenuAction::playTour);
}

// `shown` decides the first title, and `onboarded` decides whether the setup line is there. Both
// are set here, the opposite of the default state above.
TEST(StatusMenuModel, TheFirstItemFollowsThePanelAndSetupLeavesOnceDone) {
    StatusMenuState state;
    state.shown = true;
    state.onboarded = true;
    const QList<StatusMenuEntry> menu = statusMenuModel(state);
    EXPECT_EQ(menu.first().title, "Hide Prompter");
    EXPECT_FALSE(titles(menu).contains("Finish Setup…"));
}

// The lines depend on release, phase and call together: the same `waiting` phase gives a plain
// notice while `active` is true and an offer to restart once it is false.
TEST(StatusMenuModel, UpdateLinesByPhaseAndCall) {
    struct Case {
        std::optional<Updater::Phase> phase;
        bool active;
        QStringList lines;
        // The actions of those lines, none for a disabled one.
        QList<std::optional<StatusMenuAction>> actions;
    };
    const QList<Case> cases = {
        {Updater::Phase{Kind::downloading, {}}, false, {"Downloading update 2.1…"}, {std::nullopt}},
        {Updater::Phase{Kind::verifying, {}}, true, {"Downloading update 2.1…"}, {std::nullopt}},
        // A staged update is offered at once outside a call; during one it
        // is only said.
        {Updater::Phase{Kind::waiting, {}}, true, {"Update 2.1 is downloaded and checked"}, {std::nullopt}},
        {Updater::Phase{Kind::waiting, {}}, false, {"Update to 2.1 and restart"}, {StatusMenuAction::updateNow}},
        // Found but not fetched (a tree that is not replaced in place).
        {std::nullopt, true, {"Download update 2.1"}, {StatusMenuAction::updateNow}},
        {std::nullopt, false, {"Download update 2.1"}, {StatusMenuAction::updateNow}},
        {Updater::Phase{Kind::installing, {}}, false, {"Installing 2.1…"}, {std::nullopt}},
        {Updater::Phase{Kind::failed, "the download broke off"},
         true,
         {"Update 2.1 failed: the download broke off", "Try the update again"},
         {std::nullopt, StatusMenuAction::updateNow}},
    };
    for (const Case& test : cases) {
        StatusMenuState state;
        // Leaves out "Finish Setup…", which would otherwise shift the positions that the checks
        // below count on.
        state.onboarded = true;
        state.active = test.active;
        // The phase carries no version, so the "2.1" in the expected titles can come only from
        // this release.
        state.available = Updater::Release{"2.1", {}, {}, {}, {}};
        state.phase = test.phase;
        const QList<StatusMenuEntry> menu = statusMenuModel(state);
        SCOPED_TRACE(test.lines.first().toStdString());
        // Open, separator, the update lines, a separator, then Settings…,
        // What It Can Do, What's New, Work…, a separator and Quit.
        ASSERT_EQ(menu.size(), 2 + test.lines.size() + 1 + 5 + 1);
        // Index 2 is the first place after the open item and its separator. One update line makes
        // a menu of 10 entries, and the failed case with its two lines makes 11. The size is
        // asserted first, so these indexes stay within the list.
        for (qsizetype i = 0; i < test.lines.size(); ++i) {
            EXPECT_EQ(menu[2 + i].title, test.lines[i]);
            EXPECT_EQ(menu[2 + i].action, test.actions[i]);
        }
        // For a single update line the closing separator is at index 3 and "Settings…" at index 4;
        // for two lines they move to 4 and 5.
        EXPECT_TRUE(menu[2 + test.lines.size()].separator);
        EXPECT_EQ(menu[3 + test.lines.size()].title, "Settings…");
    }
}

// The release, not the phase, is what brings the update lines in: an `installing` phase alone
// leaves the menu as it is without an update, with no spare separator either.
TEST(StatusMenuModel, APhaseWithoutAReleaseShowsNoUpdateLines) {
    StatusMenuState state;
    state.onboarded = true;
    state.phase = Updater::Phase{Kind::installing, {}};
    EXPECT_EQ(titles(statusMenuModel(state)), (QStringList{"Open Prompter", "—", "Settings…", "What It Can Do",
                                                           "What's New", "Work…", "—", "Quit Tavro"}));
}

// Settings that could not be saved are said as one line the user reads,
// not chosen, above the update's lines.
TEST(StatusMenuModel, SettingsThatAreNotSavedAreSaidAboveTheUpdate) {
    StatusMenuState state;
    state.onboarded = true;
    // The model shows this text unchanged as the entry's title, so the expected list below uses
    // the state's own string.
    state.settingsNotSaved = QStringLiteral("Tavro couldn't save its settings to /c/Tavro.conf (Is a directory); "
                                            "changes last only until it quits.");
    // No phase is set, which gives the "Download update 2.1" line. The notice and the update thus
    // form two groups, each closed by its own separator.
    state.available = Updater::Release{"2.1", {}, {}, {}, {}};
    const QList<StatusMenuEntry> menu = statusMenuModel(state);
    EXPECT_EQ(titles(menu), (QStringList{"Open Prompter", "—", state.settingsNotSaved, "—", "Download update 2.1", "—",
                                         "Settings…", "What It Can Do", "What's New", "Work…", "—", "Quit Tavro"}));
    // An entry without an action is one that can't be chosen, as with the disabled update lines.
    EXPECT_EQ(menu[2].action, std::nullopt);
}

// The key equivalent comes from the shortcut's name: one character is lower-cased and used, so "P"
// gives "p", while "Space" and "F1" give nothing.
TEST(StatusMenuModel, TheOpenShortcutShowsOnlyForAOneCharacterKeyName) {
    using S = Shortcut;
    struct Case {
        Shortcut shortcut;
        QString key;
        Qt::KeyboardModifiers modifiers;
    };
    // Where the name is too long, the modifiers are expected empty as well as the key, although
    // the shortcut has some. In the other cases ctrl, shift, alt and super map to Qt's Control,
    // Shift, Alt and Meta.
    const QList<Case> cases = {
        {{49, S::ctrl | S::shift, "Space"}, {}, {}},
        {{122, S::ctrl, "F1"}, {}, {}},
        {{35, S::ctrl | S::shift, "P"}, "p", Qt::ControlModifier | Qt::ShiftModifier},
        {{17, S::alt | S::super, "T"}, "t", Qt::AltModifier | Qt::MetaModifier},
        {{43, S::ctrl, ","}, ",", Qt::ControlModifier},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shortcut.name.toStdString());
        StatusMenuState state;
        state.openShortcut = test.shortcut;
        // Copied, not bound to a reference: the list is a temporary that is gone at the end of
        // this statement.
        const StatusMenuEntry first = statusMenuModel(state).first();
        EXPECT_EQ(first.key, test.key);
        EXPECT_EQ(first.modifiers, test.modifiers);
    }
}
