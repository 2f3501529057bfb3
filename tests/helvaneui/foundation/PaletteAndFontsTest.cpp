// The palette, the integer colour constructor, the theme per window and
// the font table.

#include "HelvaneUI/foundation/Environment.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/foundation/Palette.h"
#include "HelvaneUI/foundation/PaletteScope.h"
#include "HelvaneUI/foundation/ThemeRoot.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(HexColor, ReadsRedGreenBlueBytesAndPassesOpacityThrough) {
    // The bytes read red first from the high end: 0x2A, 0x3A and 0x6A are 42, 58 and 106.
    EXPECT_EQ(hexColor(0x2A3A6A, 1), QColor(42, 58, 106));
    EXPECT_EQ(hexColor(0xFF2A3A6A, 1), QColor(42, 58, 106)) << "the top byte is ignored";
    const QColor halfBlack = hexColor(0, 0.5);
    EXPECT_EQ(halfBlack.rgb() & 0xFFFFFF, 0u);
    // QColor keeps alpha in 16 bits, so 0.5 comes back as 32768/65535, a little above a half. The
    // tolerance is one such step.
    EXPECT_NEAR(halfBlack.alphaF(), 0.5, 1.0 / 65535);
    // The spec is asked for by itself because QColor can call an extended RGB colour equal to a
    // plain RGB one, so the comparisons above do not settle it.
    EXPECT_EQ(hexColor(0x2A3A6A, 1).spec(), QColor::Rgb);
}

TEST(Palette, DarkValues) {
    const Palette dark = Palette::dark();
    const std::pair<QColor, quint32> fields[] = {
        {dark.background, 0x000000}, {dark.surface, 0x141416}, {dark.raised, 0x1C1C1E},    {dark.border, 0x242426},
        {dark.connector, 0x343438},  {dark.primary, 0xF2F2F4}, {dark.secondary, 0xA0A0A6}, {dark.muted, 0x7B7B82},
        {dark.success, 0x8ABD9C},    {dark.warning, 0xC9AA84}, {dark.error, 0xD08B8B},
    };
    for (const auto& [colour, hex] : fields) {
        // Streaming the hex value tells which row failed, as the loop has one check for the whole
        // table.
        EXPECT_EQ(colour, hexColor(hex, 1)) << std::hex << hex;
    }
    // The table builds its expected colours with `hexColor`. This one is written in plain integers
    // (0x14 is 20, 0x16 is 22), so the palette is also checked once without that function.
    EXPECT_EQ(dark.surface, QColor(20, 20, 22));
    // In the dark palette the two are separate colours; the light one uses a single colour for
    // both.
    EXPECT_NE(dark.border, dark.connector);
}

TEST(Palette, LightBorderAndConnectorAreOneSeparatorColour) {
    const Palette light = Palette::light();
    EXPECT_EQ(light.border, light.connector);
    EXPECT_NE(light.primary, Palette::dark().primary);
    // `lightnessF` is the HSL lightness, the mean of the strongest and weakest channel. The light
    // palette is held here to a range and not to exact values: a pale ground above 0.8 and dark
    // text below 0.2.
    EXPECT_GT(light.background.lightnessF(), 0.8f);
    EXPECT_LT(light.primary.lightnessF(), 0.2f);
}

namespace {

// A colour laid over an opaque one, as the screen shows it.
QColor over(const QColor& top, const QColor& under) {
    // Each channel is mixed as top * a + under * (1 - a), so white at 0.1 over black gives 0.1.
    // The result is opaque, since `fromRgbF` takes alpha as 1 when it is left out; `under` has to
    // be opaque for this to hold.
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + under.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + under.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + under.blueF() * (1 - a)));
}

