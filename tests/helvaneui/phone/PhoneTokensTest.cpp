// The phone kit's constants and fixed colours, the three phone button
// looks, the row measures and the row icons with a name's initial letter.

#include "HelvaneUI/phone/PhoneTokens.h"
#include "HelvaneUI/foundation/ButtonStyles.h"
#include "HelvaneUI/phone/PhoneLooks.h"
#include "HelvaneUI/phone/PhoneRowLook.h"
#include "HelvaneUI/phone/RowIcon.h"
#include "HelvaneUI/phone/RowIcons.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

using Style = ButtonKinds::Style;

// Sets only `pressed`, so the state's other fields keep their defaults; the disabled case further
// down builds its own state. The palette defaults to dark, and passing another one shows whether a
// look depends on it.
ButtonLook phoneButton(Style style, bool pressed, const Palette& palette = Palette::dark()) {
    ButtonStyles::State state;
    state.pressed = pressed;
    return ButtonStyles::look(style, state, palette);
}

}  // namespace

TEST(PhoneTokens, GeometryAndFixedColours) {
    EXPECT_EQ(PhoneTokens::size(), QSizeF(393, 852));
    EXPECT_EQ(PhoneTokens::statusBar, 54);
    EXPECT_EQ(PhoneTokens::homeIndicator, 34);
    EXPECT_EQ(PhoneTokens::gutter, 20);
    EXPECT_EQ(PhoneTokens::rowFill(), QColor(0x1C, 0x1C, 0x1E));
    // QColor keeps 16 bits a channel and compares them exactly. An alpha of 0.09 is stored as 5898
    // of 65535, while the nearest 8-bit alpha, 23, is stored as 5911, so the expected colour has
    // to be made from the fraction too.
    EXPECT_EQ(PhoneTokens::separator(), QColor::fromRgbF(1, 1, 1, 0.09f));
    EXPECT_EQ(PhoneTokens::blue(), QColor(0x0A, 0x84, 0xFF));
    EXPECT_EQ(PhoneTokens::glassTop(), QColor(0x2E, 0x2E, 0x31));
    EXPECT_EQ(PhoneTokens::glassBottom(), QColor(0x23, 0x23, 0x26));
    EXPECT_EQ(PhoneTokens::glassStroke, 0.6);
    // The shorter side decides, so the circle fits both ways. The two calls swap which argument is
    // smaller, so returning just the first or just the second would fail one of them.
    EXPECT_EQ(PhoneTokens::circleSide(60, 40), 40);
    EXPECT_EQ(PhoneTokens::circleSide(30, 50), 30);
}

TEST(PhoneButtonStyle, ThreeCapsulesThatDifferOnlyInColour) {
    struct Case {
        Style style;
        QColor text;
        QColor fill;
    };
    const Case cases[] = {
        {Style::PhoneProminent, Qt::black, Qt::white},
        {Style::PhoneSecondary, Qt::white, QColor(0x2C, 0x2C, 0x2E)},
        {Style::PhoneDestructive, QColor(0xFF, 0x69, 0x61), QColor(0x2C, 0x2C, 0x2E)},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(int(kind.style));
        const ButtonLook look = phoneButton(kind.style, false);
        EXPECT_EQ(look.foreground, kind.text);
        EXPECT_EQ(look.fill, kind.fill);
        EXPECT_EQ(look.background, ButtonKinds::Background::Solid);
        EXPECT_EQ(look.radius, -1) << "a capsule";
        EXPECT_TRUE(look.fullWidth);
        EXPECT_EQ(look.minHeight, 52);
        EXPECT_EQ(look.fontSize, 17);
        EXPECT_EQ(look.fontWeight, QFont::DemiBold);
        EXPECT_EQ(look.scale, 1);
        EXPECT_EQ(look.opacity, 1);

        const ButtonLook pressed = phoneButton(kind.style, true);
        EXPECT_EQ(pressed.scale, 0.97);
        EXPECT_EQ(pressed.opacity, 0.85);
        EXPECT_TRUE(pressed.pressMotion.animated);
        EXPECT_EQ(pressed.pressMotion.response, 0.19);
        EXPECT_EQ(pressed.pressMotion.damping, 0.92);

        ButtonStyles::State disabled;
        disabled.enabled = false;
        EXPECT_EQ(ButtonStyles::look(kind.style, disabled, Palette::dark()), look) << "no disabled look";
        // `look` was made with the dark palette, so equality under the light one shows that the
        // colours in the table are fixed values.
        EXPECT_EQ(phoneButton(kind.style, false, Palette::light()), look) << "no palette colour";
    }
}

