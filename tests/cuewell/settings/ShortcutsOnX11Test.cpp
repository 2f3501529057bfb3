// The global shortcuts on a real X server: the model takes its keys with
// the program's X11 grabs while a second client has the keyboard and
// presses keys through XTest.

#include "Cuewell/settings/Shortcuts.h"
#include "Platform/app/XcbRequests.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/input/X11KeyGrabs.h"
#include "Platform/input/X11ModifierMasks.h"
#include "Platform/log/AppLog.h"
#include "support/EventLoop.h"
#include "support/KeyboardClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Action = Shortcuts::Action;
using testsupport::KeyboardClient;

namespace {

// These are X keycodes, which the second client presses. The model counts keys differently: P is
// 33 here and 35 in a Shortcut, and F5 is 71 here and 96 there.
constexpr xcb_keycode_t keyP = 33;
constexpr xcb_keycode_t keyE = 26;
constexpr xcb_keycode_t keyK = 45;
constexpr xcb_keycode_t keyA = 38;
constexpr xcb_keycode_t keyF5 = 71;
constexpr xcb_keycode_t keyBackslash = 51;
const QList<xcb_keycode_t> ctrlAlt{KeyboardClient::control, KeyboardClient::alt};

// A combination no action has: once it is heard, every key pressed before
// it was handled.
constexpr quint32 fenceId = 99;
// Key 42 is the model's number for the key that settle() presses as keyBackslash, so the two must
// be changed together.
const platform::KeyCombination fence{42, Shortcut::ctrl | Shortcut::alt};

// Each test has a model on real grabs and a separate client that owns the focus. Members are
// destroyed in reverse order, so the model goes before the grabs and the defaults it was built on;
// keep shortcuts declared after both.
class OnX11 : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no test presses keys without a
    // display or with the focus elsewhere.
    void SetUp() override {
        ASSERT_NE(platform::xcb::connection(), nullptr) << "the tests need an X display";
        ASSERT_TRUE(other.connected());
        AppLog::useFile(folder.filePath("app.log"));
        other.openFocusedWindow();
        ASSERT_TRUE(other.focused());
    }
    void TearDown() override { AppLog::useFile({}); }

