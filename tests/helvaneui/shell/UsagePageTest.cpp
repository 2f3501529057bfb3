// The Usage page: Claude's card then Codex's, each handed what the host's
// record holds under its raw value, a limit with no end told apart from no
// limit at all, other providers' entries ignored; and the page drawn
// offscreen dark and light, live and still, by the run's renderer.

#include "HelvaneUI/shell/UsagePage.h"
#include "OffscreenWindow.h"
#include "PageLooks.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Usage is followed from the host's record to the drawn cards. The first tests call cardsOf and
// cardValues directly, then a page is joined to a host to see which changes it announces, and last
// the view is drawn once for each look. The helper's dates are fixed and in UTC, so two allowances
// made with the same percentage compare equal in any time zone.
AIAllowance usageWeeklyAt(double percent) {
    return AIAllowance{u"Pro"_s,
                       {{u"weekly"_s, percent, QDateTime(QDate(2026, 12, 24), QTime(9, 0), Qt::UTC)}},
                       QDateTime(QDate(2026, 12, 20), QTime(18, 0), Qt::UTC)};
}

}  // namespace

TEST(UsagePage, CardsFollowTheFixedProvidersAndTheHostsEntries) {
    const QDateTime until(QDate(2026, 12, 21), QTime(6, 30), Qt::UTC);
    const struct Case {
        const char* name;
        QMap<QString, AIAllowance> allowance;
        // A key that is present with an empty value means a limit with no end, while a missing key
        // means no limit. Both must stay apart all the way to the card.
        QMap<QString, std::optional<QDateTime>> limits;
        // A plain nullopt in the last place stands for no limit. An explicit empty
        // std::optional<QDateTime> is a limit that is there but has no end, and a nullopt could
        // not say that, because it would empty the outer optional.
        QList<UsagePage::Card> expected;
    } cases[] = {
        {"nothing reported",
         {},
         {},
         {{ProviderKind::claude, std::nullopt, std::nullopt}, {ProviderKind::codex, std::nullopt, std::nullopt}}},
        {"a limit with no end differs from none",
         {},
         {{u"claude"_s, std::nullopt}},
         {{ProviderKind::claude, std::nullopt, std::optional<QDateTime>()},
          {ProviderKind::codex, std::nullopt, std::nullopt}}},
        {"other providers are ignored",
         {{u"gemini"_s, usageWeeklyAt(40)}},
         {{u"gemini"_s, until}, {u"Claude"_s, until}},
         {{ProviderKind::claude, std::nullopt, std::nullopt}, {ProviderKind::codex, std::nullopt, std::nullopt}}},
        {"codex alone keeps the order",
         {{u"codex"_s, usageWeeklyAt(82)}},
         {{u"codex"_s, until}},
         {{ProviderKind::claude, std::nullopt, std::nullopt},
          {ProviderKind::codex, usageWeeklyAt(82), std::optional<QDateTime>(until)}}},
    };
    // The third case also holds a key "Claude" with a capital letter. It must not reach the claude
    // card, as the raw value is matched exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellActions actions;
        actions.aiAllowance = c.allowance;
        actions.aiLimits = c.limits;
        EXPECT_EQ(UsagePage::cardsOf(actions), c.expected);
    }
}

// The three states of a limit become three shapes of the map: no key at all, a key with a null
// value, and a key with the date.
TEST(UsagePage, CardValuesSpeakTheAllowanceCardsForm) {
    const QDateTime until(QDate(2026, 12, 21), QTime(6, 30), Qt::UTC);
    const QVariantMap none = UsagePage::cardValues({ProviderKind::claude, std::nullopt, std::nullopt});
    EXPECT_EQ(none.value(u"provider"_s).toString(), u"claude"_s);
    EXPECT_TRUE(none.value(u"allowance"_s).isNull());
    EXPECT_FALSE(none.contains(u"limitedUntil"_s)) << "no limit reaches the card as undefined";

    const QVariantMap endless =
        UsagePage::cardValues({ProviderKind::codex, usageWeeklyAt(82), std::optional<QDateTime>()});
    // The key is checked first, because value() on a missing key also gives a variant that is
    // null, and the next check could not tell the two apart.
    ASSERT_TRUE(endless.contains(u"limitedUntil"_s));
    EXPECT_TRUE(endless.value(u"limitedUntil"_s).isNull());
    const QVariantMap allowance = endless.value(u"allowance"_s).toMap();
    EXPECT_EQ(allowance.value(u"plan"_s).toString(), u"Pro"_s);
    const QVariantList windows = allowance.value(u"windows"_s).toList();
    // Stops the test here when the list is empty, since at(0) below needs an entry.
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.at(0).toMap().value(u"name"_s).toString(), u"weekly"_s);
    EXPECT_EQ(windows.at(0).toMap().value(u"usedPercent"_s).toDouble(), 82);

    const QVariantMap dated =
        UsagePage::cardValues({ProviderKind::codex, std::nullopt, std::optional<QDateTime>(until)});
    EXPECT_EQ(dated.value(u"limitedUntil"_s).toDateTime(), until);
}