// The relative luminance of WCAG: the channels are made linear, then weighted by how bright the
// eye finds them. The weights add up to 1, so black gives 0 and white gives 1. Alpha is not looked
// at, so a translucent colour must go through `over` first.
double relativeLuminance(const QColor& colour) {
    const auto channel = [](double value) {
        // The sRGB curve is a straight line near black and a power above it.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrastOn(const QColor& text, const QColor& background) {
    // The text is laid over its ground before it is measured, since a translucent ink has no
    // luminance of its own.
    const double one = relativeLuminance(over(text, background));
    const double other = relativeLuminance(background);
    // The lighter of the two goes on top, so dark text on light and light text on dark are
    // measured alike. The ratio runs from 1 for equal colours to 21 for white on black: 1.05 /
    // 0.05.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

}  // namespace

TEST(Palette, TheThreeTextLevelsReadAsThreeStepsInBothSchemes) {
    // Contrast on the window's background: primary, secondary, muted.
    struct Case {
        const char* scheme;
        Palette palette;
        double primary, secondary, muted;
    };
    // The dark row can be followed by hand: the ground is black with luminance 0, and the primary
    // 0xF2F2F4 has about 0.889, so its contrast is 0.939 / 0.05, or 18.8.
    const Case cases[] = {
        {"dark", Palette::dark(), 18.8, 8.1, 5.0},
        {"light", Palette::light(), 13.2, 8.5, 5.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        const double primary = contrastOn(c.palette.primary, c.palette.background);
        const double secondary = contrastOn(c.palette.secondary, c.palette.background);
        const double muted = contrastOn(c.palette.muted, c.palette.background);
        EXPECT_NEAR(primary, c.primary, 0.1);
        EXPECT_NEAR(secondary, c.secondary, 0.1);
        EXPECT_NEAR(muted, c.muted, 0.1);
        // 4.5 is the least contrast WCAG asks of body text at level AA. The steps between levels
        // are ratios of contrasts: in the dark scheme 8.1 / 5.0 is 1.6 and 18.8 / 8.1 is 2.3. The
        // tightest is the light scheme's primary over secondary, 13.2 / 8.5 or 1.55, so a small
        // change to either colour can break the last check.
        EXPECT_GE(muted, 4.5) << "muted text stays readable";
        EXPECT_GE(secondary / muted, 1.5) << "secondary stands clearly above muted";
        EXPECT_GE(primary / secondary, 1.5) << "primary stands clearly above secondary";
    }
}
TEST(ThemeRoot, DarkSchemeGivesTheDarkPaletteEveryOtherTheLight) {
    using S = platform::DesktopAppearance::ColorScheme;
    EXPECT_EQ(ThemeRoot::palette(S::dark), Palette::dark());
    EXPECT_EQ(ThemeRoot::palette(S::light), Palette::light());
    // A desktop that states no preference gets the light palette, not the dark one a window
    // without the theme draws with.
    EXPECT_EQ(ThemeRoot::palette(S::noPreference), Palette::light());
}

TEST(WindowEnvironment, AWindowWithoutTheThemeDrawsDarkEvenUnderALightScheme) {
    QQuickWindow window;
    WindowEnvironment* environment = WindowEnvironment::of(&window);
    EXPECT_EQ(WindowEnvironment::of(&window), environment) << "one environment per window";
    // The scheme is kept although it does not show yet: once `helvaneTheme` is called below, the
    // palette turns light without the scheme being set again.
    environment->setColorScheme(platform::DesktopAppearance::ColorScheme::light);
    EXPECT_EQ(environment->palette(), Palette::dark());

    // The spy starts after the first scheme was set, so it counts from the theme on: dark to light
    // when the theme comes, light to dark with the new scheme. Setting dark a second time must add
    // nothing, which leaves 2.
    QSignalSpy paletteChanged(environment, &WindowEnvironment::paletteChanged);
    helvaneTheme(&window);
    EXPECT_EQ(environment->palette(), Palette::light());
    environment->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
    EXPECT_EQ(environment->palette(), Palette::dark());
    environment->setColorScheme(platform::DesktopAppearance::ColorScheme::dark);
    EXPECT_EQ(paletteChanged.count(), 2) << "only real changes notify";
}

TEST(WindowEnvironment, ViewsFollowTheEnvironmentOfTheWindowThatShowsThem) {
    QQuickWindow dark;
    QQuickWindow light;
    WindowEnvironment::of(&light)->setColorScheme(platform::DesktopAppearance::ColorScheme::light);
    helvaneTheme(&light);
    WindowEnvironment::of(&light)->setStaticRender(true);

    // The item starts with no window, where the attached object falls back to the dark palette and
    // to a render that is not static.
    QQuickItem item;
    // What `Environment` attaches to an item in QML (owned by the item).
    EnvironmentAttached* attached = Environment::qmlAttachedProperties(&item);
    EXPECT_EQ(attached->palette(), Palette::dark()) << "outside any window";
    EXPECT_FALSE(attached->isStaticRender());

    QSignalSpy paletteChanged(attached, &EnvironmentAttached::paletteChanged);
    QSignalSpy staticChanged(attached, &EnvironmentAttached::isStaticRenderChanged);
    // Entering the light window changes both the palette and the static flag, and moving on to the
    // dark one changes both back. That makes two signals on each spy.
    item.setParentItem(light.contentItem());
    EXPECT_EQ(attached->palette(), Palette::light());
    EXPECT_TRUE(attached->isStaticRender());
    item.setParentItem(dark.contentItem());
    EXPECT_EQ(attached->palette(), Palette::dark());
    EXPECT_EQ(paletteChanged.count(), 2);
    EXPECT_EQ(staticChanged.count(), 2);

    // The clock is set on the window the item is in now, and the attached object, made before the
    // item had a window, reads it from there.
    WindowEnvironment::of(&dark)->setMotionClock(0.9);
    EXPECT_TRUE(attached->hasMotionClock());
    EXPECT_DOUBLE_EQ(attached->motionClock(), 0.9);
    item.setParentItem(nullptr);
}

TEST(PaletteScope, ViewsOnADarkGroundReadTheDarkPaletteInALightWindow) {
    using S = platform::DesktopAppearance::ColorScheme;
    QQuickWindow window;
    WindowEnvironment::of(&window)->setColorScheme(S::light);
    helvaneTheme(&window);

    // A scope is dark from the start; nothing here turns it on. These items live on the stack and
    // have QObject parents, so each must be declared after its parent: locals are destroyed in
    // reverse order, and a parent that went first would delete a child that is not on the heap.
    PaletteScope scope(window.contentItem());
    PaletteScope inner(&scope);
    // Turning a scope off does not make its ground light. It only stops the scope from deciding,
    // and the next one above it is asked.
    inner.setDark(false);
    QQuickItem deep(&inner);
    QQuickItem beside(window.contentItem());
    EnvironmentAttached* deepInk = Environment::qmlAttachedProperties(&deep);
    EnvironmentAttached* besideInk = Environment::qmlAttachedProperties(&beside);
    EnvironmentAttached* scopeInk = Environment::qmlAttachedProperties(&scope);
    EXPECT_EQ(deepInk->palette(), Palette::dark()) << "a scope that is not dark leaves the dark one above it";
    EXPECT_EQ(scopeInk->palette(), Palette::dark()) << "the scope reads its own palette";
    EXPECT_EQ(besideInk->palette(), Palette::light());

    QSignalSpy deepChanged(deepInk, &EnvironmentAttached::paletteChanged);
    // The scheme goes to dark and back to light, so the palettes end where they began. Only the
    // signal count can show whether something reached `deep` in between.
    WindowEnvironment::of(&window)->setColorScheme(S::dark);
    WindowEnvironment::of(&window)->setColorScheme(S::light);
    EXPECT_EQ(deepChanged.count(), 0) << "the window's scheme does not reach a dark ground";

    // With both scopes off, nothing stands between `deep` and the window, so the window's light
    // palette comes through.
    scope.setDark(false);
    EXPECT_EQ(deepInk->palette(), Palette::light());
    EXPECT_EQ(deepChanged.count(), 1);
    // The inner scope is enough by itself, though the outer one is still off.
    inner.setDark(true);
    EXPECT_EQ(deepInk->palette(), Palette::dark());
    EXPECT_EQ(deepChanged.count(), 2);

    // Moved out of every scope, and into one.
    deep.setParentItem(window.contentItem());
    // `setParentItem` changes the visual parent only and leaves the QObject parent as it was, so
    // the palette is found by way of the visual tree.
    EXPECT_EQ(deepInk->palette(), Palette::light());
    beside.setParentItem(&inner);
    EXPECT_EQ(besideInk->palette(), Palette::dark());
    // The three changes of `deep` are light when the outer scope went off, dark when the inner one
    // came on, and light on leaving both. Moving `beside` adds none.
    EXPECT_EQ(deepChanged.count(), 3);
    deep.setParentItem(nullptr);
    beside.setParentItem(nullptr);
}

TEST(Fonts, TheBundledFamilyAtFixedPixelSizes) {
    // The second call is part of the streamed message, which gtest evaluates only when the check
    // has failed.
    ASSERT_TRUE(Fonts::loadBundledFamily().ok()) << qPrintable(Fonts::loadBundledFamily().error().message);
    EXPECT_TRUE(QFontDatabase::families().contains("Inter"));
    struct Row {
        QFont font;
        int pixels;
        QFont::Weight weight;
    };
    const Row rows[] = {
        {Fonts::title(), 28, QFont::DemiBold}, {Fonts::titleSmall(), 24, QFont::DemiBold},
        {Fonts::body(), 15, QFont::Normal},    {Fonts::bodyEmphasis(), 15, QFont::Medium},
        {Fonts::meta(), 12, QFont::Normal},    {Fonts::section(), 13, QFont::DemiBold},
        {Fonts::metric(), 25, QFont::Medium},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.font.family(), "Inter");
        EXPECT_EQ(row.font.pixelSize(), row.pixels);
        EXPECT_EQ(row.font.weight(), row.weight);
        // `QFont::family` returns the name that was asked for, installed or not. `QFontInfo` tells
        // which family was matched, so only this check would notice a fallback.
        EXPECT_EQ(QFontInfo(row.font).family(), "Inter") << "the family really resolves";
    }
    EXPECT_EQ(Fonts::meta(), Fonts::meta());
    EXPECT_EQ(Fonts::mono().pixelSize(), 12);
    EXPECT_EQ(Fonts::mono().weight(), QFont::Normal);
    EXPECT_EQ(Fonts::mono().family(), "DejaVu Sans Mono");
    const QFontInfo mono(Fonts::mono());
    EXPECT_EQ(mono.family(), "DejaVu Sans Mono") << "the bundled face, not the desktop's fixed font";
    EXPECT_TRUE(mono.fixedPitch());
    EXPECT_EQ(mono.pixelSize(), 12);
}

TEST(Fonts, TheTabularFaceKeepsEveryDigitOneWidth) {
    ASSERT_TRUE(Fonts::loadBundledFamily().ok()) << qPrintable(Fonts::loadBundledFamily().error().message);
    ASSERT_TRUE(QFontDatabase::families().contains(Fonts::tabularFamily()));
    // Measures the advance of the ten digits in one family and weight at 13 pixels. They are
    // measured in order, so an index into the result is the digit itself: `at(1)` is the width of
    // a one.
    const auto widths = [](const QString& family, QFont::Weight weight) {
        QFont font(family);
        font.setPixelSize(13);
        font.setWeight(weight);
        const QFontMetricsF metrics(font);
        QList<double> found;
        for (const QChar digit : QStringLiteral("0123456789")) {
            found.append(metrics.horizontalAdvance(digit));
        }
        return found;
    };
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        QFont face(Fonts::tabularFamily());
        face.setWeight(weight);
        // The family is looked up again at each weight, because a weight could be matched to
        // another family than its neighbours.
        EXPECT_EQ(QFontInfo(face).family(), Fonts::tabularFamily()) << weight;
        const QList<double> tabular = widths(Fonts::tabularFamily(), weight);
        // Within the rounding of a glyph's design units: a thirtieth of a pixel.
        EXPECT_LT(*std::max_element(tabular.begin(), tabular.end()) - *std::min_element(tabular.begin(), tabular.end()),
                  0.05)
            << "weight " << weight;
        // Inter's own digits differ by far more (a one is much narrower than
        // a zero), so the face is really another one.
        const QList<double> proportional = widths(Fonts::family(), weight);
        EXPECT_GT(proportional.at(0) - proportional.at(1), 1) << "weight " << weight;
        // The letters are Inter's.
        QFont letters(Fonts::family());
        letters.setWeight(weight);
        // Both fonts need the same pixel size and weight before their widths can be compared
        // exactly. The sample holds letters and a space but no digit, as digits are where the two
        // faces differ.
        face.setPixelSize(13);
        letters.setPixelSize(13);
        EXPECT_DOUBLE_EQ(QFontMetricsF(face).horizontalAdvance(QStringLiteral("Keep going")),
                         QFontMetricsF(letters).horizontalAdvance(QStringLiteral("Keep going")));
    }
}