    // The order of the steps matters. The model puts its routine into grabs.pressed when it is
    // built, so the wrapper can only be laid round it afterwards, and it must be in place before
    // start() takes the first keys.
    Shortcuts& start(const QString& defaultsFile = {}) {
        if (!defaultsFile.isEmpty()) {
            // The model reads its stored keys while it is being built, so another defaults file
            // has to be in place before that.
            defaults = std::make_unique<platform::Defaults>(defaultsFile);
        }
        shortcuts = std::make_unique<Shortcuts>(*defaults, grabs);
        const auto routine = grabs.pressed;
        // Every id is passed on to the model's routine, the fence's too; the wrapper only counts.
        grabs.pressed = [this, routine](quint32 id) {
            if (id == fenceId) {
                ++fences;
            }
            routine(id);
        };
        // An empty answer means the grab was granted. Without the fence, each settle() would wait
        // in vain.
        EXPECT_EQ(grabs.grab(fenceId, fence), std::nullopt);
        shortcuts->start([this](Action action) { pressed.append(action); });
        return *shortcuts;
    }
    // Tests that expect nothing to happen rely on this. Key events arrive in the order they were
    // pressed, so once the fence has been counted, an empty list means that the earlier keys were
    // not heard, not that they are still on their way.
    void settle() {
        const int before = fences;
        other.chord(ctrlAlt, keyBackslash);
        ASSERT_TRUE(testsupport::runUntil([&] { return fences > before; })) << "the fence was never heard";
    }
    QString log() {
        // Lines still waiting to be written would be missing from the file without the flush.
        AppLog::flush();
        QFile file(folder.filePath("app.log"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
    // Control has a fixed modifier bit in X, but the bit for Alt depends on the server's modifier
    // map and is therefore read from it.
    uint16_t ctrlAltMask() {
        return XCB_MOD_MASK_CONTROL | platform::X11ModifierMasks::read(platform::xcb::connection()).alt;
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::Defaults> defaults = std::make_unique<platform::Defaults>(folder.filePath("Tavro.conf"));
    platform::X11KeyGrabs grabs;
    std::unique_ptr<Shortcuts> shortcuts;
    KeyboardClient other;
    QList<Action> pressed;
    int fences = 0;
};

}  // namespace

TEST_F(OnX11, CtrlAltPOpensOnceWhileAnotherAppIsInFront) {
    start();
    other.chord(ctrlAlt, keyP);
    settle();
    EXPECT_EQ(pressed, QList{Action::open});

    struct Case {
        const char* how;
        // The keys to toggle before this case, on top of the lock state the case before it left
        // behind.
        QList<xcb_keycode_t> toggles;
        int repeats;
    };
    // The lock state carries over from row to row: none, then NumLock, then NumLock and CapsLock,
    // then CapsLock alone because the last row toggles NumLock off again. Reordering the rows
    // makes their names untrue. X counts the locks as modifiers, so a grab for bare Ctrl+Alt would
    // miss these presses.
    const Case cases[] = {
        {"held down", {}, 6},
        {"with NumLock on", {KeyboardClient::numLock}, 0},
        {"with NumLock and CapsLock on, held", {KeyboardClient::capsLock}, 3},
        {"with CapsLock on", {KeyboardClient::numLock}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        for (const xcb_keycode_t key : c.toggles) {
            other.toggle(key);
        }
        pressed.clear();
        // Repeats of a held key must not open again: six repeats still give a single entry.
        other.hold(ctrlAlt, keyP, c.repeats);
        settle();
        EXPECT_EQ(pressed, QList{Action::open});
    }
    // CapsLock is still on after the last row, and lock state belongs to the server, so it would
    // reach into later tests.
    other.toggle(KeyboardClient::capsLock);
}

TEST_F(OnX11, CtrlAltEExplainsOnlyDuringACall) {
    Shortcuts& model = start();
    other.chord(ctrlAlt, keyE);
    settle();
    EXPECT_TRUE(pressed.isEmpty());
    model.setInCall(true);
    other.chord(ctrlAlt, keyE);
    settle();
    EXPECT_EQ(pressed, QList{Action::explain});
    model.setInCall(false);
    other.chord(ctrlAlt, keyE);
    settle();
    // The list still holds the one entry from the press during the call; the third press added
    // none.
    EXPECT_EQ(pressed, QList{Action::explain});
}

TEST_F(OnX11, SwitchingAShortcutOffLetsAnotherAppTakeIt) {
    Shortcuts& model = start();
    // X grants a key with given modifiers to one client at a time, so whether the other client
    // gets the grab tells whether the model holds it.
    EXPECT_FALSE(other.grab(keyP, ctrlAltMask()));
    model.setOn(Action::open, false);
    EXPECT_TRUE(other.grab(keyP, ctrlAltMask()));
    other.ungrab(keyP, ctrlAltMask());
}

TEST_F(OnX11, ACombinationAnotherAppHoldsSaysSoUntilItLetsGo) {
    // The other client has to be first: a model already started would hold the combination and
    // this grab would fail.
    ASSERT_TRUE(other.grab(keyP, ctrlAltMask()));
    Shortcuts& model = start();
    EXPECT_EQ(model.problem(Action::open), "The desktop or another app holds Ctrl+Alt+P. Pick another one.");
    EXPECT_TRUE(log().contains("shortcut Ctrl+Alt+P not registered (BadAccess)")) << qPrintable(log());
    EXPECT_TRUE(model.held().isEmpty());

    other.ungrab(keyP, ctrlAltMask());
    // Letting go does not tell the model anything. It tries the refused key again at its next
    // synchronisation, which the start of a call sets off.
    model.setInCall(true);
    EXPECT_EQ(model.held(), (QList{Action::open, Action::explain}));
    EXPECT_EQ(model.problem(Action::open), std::nullopt);
    other.chord(ctrlAlt, keyP);
    settle();
    EXPECT_EQ(pressed, QList{Action::open});
}

TEST_F(OnX11, RecordingHearsTheCombinationInsteadOfTheRoutine) {
    Shortcuts& model = start();
    QQuickWindow window;
    window.resize(240, 120);
    window.show();
    // While recording, the keys come through the program's own window, so it must be shown and
    // active before any are pressed.
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed(); }));
    window.requestActivate();
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isActive(); }));

    model.record(Action::open);
    // The current combination reaches the recorder, which takes it as the
    // new one: nothing opens.
    other.chord(ctrlAlt, keyP);
    ASSERT_TRUE(testsupport::runUntil([&] { return !model.recording(); }));
    EXPECT_TRUE(pressed.isEmpty());
    EXPECT_EQ(model.keys(Action::open), (Shortcut{35, 2304, "P"}));

    // Shift+A is refused and recording goes on; Escape keeps what is stored.
    model.record(Action::open);
    other.chord({KeyboardClient::shift}, keyA);
    // A refusal does not end the recording, so the wait is for the problem to appear.
    ASSERT_TRUE(testsupport::runUntil([&] { return model.problem(Action::open).has_value(); }));
    EXPECT_EQ(model.problem(Action::open), "Add Ctrl, Alt or Super to it, so typing doesn't set it off.");
    EXPECT_EQ(model.recording(), Action::open);
    other.chord({}, KeyboardClient::escape);
    ASSERT_TRUE(testsupport::runUntil([&] { return !model.recording(); }));
    EXPECT_EQ(model.keys(Action::open), (Shortcut{35, 2304, "P"}));

    // F5 alone is accepted, and from then on opens the prompter.
    model.record(Action::open);
    other.chord({}, keyF5);
    ASSERT_TRUE(testsupport::runUntil([&] { return !model.recording(); }));
    EXPECT_EQ(model.keys(Action::open), (Shortcut{96, 0, "F5"}));
    // The focus goes back to the other client, so F5 can only reach the model through its grab and
    // not through the recorder's window.
    ASSERT_TRUE(other.openFocusedWindow());
    other.chord({}, keyF5);
    other.chord(ctrlAlt, keyP);
    settle();
    // Two chords were pressed and one entry is expected: F5 opens, and the replaced Ctrl+Alt+P no
    // longer does.
    EXPECT_EQ(pressed, QList{Action::open});
}

