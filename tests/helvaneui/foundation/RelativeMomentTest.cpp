#include "HelvaneUI/foundation/RelativeMoment.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A desktop that names no language (the C or POSIX locale) reads the
// program's English, with its plurals, as an English one does.
TEST(RelativeMoment, ALocaleThatNamesNoLanguageReadsEnglish) {
    const QDateTime now = QDateTime::fromString(u"2026-03-10T12:00:00Z"_s, Qt::ISODate);
    const struct {
        const char* locale;
        qint64 days;
        const char* text;
    } cases[] = {
        {"en_US", -1, "1 day ago"}, {"C", -1, "1 day ago"}, {"POSIX", -1, "1 day ago"}, {"", -1, "1 day ago"},
        {"C", -3, "3 days ago"},    {"C", 2, "in 2 days"},  {"de_DE", -1, "vor 1 Tag"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(relativeMoment(now.addDays(c.days), now, QString::fromLatin1(c.locale), RelativeUnits::wide,
                                 RelativePresentation::numeric),
                  QString::fromUtf8(c.text))
            << c.locale << " " << c.days;
    }
}
