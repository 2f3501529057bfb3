// The global shortcuts' model over fake key grabs: loading, which keys are
// taken when, switching, new combinations and their clashes, refusals and
// recording.

#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/settings/ShortcutTexts.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/input/FakeKeyGrabs.h"
#include "Platform/log/AppLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Action = Shortcuts::Action;
using platform::KeyCombination;
using platform::RecordedKey;

namespace {

// 2304 is Ctrl and Alt together. The first two are what a fresh install has for open and explain;
// the third belongs to no action and serves as a free combination.
const Shortcut ctrlAltP{35, 2304, "P"};
const Shortcut ctrlAltE{14, 2304, "E"};
const Shortcut ctrlAltK{40, 2304, "K"};

// The model runs against fake grabs, so a test can press a key, type into the recorder or have a
// combination refused without a display. Everything happens within the call, and no test here has
// to wait.
class ShortcutsModel : public ::testing::Test {
protected:
    void SetUp() override { AppLog::useFile(folder.filePath("app.log")); }
    void TearDown() override { AppLog::useFile({}); }

    // Whatever a test wants in place at the start, such as a combination held elsewhere, must be
    // set before this call, because start() takes the first keys at once. Outside a call that is
    // the open shortcut alone.
    Shortcuts& made() {
        shortcuts = std::make_unique<Shortcuts>(defaults, grabs);
        shortcuts->start([this](Action action) { pressed.append(action); });
        return *shortcuts;
    }
    QString log() {
        AppLog::flush();
        QFile file(folder.filePath("app.log"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath("Tavro.conf")};
    platform::FakeKeyGrabs grabs;
    // Declared after the defaults and the grabs so that the model is destroyed before them.
    std::unique_ptr<Shortcuts> shortcuts;
    QList<Action> pressed;
};

}  // namespace

TEST_F(ShortcutsModel, AFreshInstallHasCtrlAltPAndCtrlAltEBothOn) {
    // Built directly and not through made(), since made() would also start it and take Ctrl+Alt+P.
    Shortcuts fresh(defaults, grabs);
    EXPECT_EQ(fresh.keys(Action::open), ctrlAltP);
    EXPECT_EQ(fresh.keys(Action::explain), ctrlAltE);
    EXPECT_EQ(fresh.title(Action::open), "Ctrl+Alt+P");
    EXPECT_EQ(fresh.title(Action::explain), "Ctrl+Alt+E");
    // Nothing is taken before the shell starts them.
    EXPECT_FALSE(fresh.live());
    EXPECT_TRUE(grabs.taken().isEmpty());
    EXPECT_EQ(grabs.grabs(), 0);
}

TEST_F(ShortcutsModel, LoadingReadsWhatWasStoredAndForgivesTheRest) {
    struct Case {
        const char* what;
        // An invalid QVariant stands for nothing stored: the loop then leaves the setting out.
        QVariant keys;
        QVariant on;
        Shortcut expectedKeys;
        bool expectedOn;
    };
    // The combination and the switch are judged separately, so broken JSON gives Ctrl+Alt+P while
    // the "false" beside it still counts. A switch may be a Boolean or its text; "maybe" and the
    // number 0 are neither and leave the shortcut on, which is the default.
    const Case cases[] = {
        {"nothing stored", {}, {}, ctrlAltP, true},
        {"a stored combination and off", QString::fromUtf8(ctrlAltK.json()), false, ctrlAltK, false},
        {"stored as bytes", ctrlAltK.json(), true, ctrlAltK, true},
        {"undecodable JSON", QStringLiteral("{\"key\":"), QStringLiteral("false"), ctrlAltP, false},
        {"a switch that is no Boolean", {}, QStringLiteral("maybe"), ctrlAltP, true},
        {"a number for a switch", {}, 0, ctrlAltP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a row that stores nothing would see the values of the row before it.
        defaults.clear();
        if (c.keys.isValid()) {
            defaults.set("cuewell.keys.open", c.keys);
        }
        if (c.on.isValid()) {
            defaults.set("cuewell.shortcut", c.on);
        }
        const Shortcuts loaded(defaults, grabs);
        EXPECT_EQ(loaded.keys(Action::open), c.expectedKeys);
        EXPECT_EQ(loaded.on(Action::open), c.expectedOn);
        // Only the settings of the open action were written, so explain must keep its default in
        // every row.
        EXPECT_EQ(loaded.keys(Action::explain), ctrlAltE);
    }
}

TEST_F(ShortcutsModel, TheExplainShortcutIsTakenOnlyDuringACall) {
    Shortcuts& model = made();
    EXPECT_EQ(model.held(), QList{Action::open});
    // The grabs know the actions by number: open is taken under 1 and explain under 2.
    EXPECT_EQ(grabs.taken().value(1), ctrlAltP.combination());
    model.setInCall(true);
    EXPECT_EQ(model.held(), (QList{Action::open, Action::explain}));
    EXPECT_EQ(grabs.taken().value(2), ctrlAltE.combination());
    // Pressed in the opposite order to held(), so the list shows that each key reaches its own
    // action.
    grabs.press(ctrlAltE.combination());
    grabs.press(ctrlAltP.combination());
    EXPECT_EQ(pressed, (QList{Action::explain, Action::open}));
    model.setInCall(false);
    EXPECT_EQ(model.held(), QList{Action::open});
    EXPECT_FALSE(grabs.taken().contains(2));
}

TEST_F(ShortcutsModel, ASwitchedOffShortcutHasNoTitleAndTakesNoKey) {
    Shortcuts& model = made();
    // Both shortcuts are held from here on, so switching one off can be seen to leave the other
    // alone.
    model.setInCall(true);
    model.setOn(Action::open, false);
    EXPECT_EQ(model.title(Action::open), std::nullopt);
    // The switch is stored under a key of its own, apart from the combination, which is how
    // switching on again brings back Ctrl+Alt+P further down.
    EXPECT_EQ(defaults.value("cuewell.shortcut").toString(), "false");
    EXPECT_EQ(model.held(), QList{Action::explain});
    grabs.press(ctrlAltP.combination());
    EXPECT_TRUE(pressed.isEmpty());
    model.setOn(Action::explain, false);
    EXPECT_EQ(defaults.value("cuewell.shortcut.explain").toString(), "false");
    EXPECT_TRUE(grabs.taken().isEmpty());
    model.setOn(Action::open, true);
    EXPECT_EQ(model.held(), QList{Action::open});
    EXPECT_EQ(model.title(Action::open), "Ctrl+Alt+P");
}

TEST_F(ShortcutsModel, ANewCombinationIsStoredAndTakenAtOnce) {
    Shortcuts& model = made();
    model.setKeys(Action::open, ctrlAltK);
    EXPECT_EQ(model.keys(Action::open), ctrlAltK);
    EXPECT_EQ(defaults.string("cuewell.keys.open"), R"({"key":40,"mods":2304,"name":"K"})");
    EXPECT_EQ(grabs.taken().value(1), ctrlAltK.combination());
    // A second model built on the same defaults stands for the next start of the program.
    EXPECT_EQ(Shortcuts(defaults, grabs).keys(Action::open), ctrlAltK);
}

TEST_F(ShortcutsModel, TheOtherActionsCombinationIsRefusedWithWhatItIsFor) {
    Shortcuts& model = made();
    model.setKeys(Action::explain, ctrlAltP);
    EXPECT_EQ(model.problem(Action::explain), "Ctrl+Alt+P is already used for opening the prompter.");
    EXPECT_EQ(model.keys(Action::explain), ctrlAltE);
    // A refused combination is not written either; otherwise the next start would load two actions
    // with the same keys.
    EXPECT_FALSE(defaults.contains("cuewell.keys.explain"));

    // Whether or not the other shortcut is on.
    model.setOn(Action::explain, false);
    // Explain is switched off but still owns Ctrl+Alt+E. If its keys could be given away,
    // switching it on again would bring two actions with one combination.
    model.setKeys(Action::open, Shortcut{14, 2304, "E"});
    EXPECT_EQ(model.problem(Action::open), "Ctrl+Alt+E is already used for Explain.");
    EXPECT_EQ(model.keys(Action::open), ctrlAltP);

    // A combination that is accepted clears the problem.
    model.setKeys(Action::open, ctrlAltK);
    EXPECT_EQ(model.problem(Action::open), std::nullopt);
}

// Open moves to K and explain takes the P that became free. Resetting open would need P back and
// is refused. Once explain has been reset to E, P is free again and the same reset of open
// succeeds, so the order of the last two resets matters.
TEST_F(ShortcutsModel, ResetAgainstAClashSaysSoInsteadOfResetting) {
    Shortcuts& model = made();
    model.setKeys(Action::open, ctrlAltK);
    model.setKeys(Action::explain, Shortcut{35, 2304, "P"});
    ASSERT_EQ(model.keys(Action::explain), ctrlAltP);
    model.reset(Action::open);
    EXPECT_EQ(model.problem(Action::open), "Ctrl+Alt+P is already used for Explain.");
    EXPECT_EQ(model.keys(Action::open), ctrlAltK);
    model.reset(Action::explain);
    model.reset(Action::open);
    EXPECT_EQ(model.keys(Action::open), ctrlAltP);
    EXPECT_EQ(model.keys(Action::explain), ctrlAltE);
    EXPECT_EQ(model.problem(Action::open), std::nullopt);
}

TEST_F(ShortcutsModel, ACombinationHeldElsewhereSaysSoUntilItIsTaken) {
    // Set before the model starts, so that its very first attempt is refused.
    grabs.heldElsewhere.append(ctrlAltP.combination());
    Shortcuts& model = made();
    EXPECT_EQ(model.problem(Action::open), "The desktop or another app holds Ctrl+Alt+P. Pick another one.");
    EXPECT_TRUE(log().contains("shortcut Ctrl+Alt+P not registered (BadAccess)"));
    // Neither action is held: open was refused, and explain is not wanted outside a call.
    EXPECT_TRUE(model.held().isEmpty());
    // Keys that do not work are not offered to press.
    EXPECT_EQ(model.title(Action::open), std::nullopt);
    // The next synchronisation tries again; taken, the sentence goes.
    grabs.heldElsewhere.clear();
    // The start of a call makes the model go through its keys again, and that takes the refused
    // one along with explain.
    model.setInCall(true);
    EXPECT_EQ(model.held(), (QList{Action::open, Action::explain}));
    EXPECT_EQ(model.problem(Action::open), std::nullopt);
    EXPECT_EQ(model.title(Action::open), "Ctrl+Alt+P");
}

TEST_F(ShortcutsModel, RecordingTakesTheNextUsableCombination) {
    Shortcuts& model = made();
    model.setInCall(true);
    // Recording lets go of both keys first. A combination still grabbed would set off its action
    // and never reach the recorder.
    model.record(Action::open);
    EXPECT_EQ(model.recording(), Action::open);
    EXPECT_TRUE(grabs.recording());
    // Nothing is taken while recording, not even after a call starts.
    EXPECT_TRUE(grabs.taken().isEmpty());
    // Ending and starting a call would normally synchronise the grabs; during recording that has
    // to wait. The call is left on, which matters for the last line of this test.
    model.setInCall(false);
    model.setInCall(true);
    EXPECT_TRUE(grabs.taken().isEmpty());

    // Shift+A is what typing a capital letter gives, so it is refused with a reason and the
    // recorder keeps listening.
    grabs.type({0, Shortcut::shift, "a"});
    EXPECT_EQ(model.problem(Action::open), shortcuttexts::needsModifier());
    EXPECT_EQ(model.problem(Action::open), "Add Ctrl, Alt or Super to it, so typing doesn't set it off.");
    EXPECT_EQ(model.recording(), Action::open);

    grabs.type({96, 0, "F5"});
    EXPECT_EQ(model.recording(), std::nullopt);
    EXPECT_FALSE(grabs.recording());
    EXPECT_EQ(model.keys(Action::open), (Shortcut{96, 0, "F5"}));
    EXPECT_EQ(model.title(Action::open), "F5");
    EXPECT_EQ(model.problem(Action::open), std::nullopt);
    // The end of the recording takes the keys again: the new one for open, and explain too because
    // the call is still on.
    EXPECT_EQ(grabs.taken().value(1), (KeyCombination{96, 0}));
    EXPECT_EQ(grabs.taken().value(2), ctrlAltE.combination());
}

TEST_F(ShortcutsModel, EscapeKeepsTheStoredCombination) {
    Shortcuts& model = made();
    model.record(Action::explain);
    // Shift does not make Escape a combination, so this cancels just as a plain Escape would.
    grabs.type({53, Shortcut::shift, "Escape"});
    EXPECT_EQ(model.recording(), std::nullopt);
    EXPECT_EQ(model.keys(Action::explain), ctrlAltE);
    // Cancelling also has to give back the keys that recording let go.
    EXPECT_EQ(model.held(), QList{Action::open});

    // Escape with Ctrl is a combination like any other.
    model.record(Action::explain);
    grabs.type({53, Shortcut::ctrl, "Escape"});
    EXPECT_EQ(model.keys(Action::explain), (Shortcut{53, Shortcut::ctrl, "Escape"}));
}

TEST_F(ShortcutsModel, RecordingAnotherActionEndsTheFirstAndStartsClean) {
    Shortcuts& model = made();
    // Ctrl+Alt+P belongs to open, so this is refused and leaves a problem behind for the recording
    // to clear.
    model.setKeys(Action::explain, ctrlAltP);
    ASSERT_TRUE(model.problem(Action::explain));
    model.record(Action::open);
    // The second call comes without a key typed for the first. Open leaves with its combination
    // unchanged, and the next key goes to explain alone.
    model.record(Action::explain);
    EXPECT_EQ(model.recording(), Action::explain);
    EXPECT_EQ(model.problem(Action::explain), std::nullopt);
    grabs.type({49, Shortcut::super, " "});
    EXPECT_EQ(model.keys(Action::explain), (Shortcut{49, Shortcut::super, "Space"}));
    EXPECT_EQ(model.keys(Action::open), ctrlAltP);
}
