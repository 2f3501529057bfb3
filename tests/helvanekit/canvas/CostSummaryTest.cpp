/*
 * Checks the monthly summary built from a cost ledger that holds one JSON object per line.
 * CostSummary::month finds the calendar month around a given moment, in the calendar's own time
 * zone, and keeps the usable entries for the chosen project. From these it builds totals per
 * currency, merged lines, a token count and weekly amounts in the main currency. Unusable entries
 * are skipped, and a calendar that yields no month leaves the summary empty. All but one check
 * pass a fixed calendar, so they do not depend on the machine's settings.
 */
#include "HelvaneKit/canvas/CostSummary.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The two zones lie on opposite sides of UTC, so a month starts after midnight UTC in one and on
// the previous UTC day in the other.
const CostSummary::Calendar newYork{"gregorian", "America/New_York", "en_US"};
const CostSummary::Calendar tokyo{"gregorian", "Asia/Tokyo", "en_US"};

// The text needs its Z: without a zone Qt would read it as local time, and the results would vary
// by machine.
QDateTime utc(const char* text) {
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The extra fields go in after the amount, so they must begin with a comma. No currency is written
// by default, and such entries are totalled as USD. QByteArray::number keeps six significant
// digits, enough for the small whole amounts used here.
QByteArray entry(const QByteArray& at, double amount, const QByteArray& more = {}) {
    return R"({"at":")" + at + R"(","amount":)" + QByteArray::number(amount) + more + "}";
}

QStringList labels(const CostSummary& summary) {
    QStringList result;
    for (const CostSummary::Week& week : summary.weeks) {
        result.append(week.label);
    }
    return result;
}

// The amounts are sums of small whole numbers, which a double holds exactly, so the tests can
// compare without a tolerance.
std::vector<double> amounts(const CostSummary& summary) {
    std::vector<double> result;
    for (const CostSummary::Week& week : summary.weeks) {
        result.push_back(week.amount);
    }
    return result;
}

TEST(CostSummaryMonth, AnEmptyLedgerHasEveryWeekAtZero) {
    const CostSummary summary = CostSummary::month("", "", utc("2026-03-15T12:00:00Z"), newYork);
    EXPECT_TRUE(summary.totals.isEmpty());
    EXPECT_EQ(summary.tokens, 0);
    EXPECT_TRUE(summary.lines.empty());
    EXPECT_FALSE(summary.mainCurrency.has_value());
    EXPECT_EQ(summary.monthLabel, "March 2026");
    // Weeks count from the first of the month, not from a weekday, and the fifth takes what is
    // left. They are listed even when nothing was spent.
    EXPECT_EQ(labels(summary), (QStringList{"1–7", "8–14", "15–21", "22–28", "29–31"}));
    EXPECT_EQ(amounts(summary), (std::vector<double>{0, 0, 0, 0, 0}));
}

// March 2026 in New York starts in standard time (UTC−5) and ends in
// daylight time (UTC−4).
TEST(CostSummaryMonth, MonthEdgesFollowTheCalendarsTimeZone) {
    // Each amount is a power of two, so a total shows exactly which entries were counted.
    const QByteArray ledger = entry("2026-03-01T04:59:59Z", 1) + "\n" +  // February 28, 23:59:59 local
                              entry("2026-03-01T05:00:00Z", 2) + "\n" +  // the first moment of March
                              entry("2026-03-08T04:30:00Z", 4) + "\n" +  // March 7, 23:30 local: week 1–7
                              entry("2026-03-31T23:00:00-04:00", 8) + "\n" + entry("2026-04-01T03:59:59.999Z", 16) +
                              "\n" +                              // the last moment of March
                              entry("2026-04-01T04:00:00Z", 32);  // April
    const CostSummary march = CostSummary::month(ledger, "", utc("2026-03-20T12:00:00Z"), newYork);
    // The sum is 30, so the entries on either side of the month, 1 and 32, are left out. The entry
    // written with -04:00 is already April 1 in UTC but still March 31 locally.
    EXPECT_EQ(march.totals.value("USD"), 2 + 4 + 8 + 16);
    // The first week holds 2 + 4 and the last 8 + 16. Going by the UTC date would have put the 4
    // into the second week.
    EXPECT_EQ(amounts(march), (std::vector<double>{6, 0, 0, 0, 24}));

    // November starts in daylight time.
    const QByteArray fall = entry("2026-11-01T03:59:59Z", 1) + "\n" + entry("2026-11-01T04:00:00Z", 2);
    // The month begins at 04:00 UTC, with the daylight offset. The offset that holds later in
    // November would start it at 05:00 and lose the 2.
    EXPECT_EQ(CostSummary::month(fall, "", utc("2026-11-10T00:00:00Z"), newYork).totals.value("USD"), 2);

    // Tokyo's February 2026 runs from January 31, 15:00 UTC: 28 days.
    const QByteArray tokyoLedger = entry("2026-01-31T14:59:59Z", 1) + "\n" + entry("2026-01-31T15:00:00Z", 2) + "\n" +
                                   entry("2026-02-28T14:59:59Z", 4) + "\n" + entry("2026-02-28T15:00:00Z", 8);
    const CostSummary february = CostSummary::month(tokyoLedger, "", utc("2026-02-01T00:00:00Z"), tokyo);
    EXPECT_EQ(february.monthLabel, "February 2026");
    // Only 2 and 4 count: both month edges fall at 15:00 UTC, and the entries one second before
    // the start and exactly at the end are outside.
    EXPECT_EQ(february.totals.value("USD"), 6);
    EXPECT_EQ(labels(february), (QStringList{"1–7", "8–14", "15–21", "22–28"}));
    EXPECT_EQ(amounts(february), (std::vector<double>{2, 0, 0, 4}));
}

TEST(CostSummaryMonth, LabelsFollowTheCalendarAndLocale) {
    const QDateTime now = utc("2026-03-15T12:00:00Z");
    EXPECT_EQ(CostSummary::month("", "", now, {"gregorian", "Europe/Istanbul", "tr_TR"}).monthLabel, "Mart 2026");
    EXPECT_EQ(CostSummary::month("", "", now, {"gregorian", "Europe/Istanbul", "en_US"}).monthLabel, "March 2026");
    // The Buddhist calendar runs 543 years ahead, so 2026 becomes 2569 while the month name still
    // follows the locale.
    EXPECT_EQ(CostSummary::month("", "", now, {"buddhist", "Asia/Bangkok", "en_US"}).monthLabel, "March 2569");
    // A leap February has a one-day fifth week.
    const CostSummary leap = CostSummary::month("", "", utc("2028-02-10T12:00:00Z"), tokyo);
    // The label keeps its range form even when both ends are the same day.
    EXPECT_EQ(labels(leap).last(), "29–29");

    // The user's own calendar gives a month too.
    EXPECT_FALSE(CostSummary::month("", "", now, CostSummary::Calendar::current()).monthLabel.isEmpty());
}

TEST(CostSummaryMonth, WithoutAMonthTheSummaryIsEmpty) {
    const QByteArray ledger = entry("2026-03-10T10:00:00Z", 5);
    // One calendar has an unknown time zone, the other an unknown identifier. Either way just the
    // project name is filled in, and the weeks are absent instead of zero as they are for an empty
    // ledger.
    for (const CostSummary::Calendar& calendar : {CostSummary::Calendar{"gregorian", "Mars/Olympus_Mons", "en_US"},
                                                  CostSummary::Calendar{"no-such-calendar", "UTC", "en_US"}}) {
        const CostSummary summary = CostSummary::month(ledger, "p", utc("2026-03-15T12:00:00Z"), calendar);
        EXPECT_EQ(summary.project, "p");
        EXPECT_TRUE(summary.monthLabel.isEmpty());
        EXPECT_TRUE(summary.weeks.empty());
        EXPECT_TRUE(summary.totals.isEmpty());
    }
    // An invalid moment belongs to no month, so the entry is not counted either.
    EXPECT_TRUE(CostSummary::month(ledger, "", QDateTime(), newYork).totals.isEmpty());
}

TEST(CostSummaryMonth, MainCurrencyAndWeeks) {
    const QByteArray ledger = entry("2026-03-02T12:00:00Z", 10, R"(,"currency":"EUR")") + "\n" +
                              entry("2026-03-16T12:00:00Z", 5, R"(,"currency":"USD")");
    const CostSummary summary = CostSummary::month(ledger, "", utc("2026-03-15T12:00:00Z"), newYork);
    EXPECT_EQ(summary.mainCurrency, QString("EUR"));
    // Weeks add up the main currency alone. The 5 USD on March 16 fall in the third week, which
    // still shows 0, and nothing is converted.
    EXPECT_EQ(amounts(summary), (std::vector<double>{10, 0, 0, 0, 0}));

    // Equal largest totals: the currency first in byte order.
    const QByteArray tie = entry("2026-03-02T12:00:00Z", 5, R"(,"currency":"EUR")") + "\n" +
                           entry("2026-03-03T12:00:00Z", 5, R"(,"currency":"AUD")");
    // AUD wins although EUR comes first in the ledger, so the choice does not depend on entry
    // order.
    EXPECT_EQ(CostSummary::month(tie, "", utc("2026-03-15T12:00:00Z"), newYork).mainCurrency, QString("AUD"));

    // Tokens are no money.
    const QByteArray tokens = entry("2026-03-02T12:00:00Z", 1000, R"(,"currency":"tokens")") + "\n" +
                              entry("2026-03-20T12:00:00Z", 500, R"(,"currency":"tokens")");
    const CostSummary counted = CostSummary::month(tokens, "", utc("2026-03-15T12:00:00Z"), newYork);
    // Entries in "tokens" go to this separate counter, 1000 + 500, and stay out of totals, lines
    // and weeks.
    EXPECT_EQ(counted.tokens, 1500);
    EXPECT_TRUE(counted.totals.isEmpty());
    EXPECT_TRUE(counted.lines.empty());
    EXPECT_FALSE(counted.mainCurrency.has_value());
    EXPECT_EQ(amounts(counted), (std::vector<double>{0, 0, 0, 0, 0}));
}

TEST(CostSummaryMonth, ProjectFilterAndSkippedLines) {
    // Powers of two again identify the counted entries. The last line has a valid time, but its
    // amount is text, so it is skipped as well.
    const QByteArray ledger = entry("2026-03-02T12:00:00Z", 1, R"(,"project":"APOLLO")") + "\n" +
                              entry("2026-03-02T12:00:00Z", 2, R"(,"project_id":"APOLLO")") + "\n" +
                              entry("2026-03-02T12:00:00Z", 4, R"(,"project_id":"apollo")") + "\n" +
                              entry("2026-03-02T12:00:00Z", 8, R"(,"project":"gemini")") + "\n" +
                              entry("2026-03-02T12:00:00", 16, R"(,"project":"apollo")") + "\n" +  // no zone
                              R"({"amount":32,"project":"apollo"})" + "\n" +                       // no time
                              R"({"at":7,"amount":64,"project":"apollo"})" + "\n" + "not json\n[1,2]\n\n" +
                              R"({"at":"2026-03-03T00:00:00Z","project":"apollo","amount":"lots"})";
    const QDateTime now = utc("2026-03-15T12:00:00Z");
    const CostSummary apollo = CostSummary::month(ledger, "apollo", now, newYork);
    // The project name matches whatever its case, so "APOLLO" adds 1. A project_id must match
    // exactly: "apollo" adds 4 and "APOLLO" is left out.
    EXPECT_EQ(apollo.totals, (QMap<QString, double>{{"USD", 1 + 4}}));
    ASSERT_EQ(apollo.lines.size(), 1u);
    // Both entries lack a vendor and a source, so they merge into one line, whose source reads
    // "other".
    EXPECT_EQ(apollo.lines[0], (CostSummary::Line{"", "other", 5, "USD", ""}));
    // An empty filter takes in all projects, yet 16, 32 and 64 are still missing because those
    // entries have no usable time.
    EXPECT_EQ(CostSummary::month(ledger, "", now, newYork).totals.value("USD"), 1 + 2 + 4 + 8);
}

TEST(CostSummaryMonth, MergesLinesByVendorSourceAndCurrency) {
    const QByteArray ledger =
        entry("2026-03-02T12:00:00Z", 3, R"(,"vendor":"Hetzner","source":"servers","note":"first")") + "\n" +
        entry("2026-03-03T12:00:00Z", 4, R"(,"vendor":"Hetzner","source":"servers","note":"second")") + "\n" +
        entry("2026-03-03T12:00:00Z", 2, R"(,"vendor":"Hetzner","source":"servers","currency":"EUR")") + "\n" +
        entry("2026-03-04T12:00:00Z", 2, R"(,"vendor":"Fly","source":"apps")") + "\n" +
        entry("2026-03-05T12:00:00Z", 9, R"(,"vendor":"OpenAI","source":"api","note":7)");
    const CostSummary summary = CostSummary::month(ledger, "", utc("2026-03-15T12:00:00Z"), newYork);
    // Lines are sorted by amount, largest first, comparing plain numbers across currencies. The
    // two USD entries for "servers" merge into 3 + 4 = 7 and keep the first note, while the EUR
    // one stays separate. The numeric note on the last entry reads as empty without costing the
    // entry.
    const std::vector<CostSummary::Line> expected{
        {"OpenAI", "api", 9, "USD", ""},
        {"Hetzner", "servers", 7, "USD", "first"},
        {"Hetzner", "servers", 2, "EUR", ""},  // equal amounts keep the order first seen
        {"Fly", "apps", 2, "USD", ""},
    };
    EXPECT_EQ(summary.lines, expected);
    // These two differ in currency only, so the id has to include it.
    EXPECT_NE(summary.lines[1].id(), summary.lines[2].id());
    // Ids stay apart whatever the texts hold.
    EXPECT_NE((CostSummary::Line{"a:1", "b", 0, "c", ""}.id()), (CostSummary::Line{"a", "1:b", 0, "c", ""}.id()));

    CostSummary same = summary;
    same.monthLabel = "other";
    same.weeks.clear();
    // Equality leaves out the month label and the weeks, so two equal summaries may still show
    // different ones. The token count does take part.
    EXPECT_EQ(same, summary);
    same.tokens = 1;
    EXPECT_NE(same, summary);
}

}  // namespace
