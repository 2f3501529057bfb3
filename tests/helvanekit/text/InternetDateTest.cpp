#include "HelvaneKit/text/InternetDate.h"

#include <gtest/gtest.h>

namespace {

TEST(InternetDate, ReadsZonedDatesWithAndWithoutFraction) {
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(1769850307250, Qt::UTC);
    EXPECT_EQ(InternetDate::parse(u"2026-01-31T09:05:07.250Z"), instant);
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

}  // namespace
