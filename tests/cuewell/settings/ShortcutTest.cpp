// A shortcut's combination: its titles, the keys it takes while recording,
// and its stored form.

#include "Cuewell/settings/Shortcut.h"

#include <gtest/gtest.h>

using platform::RecordedKey;

// title() joins the parts with a plus sign and spaced() with a blank, so a name of two words such
// as Page Up keeps its own blank in both. The mods value 2304 is ctrl and alt together, which is
// why the first row reads Ctrl+Alt+P.
TEST(Shortcut, TitlesNameTheKeysAsALinuxKeyboardDoes) {
    struct Case {
        Shortcut shortcut;
        const char* title;
        const char* spaced;
    };
    const Case cases[] = {
        {{35, 2304, "P"}, "Ctrl+Alt+P", "Ctrl Alt P"},
        {{96, 0, "F5"}, "F5", "F5"},
        {{49, Shortcut::super, "Space"}, "Super+Space", "Super Space"},
        {{96, Shortcut::ctrl, "F5"}, "Ctrl+F5", "Ctrl F5"},
        // One order whatever the bits: Ctrl, Alt, Shift, Super.
        {{14, Shortcut::super | Shortcut::shift | Shortcut::alt | Shortcut::ctrl, "E"},
         "Ctrl+Alt+Shift+Super+E",
         "Ctrl Alt Shift Super E"},
        {{116, Shortcut::ctrl, "Page Up"}, "Ctrl+Page Up", "Ctrl Page Up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.shortcut.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(c.shortcut.spaced(), QString::fromUtf8(c.spaced));
    }
}

TEST(Shortcut, NamedKeysKeepTheirFixedNames) {
    const std::pair<quint32, const char*> names[] = {
        {49, "Space"}, {36, "Enter"},   {48, "Tab"},   {123, "←"},   {124, "→"},       {126, "↑"},
        {125, "↓"},    {117, "Delete"}, {115, "Home"}, {119, "End"}, {116, "Page Up"}, {121, "Page Down"},
        {122, "F1"},   {96, "F5"},      {111, "F12"},  {80, "F19"},
    };
    for (const auto& [key, name] : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Shortcut::named(key), QString::fromUtf8(name));
    }
    // Key 35 is a letter key and has no fixed name. Its name has to come from the recorded symbol,
    // as the "p" that becomes "P" in the next test shows.
    EXPECT_EQ(Shortcut::named(35), std::nullopt);
}

TEST(Shortcut, OnlyUsableKeysMakeACombination) {
    struct Case {
        const char* what;
        RecordedKey pressed;
        std::optional<Shortcut> made;
    };
    // A letter needs Ctrl, Alt or Super; Shift alone is not enough, while F5 may stand alone. A
    // fixed name wins over the symbol, so key 49 with " " becomes Space, but key 42 with the same
    // blank has no name to fall back on and is refused. A single letter is raised to upper case
    // and Escape is kept as it is.
    const Case cases[] = {
        {"Ctrl+Alt+P", {35, Shortcut::ctrl | Shortcut::alt, "p"}, Shortcut{35, 2304, "P"}},
        {"F5 alone", {96, 0, "F5"}, Shortcut{96, 0, "F5"}},
        {"Super+Space", {49, Shortcut::super, " "}, Shortcut{49, Shortcut::super, "Space"}},
        {"Ctrl+ö names the layout's letter", {41, Shortcut::ctrl, "ö"}, Shortcut{41, Shortcut::ctrl, "Ö"}},
        {"Ctrl+Escape keeps the symbol's name", {53, Shortcut::ctrl, "Escape"}, Shortcut{53, Shortcut::ctrl, "Escape"}},
        {"Shift+A", {0, Shortcut::shift, "a"}, std::nullopt},
        {"A alone", {0, 0, "a"}, std::nullopt},
        {"a key with a blank name", {42, Shortcut::ctrl, " "}, std::nullopt},
        {"a key with no name", {42, Shortcut::alt, ""}, std::nullopt},
        {"a key outside the keyboard table", {std::nullopt, Shortcut::ctrl, "KP_1"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shortcut::from(c.pressed), c.made);
    }
}

TEST(Shortcut, TheStoredFormIsTheJsonObject) {
    const Shortcut k{40, 2304, "K"};
    // The bytes are compared exactly, so the order of the members and the lack of blanks are part
    // of the stored form.
    EXPECT_EQ(k.json(), QByteArray(R"({"key":40,"mods":2304,"name":"K"})"));
    EXPECT_EQ(Shortcut::fromJson(k.json()), k);
    // Decoding is all or nothing: a missing name, a key given as text, a negative key and a
    // fraction each give nullopt, never a half-filled shortcut.
    const char* undecodable[] = {
        "",
        "not json",
        "[1,2]",
        R"({"key":40,"mods":2304})",
        R"({"key":"40","mods":2304,"name":"K"})",
        R"({"key":-1,"mods":2304,"name":"K"})",
        R"({"key":4.5,"mods":2304,"name":"K"})",
    };
    for (const char* data : undecodable) {
        SCOPED_TRACE(data);
        EXPECT_EQ(Shortcut::fromJson(QByteArray(data)), std::nullopt);
    }
}