TEST(UsagePage, FollowsTheHostsUsageOnly) {
    ShellHost host;
    UsagePage page;
    page.setHost(&host);
    // The spy starts after setHost, so whatever joining the host announces is not counted.
    QSignalSpy changed(&page, &UsagePage::cardsChanged);
    ShellActions actions;
    actions.ticker = {u"unrelated"_s};
    host.setActions(actions);
    EXPECT_EQ(changed.count(), 0);
    // The ticker stays in the record, so the allowance is the one thing that differs from the
    // record before, and it must give exactly one signal.
    actions.aiAllowance.insert(u"claude"_s, usageWeeklyAt(12));
    host.setActions(actions);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(page.cards().at(0).toMap().value(u"allowance"_s).isNull());
    // The entry for claude fills card 0 and leaves card 1, codex, without an allowance.
    EXPECT_TRUE(page.cards().at(1).toMap().value(u"allowance"_s).isNull());
}

namespace {

class UsageLooks : public ::testing::TestWithParam<PageLook> {};

}  // namespace

TEST_P(UsageLooks, TwoCardsUnderTheHeader) {
    ShellHost host;
    ShellActions actions;
    // One picture covers two opposite cards: claude has an allowance and no limit, codex has a
    // limit with no end and no allowance.
    actions.aiAllowance.insert(u"claude"_s, usageWeeklyAt(35));
    actions.aiLimits.insert(u"codex"_s, std::nullopt);
    host.setActions(actions);
    // The host is declared before the window and so outlives it, which matters because the QML
    // context holds a bare pointer to it. The callback supplies the name shellHost that the
    // binding in the source text reads.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "UsageView { objectName: \"page\"; x: 12; y: 12; width: 616; model.host: shellHost }",
                          640, 260, {true, GetParam().scheme, GetParam().isStatic, false},
                          [&](QQmlContext& context) { context.setContextProperty(u"shellHost"_s, &host); });
    testsupport::drainEvents();
    const QImage drawn = scene.grab();
    // Look and renderer are both part of the file name, so pictures from different looks or
    // renderers do not overwrite each other. A failed save fails the test.
    EXPECT_TRUE(drawn.save(
        testsupport::artefactPath(u"helvaneui-shell"_s, u"usage-%1-%2"_s.arg(QString::fromLatin1(GetParam().name),
                                                                             OffscreenWindow::rendererName()))));

    const QList<QQuickItem*> cards = drawnItemsNamed(scene.find("page"), u"usageCard"_s);
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards.at(0)->property("provider").toString(), u"claude"_s);
    EXPECT_EQ(cards.at(1)->property("provider").toString(), u"codex"_s);
    EXPECT_LT(cards.at(0)->x(), cards.at(1)->x());
    EXPECT_EQ(cards.at(0)->y(), cards.at(1)->y());
    // A QML null arrives as a valid variant that holds null, and undefined arrives as an invalid
    // one. This is the difference between endless and no limit as the card sees it.
    EXPECT_TRUE(cards.at(1)->property("limitedUntil").isNull());
    EXPECT_FALSE(cards.at(0)->property("limitedUntil").isValid()) << "no limit is undefined";
    const auto* heading = qobject_cast<QQuickItem*>(scene.find("usageHeading"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->property("text").toString(), u"Plan allowance"_s);
    // Both points are mapped to the scene first, since y() counts from an item's own parent and
    // the two need not share one. The top of the card must lie below the bottom edge of the
    // heading.
    EXPECT_GT(cards.at(0)->mapToScene({0, 0}).y(), heading->mapToScene({0, heading->height()}).y());
}

INSTANTIATE_TEST_SUITE_P(Usage, UsageLooks, pageLooks(), pageLookName);
