// The allowance card: its placeholders, plan line, window titles, figures,
// meter widths and tints, the limit badge, the reset phrases under real
// ICU in three locales across the March daylight-saving change, and the
// card drawn.

#include "OffscreenWindow.h"

#include "HelvaneUI/activity/AllowanceCardLook.h"
#include "HelvaneUI/activity/AllowanceTexts.h"
#include "support/Artefacts.h"
#include "support/HostZone.h"

#include <QLocale>
#include <QQuickItem>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Window = AIAllowance::Window;

// Sets the program's locale for as long as it lives.
class UserLocale {
public:
    explicit UserLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    // This sets the C locale, not the one that was in force before, so two of these must not be
    // nested: the end of the inner one would also end the outer one's locale.
    ~UserLocale() { QLocale::setDefault(QLocale::c()); }
    // Copying is ruled out because the first copy to be destroyed would reset the locale while the
    // other was still in use.
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;
};

// Takes wall-clock time in Berlin and hands it on in UTC: 22:00 on 28 March becomes 21:00 UTC,
// while 14:00 on 31 March, in summer time, becomes 12:00 UTC. The code under test therefore has to
// convert back to the host's zone itself to find the right day and hour.
QDateTime berlin(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// Fixes the provider to Claude and passes no limit, so tests that use it see no badge and only
// Claude's placeholder.
AllowanceCardLook lookOf(const AIAllowance& allowance, const QDateTime& now = QDateTime::currentDateTimeUtc()) {
    return AllowanceCardLook::of(ProviderKind::claude, allowance, std::nullopt, now);
}

}  // namespace

TEST(AllowanceCard, PlaceholdersNameTheProvider) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The first nullopt means no allowance has been reported, the second that no limit is known.
    const AllowanceCardLook claude = AllowanceCardLook::of(ProviderKind::claude, std::nullopt, std::nullopt, now);
    EXPECT_EQ(claude.providerName, u"Claude");
    EXPECT_EQ(claude.placeholder, u"Appears after Claude's next answer.");
    EXPECT_TRUE(claude.planLine.isEmpty());
    EXPECT_TRUE(claude.windows.isEmpty());
    EXPECT_TRUE(claude.reported.isEmpty());
    EXPECT_EQ(AllowanceCardLook::of(ProviderKind::codex, std::nullopt, std::nullopt, now).placeholder,
              u"Appears within 5 minutes when Codex is installed.");
    EXPECT_EQ(AllowanceCardLook::of(ProviderKind::custom, std::nullopt, std::nullopt, now).placeholder,
              u"Appears within 5 minutes when Custom agent is installed.");

    // A plan without windows: the plan line, but the placeholder and no
    // "Reported" line.
    const AllowanceCardLook max = lookOf({QStringLiteral("max"), {}, now});
    EXPECT_EQ(max.planLine, u"Max plan");
    EXPECT_EQ(max.placeholder, u"Appears after Claude's next answer.");
    EXPECT_TRUE(max.reported.isEmpty());
    // Each word is capitalised and the rest of it lowered, "PRO" to "Pro", while the tab and the
    // line break between words are kept as they are.
    EXPECT_EQ(lookOf({QStringLiteral("team\tPRO\nplus x"), {{QStringLiteral("weekly"), 1, {}}}, {}}).planLine,
              u"Team\tPro\nPlus X plan");
}

// Only the exact names "five_hour" and "weekly" have titles of their own. Anything else is
// capitalised word by word, which is why "Weekly" stays "Weekly" and does not become "This week".
// An underscore does not part words, so "FIVE_HOUR" gives "Five_hour", and an empty name gives an
// empty title.
TEST(AllowanceCard, WindowTitles) {
    const std::pair<const char*, const char*> cases[] = {
        {"five_hour", "5-hour session"}, {"weekly", "This week"},        {"Weekly", "Weekly"},
        {"FIVE_HOUR", "Five_hour"},      {"opus weekly", "Opus Weekly"}, {"", ""},
    };
    for (const auto& [name, title] : cases) {
        const Window window{QString::fromUtf8(name), 0, {}};
        EXPECT_EQ(window.title(), QString::fromUtf8(title)) << name;
    }
}