// The first flag moves the separator, the second tightens the vertical padding from 13 to 10. The
// inset of 61 is 16 of side padding, the 32-wide icon tile and 13 more up to the title; without a
// tile it falls back to the padding, 16.
TEST(PhoneRowLook, PaddingsHeightAndSeparatorInset) {
    EXPECT_EQ(PhoneRowLook::of(false, false).paddingV, 13);
    EXPECT_EQ(PhoneRowLook::of(false, true).paddingV, 10);
    EXPECT_EQ(PhoneRowLook::of(true, false).minHeight, 52);
    EXPECT_EQ(PhoneRowLook::of(true, false).separatorInset, 61);
    EXPECT_EQ(PhoneRowLook::of(true, true).separatorInset, 61);
    EXPECT_EQ(PhoneRowLook::of(false, false).separatorInset, 16);
    EXPECT_EQ(PhoneRowLook::of(false, false).paddingH, 16);
    EXPECT_EQ(PhoneRowLook::of(false, false).leastGap, 6);
    EXPECT_EQ(PhoneLooks::rowLabel(QStringLiteral("Claude"), QStringLiteral("Working")),
              QStringLiteral("Claude, Working"));
    EXPECT_EQ(PhoneLooks::rowLabel(QStringLiteral("Claude"), {}), QStringLiteral("Claude"));
}

TEST(RowIcon, InitialIsTheCapitalOfTheFirstLetter) {
    struct Case {
        const char16_t* name;
        const char16_t* initial;
    };
    // The search skips whatever is not a letter, so `  42ödön` gives Ö and a name without letters
    // gives `?`. The result may be longer than the letter (ß becomes SS), a combining mark stays
    // with its letter, and a script without case keeps the letter as it is. The emoji take two
    // 16-bit units each and must be skipped as whole code points, the second name's joiner with
    // them.
    const Case cases[] = {
        {u"ada", u"A"},
        {u"  42ödön", u"Ö"},
        {u"o\u0308tzi", u"Ö"},  // a decomposed ö
        {u"ßara", u"SS"},
        {u"", u"?"},
        {u"2024", u"?"},
        {u"  !? ", u"?"},
        {u"λάμπρος", u"Λ"},
        {u"ёлка", u"Ё"},
        {u"\U0001F680 rocket", u"R"},
        {u"\U0001F469\u200D\U0001F4BB dev", u"D"},
        {u"élan", u"É"},
        {u"山田", u"山"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(RowIcon::initialLetter(name), QString::fromUtf16(c.initial));
    }
    EXPECT_EQ(RowIcons::initial(QStringLiteral("mia")).text(), QStringLiteral("M"));
}

TEST(RowIcon, TilesByKind) {
    const RowIcon none = RowIcons::none();
    EXPECT_FALSE(none.present());

    const RowIcon provider = RowIcons::provider(QStringLiteral("gemini"));
    EXPECT_TRUE(provider.isProvider());
    EXPECT_EQ(provider.value, QStringLiteral("gemini"));
    EXPECT_EQ(RowIcons::provider(QStringLiteral("nobody")).value, QStringLiteral("custom"));

    // A name without a mark still gives a brand icon with a full tile, whereas the unknown
    // provider above turns into `custom`.
    const RowIcon brand = RowIcons::brand(QStringLiteral("no-such-mark"));
    EXPECT_TRUE(brand.isBrand());
    EXPECT_EQ(brand.markSize(), 19);
    EXPECT_EQ(brand.tileRadius(), 9);
    EXPECT_EQ(brand.tileColor(), QColor(44, 44, 46));

    const RowIcon symbol = RowIcons::symbol(QStringLiteral("wifi"));
    EXPECT_TRUE(symbol.isSymbol());
    EXPECT_EQ(symbol.fontSize(), 15);
    EXPECT_EQ(symbol.fontWeight(), QFont::Medium);
    EXPECT_EQ(symbol.tileColor(), QColor(44, 44, 46));

    // Both characters are kept: an initial taken from `§2` would be `?`, as neither is a letter.
    const RowIcon glyph = RowIcons::glyph(QStringLiteral("§2"));
    EXPECT_EQ(glyph.text(), QStringLiteral("§2")) << "unchanged";
    EXPECT_EQ(glyph.fontSize(), 16);
    EXPECT_EQ(glyph.fontWeight(), QFont::DemiBold);

    const RowIcon initial = RowIcons::initial(QStringLiteral("zoë"));
    EXPECT_EQ(initial.fontSize(), 15);
    EXPECT_EQ(initial.tileColor(), QColor(58, 58, 60));
    // Half of the side, 32 / 2 = 16, so the corners meet in a circle; the brand tile's 9 only
    // rounds them.
    EXPECT_EQ(initial.tileRadius(), 16) << "a circle";
    EXPECT_EQ(initial.side(), 32);
}
