// The keyboard table between stored virtual key codes and the X server's
// keycodes.

#include "Platform/input/KeyPositions.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace platform;

TEST(KeyPositions, EveryEntryMapsBothWays) {
    QSet<quint32> virtualKeys;
    QSet<quint8> keycodes;
    int count = 0;
    for (const auto* entry = keypositions::begin(); entry != keypositions::end(); ++entry) {
        SCOPED_TRACE(entry->virtualKey);
        EXPECT_EQ(keypositions::x11Keycode(entry->virtualKey), entry->x11Keycode);
        EXPECT_EQ(keypositions::virtualKey(entry->x11Keycode), entry->virtualKey);
        virtualKeys.insert(entry->virtualKey);
        keycodes.insert(entry->x11Keycode);
        ++count;
    }
    // 26 letters, 10 digits, 11 punctuation keys, 14 named keys, F1 to F19;
    // no key is listed twice either way.
    EXPECT_EQ(count, 26 + 10 + 11 + 14 + 19);
    EXPECT_EQ(virtualKeys.size(), count);
    EXPECT_EQ(keycodes.size(), count);
}

TEST(KeyPositions, KnownKeysSitWhereTheKeyboardHasThem) {
    struct Case {
        quint32 virtualKey;
        quint8 keycode;
    };
    // P, E, K, Space, Escape, Return, the left arrow, forward delete, F1,
    // F5, F13 and F19 (X keycode = Linux input code + 8).
    const Case cases[] = {{35, 33},   {14, 26},   {40, 45},  {49, 65}, {53, 9},    {36, 36},
                          {123, 113}, {117, 119}, {122, 67}, {96, 71}, {105, 191}, {80, 197}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virtualKey);
        EXPECT_EQ(keypositions::x11Keycode(c.virtualKey), c.keycode);
        EXPECT_EQ(keypositions::virtualKey(c.keycode), c.virtualKey);
    }
}

TEST(KeyPositions, KeysOutsideTheTableHaveNoPlace) {
    // The ISO key beside the left Shift, a keypad key, and nothing.
    EXPECT_EQ(keypositions::x11Keycode(10), std::nullopt);
    EXPECT_EQ(keypositions::x11Keycode(82), std::nullopt);
    EXPECT_EQ(keypositions::x11Keycode(1000), std::nullopt);
    // Left Control and the keypad's 0 on the X server.
    EXPECT_EQ(keypositions::virtualKey(37), std::nullopt);
    EXPECT_EQ(keypositions::virtualKey(90), std::nullopt);
}