TEST(AllowanceCard, FiguresMetersAndTints) {
    const QColor green(74, 222, 128);
    const QColor amber(255, 179, 64);
    const QColor red(255, 105, 97);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // left holds just the figure that starts the left line, and fill is the width expected in a
    // meter 200 wide.
    struct Case {
        double used;
        const char* usedText;
        const char* left;
        double fill;
        QColor tint;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both figures are rounded separately, halves away from zero: 12.5 gives 13 used and 87.5
    // gives 88 left, 101 together. The tint goes by the unrounded value, so 69.99 reads "70% used"
    // but is still green, and 89.99 reads 90 but is amber. Text is not clamped, the meter is: 150
    // leaves "-50" yet fills 200, and 0 keeps a sliver of 4. NaN shows dashes in a full green
    // meter.
    const Case cases[] = {
        {12.5, "13% used", "88", 25, green},      {0, "0% used", "100", 4, green},
        {100, "100% used", "0", 200, red},        {150, "150% used", "-50", 200, red},
        {69.99, "70% used", "30", 139.98, green}, {70, "70% used", "30", 140, amber},
        {89.99, "90% used", "10", 179.98, amber}, {90, "90% used", "10", 180, red},
        {69.6, "70% used", "30", 139.2, green},   {-2.5, "-3% used", "103", 4, green},
        {nan, "—% used", "—", 200, green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        // The window needs a reset time here, or there would be no left line to compare.
        const AllowanceCardLook look = lookOf({{}, {{QStringLiteral("weekly"), c.used, now.addSecs(3600)}}, {}}, now);
        ASSERT_EQ(look.windows.size(), 1);
        EXPECT_EQ(look.windows[0].used, QString::fromUtf8(c.usedText));
        // Only the start is compared, since the rest of the phrase depends on the clock, the
        // host's zone and the locale.
        EXPECT_TRUE(look.windows[0].left.startsWith(QString::fromUtf8(c.left) + QStringLiteral("% left · resets ")))
            << qPrintable(look.windows[0].left);
        EXPECT_EQ(look.windows[0].tint, c.tint);
        EXPECT_NEAR(AllowanceCardLook::fillWidth(c.used, 200), c.fill, 1e-9);
        EXPECT_TRUE(look.placeholder.isEmpty());
    }
    // The infinities, which no percentage text could show, end at the same bounds as finite
    // values: the full 200 and the minimum of 4.
    EXPECT_EQ(AllowanceCardLook::fillWidth(std::numeric_limits<double>::infinity(), 200), 200);
    EXPECT_EQ(AllowanceCardLook::fillWidth(-std::numeric_limits<double>::infinity(), 200), 4);
    // A window that does not say when it resets has no left line.
    EXPECT_TRUE(lookOf({{}, {{QStringLiteral("weekly"), 5, {}}}, {}}).windows[0].left.isEmpty());
}

TEST(AllowanceCard, TheLimitBadgesThreeStates) {
    // The badge shows local time, so the zone is pinned along with the locale; otherwise the
    // expected 9:30 would depend on the machine.
    const testsupport::HostZone zone("Europe/Berlin");
    const UserLocale locale("en_US");
    const QDateTime now = berlin(2026, 6, 10, 18, 0);
    EXPECT_TRUE(AllowanceCardLook::of(ProviderKind::claude, std::nullopt, std::nullopt, now).badge.isEmpty());
    // The limit is an optional inside an optional. A bare nullopt empties the outer one: no limit,
    // no badge. An empty optional of QDateTime fills the outer one: a limit whose end is unknown.
    // Writing nullopt here would silently test the first state again.
    EXPECT_EQ(AllowanceCardLook::of(ProviderKind::claude, std::nullopt, std::optional<QDateTime>(), now).badge,
              u"At its limit");
    // Tomorrow morning: the time alone, no day.
    EXPECT_EQ(AllowanceCardLook::of(ProviderKind::claude, std::nullopt,
                                    std::optional<QDateTime>(berlin(2026, 6, 11, 9, 30)), now)
                  .badge,
              QString::fromUtf8("At limit · back 9:30\u202fAM"));
}

TEST(AllowanceCard, ResetPhrasesAndReportedUnderRealIcu) {
    const testsupport::HostZone zone("Europe/Berlin");
    // Saturday 28 March 2026, the eve of the change to summer time at 2:00
    // on Sunday 29 March.
    const QDateTime now = berlin(2026, 3, 28, 22, 0);
    // The four times stand for the four forms of the phrase: the same day gives the time alone,
    // the next day "tomorrow", a later day its weekday, and a past time its weekday too, with no
    // wording of its own.
    const QDateTime laterToday = berlin(2026, 3, 28, 23, 45);
    const QDateTime tomorrow = berlin(2026, 3, 29, 9, 5);
    const QDateTime inThreeDays = berlin(2026, 3, 31, 14, 0);
    const QDateTime past = berlin(2026, 3, 25, 8, 0);
    // Only the parts that come from the locale change from row to row. "resets", "tomorrow" and
    // "Reported" stay English even in the German row, next to "Di., 14:00" and "vor 5 Minuten".
    // The American times have a narrow no-break space, U+202F, before AM and PM, so an ordinary
    // space in the expectation would fail.
    struct Case {
        const char* locale;
        const char* today;
        const char* tomorrow;
        const char* inThreeDays;
        const char* past;
        const char* fiveMinutesAgo;
        const char* yesterday;
    };
    const Case cases[] = {
        {"en_US", "resets 11:45\u202fPM", "resets tomorrow 9:05\u202fAM", "resets Tue 2:00\u202fPM",
         "resets Wed 8:00\u202fAM", "Reported 5 minutes ago", "Reported yesterday"},
        {"en_GB", "resets 23:45", "resets tomorrow 09:05", "resets Tue 14:00", "resets Wed 08:00",
         "Reported 5 minutes ago", "Reported yesterday"},
        {"de_DE", "resets 23:45", "resets tomorrow 09:05", "resets Di., 14:00", "resets Mi., 08:00",
         "Reported vor 5 Minuten", "Reported gestern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Lives for one round of the loop, so each locale is taken down before the next one is
        // set.
        const UserLocale locale(c.locale);
        EXPECT_EQ(AllowanceCardLook::resetText(laterToday, now), QString::fromUtf8(c.today));
        EXPECT_EQ(AllowanceCardLook::resetText(tomorrow, now), QString::fromUtf8(c.tomorrow));
        EXPECT_EQ(AllowanceCardLook::resetText(inThreeDays, now), QString::fromUtf8(c.inThreeDays));
        EXPECT_EQ(AllowanceCardLook::resetText(past, now), QString::fromUtf8(c.past));
        // The window is there only because an allowance without windows shows no reported line;
        // its values do not matter.
        const auto reported = [&](const QDateTime& at) {
            return lookOf({{}, {{QStringLiteral("weekly"), 1, {}}}, at}, now).reported;
        };
        EXPECT_EQ(reported(now.addSecs(-300)), QString::fromUtf8(c.fiveMinutesAgo));
        EXPECT_EQ(reported(now.addDays(-1)), QString::fromUtf8(c.yesterday));
    }
    // The day after the change has 23 hours: 23:30 on Sunday is still
    // tomorrow from Saturday evening, 0:30 on Monday is not.
    const UserLocale locale("en_GB");
    // Because the clocks go forward in between, these two times are 24.5 and 25.5 hours after now.
    // Both exceed a full day, so "tomorrow" has to be decided by the local calendar date, not by
    // counting 24 hours.
    EXPECT_EQ(AllowanceCardLook::resetText(berlin(2026, 3, 29, 23, 30), now), u"resets tomorrow 23:30");
    EXPECT_EQ(AllowanceCardLook::resetText(berlin(2026, 3, 30, 0, 30), now), u"resets Mon 00:30");
}

TEST(AllowanceCard, DrawsItsWindowsAndItsPlaceholder) {
    const UserLocale locale("en_US");
    // The times are taken from the clock when the scene loads, so the report is two minutes old
    // whenever the test runs. A limitedUntil of null means a limit with no known end, which the
    // badge check below relies on. The second window leaves out resetsAt on purpose.
    const QByteArray cards = R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            width: 300
            spacing: 8
            AllowanceCard {
                objectName: "filled"
                width: 300
                provider: "claude"
                limitedUntil: null
                allowance: ({ plan: "max", reportedAt: new Date(Date.now() - 120000), windows: [
                    { name: "five_hour", usedPercent: 12.5, resetsAt: new Date(Date.now() + 3600000) },
                    { name: "weekly", usedPercent: 92 } ] })
            }
            AllowanceCard { objectName: "empty"; width: 160; provider: "gemini" }
        }
    )";
    for (const auto scheme :
         {platform::DesktopAppearance::ColorScheme::dark, platform::DesktopAppearance::ColorScheme::light}) {
        // A new scene is built for each scheme, so both pictures start from the same state.
        OffscreenWindow scene(cards, 320, 300, {true, scheme, false, false});
        const QImage image = scene.grab();
        const QString renderer = OffscreenWindow::rendererName();
        EXPECT_TRUE(image.save(testsupport::artefactPath(
            QStringLiteral("helvaneui-activity"),
            QStringLiteral("allowance-%1-%2")
                .arg(scheme == platform::DesktopAppearance::ColorScheme::dark ? QStringLiteral("dark")
                                                                              : QStringLiteral("light"),
                     renderer))));
        auto* filled = qobject_cast<QQuickItem*>(scene.find("filled"));
        ASSERT_TRUE(filled);
        const QList<QQuickItem*> fills = drawnItemsNamed(filled, QStringLiteral("allowanceFill"));
        const QList<QQuickItem*> meters = drawnItemsNamed(filled, QStringLiteral("allowanceMeter"));
        // The sizes are asserted because the lines below index both lists; entry 0 is the session
        // window and entry 1 the weekly one, as in the allowance.
        ASSERT_EQ(fills.size(), 2);
        ASSERT_EQ(meters.size(), 2);
        // 276 is the card's width of 300 less 24.
        EXPECT_NEAR(meters[0]->width(), 276, 0.5);
        // 12.5 percent of 276 is 34.5 and 92 percent is 253.92. Both lie well above the minimum
        // width of 4, so the plain proportion holds.
        EXPECT_NEAR(fills[0]->width(), 0.125 * meters[0]->width(), 1e-6);
        EXPECT_NEAR(fills[1]->width(), 0.92 * meters[1]->width(), 1e-6);
        auto* badge = filled->findChild<QQuickItem*>(QStringLiteral("allowanceBadge"));
        EXPECT_EQ(badge->property("text").toString(), u"At its limit");
        auto* reported = filled->findChild<QQuickItem*>(QStringLiteral("allowanceReported"));
        EXPECT_EQ(reported->property("text").toString(), u"Reported 2 minutes ago");
        // The narrow card's placeholder wraps and the card grows to hold it.
        auto* empty = qobject_cast<QQuickItem*>(scene.find("empty"));
        auto* placeholder = empty->findChild<QQuickItem*>(QStringLiteral("allowancePlaceholder"));
        EXPECT_GT(placeholder->property("lineCount").toInt(), 1);
        // The card must be at least 48 taller than the wrapped text, so a card that kept the
        // height of a single line would fail.
        EXPECT_GE(empty->height(), placeholder->height() + 24 + 24);
    }
}
