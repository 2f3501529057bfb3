// The key grabs on a real X server, with a second client that has the
// keyboard, presses keys through XTest and holds keys of its own.

#include "Platform/input/X11KeyGrabs.h"
#include "Platform/app/XcbRequests.h"
#include "Platform/input/X11KeyNames.h"
#include "Platform/input/X11ModifierMasks.h"
#include "support/EventLoop.h"
#include "support/KeyboardClient.h"

#include <QRasterWindow>

#include <gtest/gtest.h>

using namespace platform;
using testsupport::KeyboardClient;

namespace {

// Keycodes of the server's keymap.
constexpr xcb_keycode_t keyP = 33;
constexpr xcb_keycode_t keyE = 26;
constexpr xcb_keycode_t keyA = 38;
constexpr xcb_keycode_t keyBackslash = 51;

// Combinations carry virtual key codes while the other client presses X keycodes, so P is 35 here
// and 33 above. Mixing the two up would grab another key.
const KeyCombination ctrlAltP{35, KeyGrabs::ctrl | KeyGrabs::alt};
// Pressed last: once it is heard, every key pressed before it was handled.
constexpr quint32 fenceId = 99;
// The same key as keyBackslash, in the other numbering; settle() relies on the two matching.
const KeyCombination fence{42, KeyGrabs::ctrl | KeyGrabs::alt};

// Each test starts with the fence grabbed and the keyboard in a window of the other client. The
// program therefore hears a key only through a grab, and heard lists the ids in the order they
// came, without the fence's.
class Grabs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(xcb::connection(), nullptr) << "the tests need an X display";
        ASSERT_TRUE(other.connected());
        grabs.pressed = [this](quint32 id) {
            if (id == fenceId) {
                ++fences;
            } else {
                heard.append(id);
            }
        };
        // Taken before any test grabs its own combination; without it settle() would wait in vain.
        ASSERT_EQ(grabs.grab(fenceId, fence), std::nullopt);
        other.openFocusedWindow();
        ASSERT_TRUE(other.focused());
    }

    // Presses the fence and waits until it is heard.
    void settle() {
        // Counted before the chord is sent, so a fence from an earlier call cannot end this wait.
        const int before = fences;
        other.chord({KeyboardClient::control, KeyboardClient::alt}, keyBackslash);
        ASSERT_TRUE(testsupport::runUntil([&] { return fences > before; })) << "the fence was never heard";
    }

    X11KeyGrabs grabs;
    KeyboardClient other;
    QList<quint32> heard;
    int fences = 0;
};

}  // namespace