// Run in a child process by the next test: stores Ctrl+Alt+K.
TEST_F(OnX11, DISABLED_StoreCtrlAltK) {
    Shortcuts& model = start(qEnvironmentVariable("TAVRO_SHORTCUTS_FILE"));
    model.setKeys(Action::open, Shortcut{40, 2304, "K"});
    ASSERT_EQ(model.keys(Action::open), (Shortcut{40, 2304, "K"}));
}

// Run in a child process by the next test: Ctrl+Alt+K opens, Ctrl+Alt+P
// does not.
TEST_F(OnX11, DISABLED_PressCtrlAltK) {
    start(qEnvironmentVariable("TAVRO_SHORTCUTS_FILE"));
    other.chord(ctrlAlt, keyP);
    other.chord(ctrlAlt, keyK);
    settle();
    EXPECT_EQ(pressed, QList{Action::open});
    EXPECT_EQ(shortcuts->keys(Action::open), (Shortcut{40, 2304, "K"}));
}

// Two child processes in turn share one defaults file, so nothing but the file can carry the
// combination over. This test does not call start(), which leaves the keys free for the children
// to grab.
TEST_F(OnX11, TheStoredCombinationSurvivesARestart) {
    const QString file = folder.filePath("Restarted.conf");
    const auto run = [&](const char* test) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TAVRO_SHORTCUTS_FILE", file);
        // The child uses this program's X server, not one of its own.
        environment.remove("TAVRO_OWN_DISPLAY");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=OnX11.DISABLED_") + test});
        testsupport::runUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(60));
        // A child that crashed or is still running after 60 seconds gives -1, which cannot be
        // mistaken for the 0 of a passed test.
        return child.state() == QProcess::NotRunning && child.exitStatus() == QProcess::NormalExit ? child.exitCode()
                                                                                                   : -1;
    };
    ASSERT_EQ(run("StoreCtrlAltK"), 0);
    // Read here through a fresh Defaults, this shows that the first child's value had reached the
    // file before the second child starts.
    EXPECT_EQ(platform::Defaults(file).string("cuewell.keys.open"), R"({"key":40,"mods":2304,"name":"K"})");
    EXPECT_EQ(run("PressCtrlAltK"), 0);
}
