/*
 * Checks that parse() turns a date and time with a zone into an instant and refuses texts that are
 * not exactly that. The tests go from accepted forms to refused ones, then to stray characters at
 * either end, and last to digits finer than a millisecond. By default those digits are cut off;
 * Fraction::nearestMillisecond rounds them instead.
 */
#include "HelvaneKit/text/InternetDate.h"

#include <gtest/gtest.h>

namespace {

TEST(InternetDate, ReadsZonedDatesWithAndWithoutFraction) {
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);
    EXPECT_EQ(InternetDate::parse(u"2026-01-31T09:05:07.250Z"), instant);
    // 10:05:07 at +01:00 is 09:05:07 UTC, and without a fraction it lies 250 ms before the
    // instant. In the next line ".25" means 250 ms, not 25.
    EXPECT_EQ(InternetDate::parse(u"2026-01-31T10:05:07+01:00"), instant.addMSecs(-250));
    EXPECT_EQ(InternetDate::parse(u"2026-01-31T04:05:07.25-05:00"), instant);
}

TEST(InternetDate, RefusesLocalTimesBareDatesAndForeignDigits) {
    for (const char16_t* bad :
         {u"2026-01-31T09:05:07", u"2026-01-31", u"2026-01-31T09:05Z", u"1769850307", u"2026-01-31T09:05:07+25:00",
          u"\u0662\u0660\u0662\u0666-01-31T09:05:07Z", u"2026-01-31t09:05:07Z", u""}) {
        EXPECT_FALSE(InternetDate::parse(bad)) << QString::fromUtf16(bad).toStdString();
    }
}

TEST(InternetDate, EndsWhereTheDateEnds) {
    const QString date = QStringLiteral("2026-01-31T09:05:07.250Z");
    // Shows that the date alone is read, so the refusals below come from the added text.
    ASSERT_TRUE(InternetDate::parse(date));
    for (const QString& tail : {QStringLiteral("\n"), QStringLiteral(" "), QString(QChar(0)), QStringLiteral("\r"),
                                QStringLiteral("\n\n"), QStringLiteral("x")}) {
        EXPECT_FALSE(InternetDate::parse(date + tail)) << tail.toUtf8().toHex().data();
        EXPECT_FALSE(InternetDate::parse(tail + date)) << tail.toUtf8().toHex().data();
        EXPECT_FALSE(InternetDate::parse(date + tail, InternetDate::Fraction::nearestMillisecond))
            << tail.toUtf8().toHex().data();
    }
}

TEST(InternetDate, DigitsPastTheMillisecondAreCutOrRounded) {
    const qint64 second = 1769850307000;  // 2026-01-31T09:05:07Z
    // All digits decide the rounding: going through four digits first would turn .123499999 into
    // .1235 and then 124 instead of 123. Rounding .9996 carries into the next second. In the 1969
    // rows .0005 stands for -999.5 ms, and cutting goes back in time to -1000, not towards zero to
    // -999; .0006 is -999.4 and rounds to -999.
    const struct {
        const char16_t* text;
        qint64 cut;
        qint64 nearest;
    } cases[] = {
        {u"2026-01-31T09:05:07.1236Z", second + 123, second + 124},
        {u"2026-01-31T09:05:07.1234Z", second + 123, second + 123},
        {u"2026-01-31T09:05:07.1235Z", second + 123, second + 124},
        {u"2026-01-31T09:05:07.123500001Z", second + 123, second + 124},
        {u"2026-01-31T09:05:07.123499999Z", second + 123, second + 123},
        {u"2026-01-31T09:05:07.9996Z", second + 999, second + 1000},
        {u"2026-01-31T09:05:07.123Z", second + 123, second + 123},
        {u"2026-01-31T10:05:07.1236+01:00", second + 123, second + 124},
        // Before 1970 a half goes away from zero, that is into the past.
        {u"1969-12-31T23:59:59.0005Z", -1000, -1000},
        {u"1969-12-31T23:59:59.0006Z", -1000, -999},
    };
    for (const auto& [text, cut, nearest] : cases) {
        const QString shown = QString::fromUtf16(text);
        EXPECT_EQ(InternetDate::parse(text)->toMSecsSinceEpoch(), cut) << shown.toStdString();
        EXPECT_EQ(InternetDate::parse(text, InternetDate::Fraction::nearestMillisecond)->toMSecsSinceEpoch(), nearest)
            << shown.toStdString();
    }
}

}  // namespace
