// The date line under the phone home's title in four locales: it holds
// that locale's full weekday and month names as ICU names them and the day
// of the month, in the order of the locale.

#include "HelvaneUI/phone/PhoneDateLine.h"

#include <unicode/dtfmtsym.h>

#include <gtest/gtest.h>

namespace phonedate {

namespace {

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// ICU's wide, formatting names of the locale: weekdays from Sunday at 1,
// months from January at 0.
struct Names {
    explicit Names(const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::DateFormatSymbols symbols(icu::Locale(locale), status);
        EXPECT_TRUE(U_SUCCESS(status));
        int32_t count = 0;
        const icu::UnicodeString* days =
            symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
        for (int32_t at = 0; at < count; ++at) {
            weekdays << fromIcu(days[at]);
        }
        const icu::UnicodeString* names =
            symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
        for (int32_t at = 0; at < count; ++at) {
            months << fromIcu(names[at]);
        }
    }
    QStringList weekdays;
    QStringList months;
};

}  // namespace

TEST(PhoneDateLine, TheFullWeekdayDayAndMonthInTheLocalesOrder) {
    // A Sunday, the 20th of December.
    const QDate date(2026, 12, 20);
    enum Part {
        weekday,
        day,
        month
    };
    struct Case {
        const char* locale;
        std::vector<Part> order;
    };
    const std::vector<Case> cases{
        {"en_US", {weekday, month, day}},
        {"de_DE", {weekday, day, month}},
        {"tr_TR", {day, month, weekday}},
        {"ja_JP", {month, day, weekday}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.locale);
        const Names names(one.locale);
        ASSERT_EQ(names.weekdays.size(), 8);
        ASSERT_EQ(names.months.size(), 12);
        const QString line = phonedateline::of(date, QLocale(QString::fromLatin1(one.locale)));
        const qsizetype weekdayAt = line.indexOf(names.weekdays.at(1));
        const qsizetype monthAt = line.indexOf(names.months.at(11));
        const qsizetype dayAt = line.indexOf(QStringLiteral("20"));
        EXPECT_GE(weekdayAt, 0) << line.toStdString();
        EXPECT_GE(monthAt, 0) << line.toStdString();
        EXPECT_GE(dayAt, 0) << line.toStdString();
        std::map<qsizetype, Part> placed{{weekdayAt, weekday}, {dayAt, day}, {monthAt, month}};
        std::vector<Part> order;
        for (const auto& [at, part] : placed) {
            order.push_back(part);
        }
        EXPECT_EQ(order, one.order) << line.toStdString();
    }
}

}  // namespace phonedate