TEST_F(Grabs, ATakenCombinationIsHeardOnceWhateverHasTheKeyboard) {
    ASSERT_EQ(grabs.grab(1, ctrlAltP), std::nullopt);
    other.chord({KeyboardClient::control, KeyboardClient::alt}, keyP);
    settle();
    EXPECT_EQ(heard, QList<quint32>{1});

    // A held key repeats its press: it still counts once.
    heard.clear();
    other.hold({KeyboardClient::control, KeyboardClient::alt}, keyP, 5);
    settle();
    EXPECT_EQ(heard, QList<quint32>{1});

    // Other modifiers make another combination.
    heard.clear();
    other.chord({KeyboardClient::control, KeyboardClient::alt, KeyboardClient::shift}, keyP);
    other.chord({KeyboardClient::control}, keyP);
    // Nothing should come, which a plain look at the list can't prove, since a press might still
    // be on its way. Once the fence is heard, the two chords before it have been handled, and the
    // empty list means they were not taken.
    settle();
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(Grabs, ALitLockKeyDoesNotStopIt) {
    ASSERT_EQ(grabs.grab(1, ctrlAltP), std::nullopt);
    struct Case {
        const char* locks;
        QList<xcb_keycode_t> toggles;
    };
    // The toggles add up from case to case: NumLock goes on, CapsLock joins it, then NumLock goes
    // off and leaves CapsLock alone. The order of the cases therefore matters.
    const Case cases[] = {
        {"NumLock", {KeyboardClient::numLock}},
        {"CapsLock and NumLock", {KeyboardClient::capsLock}},
        {"CapsLock", {KeyboardClient::numLock}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locks);
        for (const xcb_keycode_t key : c.toggles) {
            other.toggle(key);
        }
        heard.clear();
        other.chord({KeyboardClient::control, KeyboardClient::alt}, keyP);
        settle();
        EXPECT_EQ(heard, QList<quint32>{1});
    }
    // Lock states belong to the server and outlast the test, so the last one still lit is switched
    // off again.
    other.toggle(KeyboardClient::capsLock);
}

TEST_F(Grabs, ReleasingLetsAnotherClientTakeIt) {
    ASSERT_EQ(grabs.grab(1, ctrlAltP), std::nullopt);
    // Which bit stands for Alt is up to the server's modifier mapping, so it is read and not
    // assumed. Control has a fixed bit.
    const uint16_t ctrlAlt = XCB_MOD_MASK_CONTROL | X11ModifierMasks::read(xcb::connection()).alt;
    // X lets one client hold a key with given modifiers, so this refusal proves our grab and the
    // success after release() proves that it is gone.
    EXPECT_FALSE(other.grab(keyP, ctrlAlt));
    grabs.release(1);
    EXPECT_TRUE(other.grab(keyP, ctrlAlt));
    other.chord({KeyboardClient::control, KeyboardClient::alt}, keyP);
    settle();
    EXPECT_TRUE(heard.isEmpty());
    other.ungrab(keyP, ctrlAlt);
}

TEST_F(Grabs, ACombinationAnotherClientHoldsIsRefusedUntilItLetsGo) {
    const uint16_t ctrlAlt = XCB_MOD_MASK_CONTROL | X11ModifierMasks::read(xcb::connection()).alt;
    // The other client holds only the NumLock variant: no variant of ours
    // stays taken either.
    const uint16_t numLock = X11ModifierMasks::read(xcb::connection()).numLock;
    ASSERT_TRUE(other.grab(keyP, ctrlAlt | numLock));
    // X matches modifiers exactly, lock keys included, so a combination is held as several
    // variants. One variant held elsewhere refuses the whole combination, and those already taken
    // have to be given back.
    EXPECT_EQ(grabs.grab(1, ctrlAltP), (GrabRefusal{true, QStringLiteral("BadAccess")}));
    // A third connection holds no grabs, so it can ask for the plain variant without meddling with
    // those of the other two.
    KeyboardClient third;
    EXPECT_TRUE(third.grab(keyP, ctrlAlt)) << "a refused grab left a variant taken";
    third.ungrab(keyP, ctrlAlt);

    other.ungrab(keyP, ctrlAlt | numLock);
    // The same id can be asked for again after a refusal.
    EXPECT_EQ(grabs.grab(1, ctrlAltP), std::nullopt);
    other.chord({KeyboardClient::control, KeyboardClient::alt}, keyP);
    settle();
    EXPECT_EQ(heard, QList<quint32>{1});
}

TEST_F(Grabs, AKeyOutsideTheTableIsNotTaken) {
    // Code 82 has no keycode in the keyboard table, so there is nothing to grab. heldElsewhere is
    // false, which tells a caller that waiting for another program won't help.
    const auto refusal = grabs.grab(1, {82, KeyGrabs::ctrl});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_FALSE(refusal->heldElsewhere);
}

TEST_F(Grabs, SuperIsTheBitTheModifierMappingGivesIt) {
    const X11ModifierMasks before = X11ModifierMasks::read(xcb::connection());
    EXPECT_EQ(before.alt, XCB_MOD_MASK_1);
    EXPECT_EQ(before.numLock, XCB_MOD_MASK_2);
    EXPECT_EQ(before.super, XCB_MOD_MASK_4);
    // Rows of the modifier mapping, counted from Shift as 0, Lock as 1 and Control as 2. A row's
    // mask is 1 shifted by its number, so row 5 gives XCB_MOD_MASK_3, which is 32.
    constexpr int mod3 = 5;
    constexpr int mod4 = 6;
    ASSERT_TRUE(other.moveModifier(mod4, mod3));
    EXPECT_EQ(X11ModifierMasks::read(xcb::connection()).super, XCB_MOD_MASK_3);

    // The key grabs were set up while Super was still on row 6, so hearing this chord shows that a
    // grab follows the mapping of the moment.
    const KeyCombination superE{14, KeyGrabs::super};
    ASSERT_EQ(grabs.grab(2, superE), std::nullopt);
    other.chord({KeyboardClient::super}, keyE);
    settle();
    EXPECT_EQ(heard, QList<quint32>{2});
    // The mapping is shared by the whole server; left changed, it would break the first checks of
    // this test on its next run.
    ASSERT_TRUE(other.moveModifier(mod3, mod4));
}

TEST_F(Grabs, RecordingHearsKeysPressedInTheProgramsWindows) {
    QRasterWindow window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isExposed(); }));
    window.requestActivate();
    // The keyboard has to move from the other client's window to this one first, or the keys below
    // would go to the wrong window.
    ASSERT_TRUE(testsupport::runUntil([&] { return window.isActive(); }));

    QList<RecordedKey> keys;
    grabs.record([&](const RecordedKey& key) { keys.append(key); });
    EXPECT_TRUE(grabs.recording());
    // Modifier keys alone are not passed on; what they hold is.
    other.chord({KeyboardClient::control, KeyboardClient::alt}, keyP);
    other.chord({KeyboardClient::shift}, keyA);
    other.chord({}, KeyboardClient::escape);
    ASSERT_TRUE(testsupport::runUntil([&] { return keys.size() >= 3; }));
    EXPECT_EQ(keys.value(0), (RecordedKey{35, KeyGrabs::ctrl | KeyGrabs::alt, QStringLiteral("p")}));
    // The 0 is the virtual key code of A and not a sign of a missing key. The name is "a" although
    // Shift was held, because Shift is reported apart from the name.
    EXPECT_EQ(keys.value(1), (RecordedKey{0, KeyGrabs::shift, QStringLiteral("a")}));
    EXPECT_EQ(keys.value(2), (RecordedKey{53, 0, QStringLiteral("Escape")}));

    grabs.stopRecording();
    EXPECT_FALSE(grabs.recording());
    other.chord({}, keyA);
    // The fence is heard after the last A, so an unchanged count of 3 shows that the key was left
    // alone and isn't merely late.
    settle();
    EXPECT_EQ(keys.size(), 3);
}

TEST(KeyNames, KeysAreNamedByTheBaseLevelOfTheLayout) {
    ASSERT_NE(xcb::connection(), nullptr);
    EXPECT_EQ(x11keynames::baseSymbol(xcb::connection(), keyP), QStringLiteral("p"));
    // Shift + 1 prints "!", the key itself "1".
    EXPECT_EQ(x11keynames::baseSymbol(xcb::connection(), 10), QStringLiteral("1"));
    // A key that prints is named by its character, as with ";", and one that doesn't by its X
    // name, as with "BackSpace".
    EXPECT_EQ(x11keynames::baseSymbol(xcb::connection(), 47), QStringLiteral(";"));
    EXPECT_EQ(x11keynames::baseSymbol(xcb::connection(), 22), QStringLiteral("BackSpace"));
}
