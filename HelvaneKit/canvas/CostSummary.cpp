/*
 * Folds the ledger into a summary in one pass. The month's bounds are worked out first, and
 * without them an almost empty summary is returned. Each entry must then match the project and
 * fall inside the month; token entries go to their own sum, and the others feed the currency
 * totals, the merged lines and the week sums. The main currency, week rows, line order and label
 * come last, because they need the finished sums. The ICU calendar is shared and mutable, so each
 * use sets its time again or relies on the stored start.
 */
#include "HelvaneKit/canvas/CostSummary.h"

#include "HelvaneKit/canvas/CanvasEquality.h"
#include "HelvaneKit/canvas/CanvasReading.h"
#include "HelvaneKit/canvas/JsonLines.h"
#include "HelvaneKit/contracts/WireValue.h"
#include "HelvaneKit/text/DayCalendar.h"
#include "HelvaneKit/text/InternetDate.h"

#include <QHash>

#include <unicode/calendar.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Stands in when ICU gives no month length; 30 days still make five week rows.
constexpr qint64 daysWhenUnknown = 30;
// Compared exactly, case included. Entries in this currency never reach the totals, lines or
// weeks.
constexpr QStringView tokenCurrency = u"tokens";

// The month that holds a moment, in one calendar and time zone.
struct Month {
    // The const methods still move this calendar's time, so its current moment means nothing
    // between calls.
    std::unique_ptr<icu::Calendar> calendar;
    icu::Locale locale;
    // Milliseconds since the epoch; start belongs to the month and end does not.
    UDate start = 0;
    UDate end = 0;
    qint64 days = daysWhenUnknown;

    // 1 for the first day of the month; 0 when the calendar cannot say.
    int32_t dayOf(UDate moment) const {
        // ICU calls do nothing once status holds a failure, so the one check at the end covers
        // both calls.
        UErrorCode status = U_ZERO_ERROR;
        calendar->setTime(moment, status);
        const int32_t day = calendar->get(UCAL_DATE, status);
        return U_SUCCESS(status) ? day : 0;
    }

    QString label() const {
        UErrorCode status = U_ZERO_ERROR;
        icu::SimpleDateFormat format(icu::UnicodeString(u"LLLL yyyy"), locale, status);
        if (U_FAILURE(status)) {
            return {};
        }
        // Brings in the month's time zone. Midnight on 1 March in Tokyo is still February in UTC,
        // so formatting in another zone could name the wrong month.
        format.setCalendar(*calendar);
        icu::UnicodeString text;
        format.format(start, text);
        // The buffer need not end in a NUL, so the length is passed along; QString copies the
        // text.
        return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
    }
};

std::optional<Month> monthOf(const QDateTime& now, const CostSummary::Calendar& setting) {
    if (!now.isValid()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(setting.locale.constData());
    // This keyword makes createInstance choose the calendar system below, whatever the locale's
    // usual one is.
    locale.setKeywordValue("calendar", setting.system.constData(), status);
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(setting.timeZone.toStdString())));
    // For an id it does not know, ICU returns its "unknown" zone rather than null, so both are
    // tested.
    if (U_FAILURE(status) || locale.isBogus() || zone == nullptr || *zone == icu::TimeZone::getUnknown()) {
        return std::nullopt;
    }
    Month month;
    month.locale = locale;
    // createInstance takes ownership of the zone, hence release().
    month.calendar.reset(icu::Calendar::createInstance(zone.release(), locale, status));
    // ICU falls back to the Gregorian calendar for a type it does not know.
    if (U_FAILURE(status) || month.calendar == nullptr || setting.system != month.calendar->getType()) {
        return std::nullopt;
    }
    icu::Calendar& calendar = *month.calendar;
    calendar.setTime(UDate(now.toMSecsSinceEpoch()), status);
    // Goes back to local midnight on the first day: 17 March 14:30 becomes 1 March 00:00 in the
    // calendar's zone.
    calendar.set(UCAL_DATE, 1);
    calendar.set(UCAL_HOUR_OF_DAY, 0);
    calendar.set(UCAL_MINUTE, 0);
    calendar.set(UCAL_SECOND, 0);
    calendar.set(UCAL_MILLISECOND, 0);
    month.start = calendar.getTime(status);
    if (const int32_t days = calendar.getActualMaximum(UCAL_DATE, status); U_SUCCESS(status) && days > 0) {
        month.days = days;
    }
    // Cleared so that a failed length lookup costs only the exact length and not the whole month.
    status = U_ZERO_ERROR;
    calendar.setTime(month.start, status);
    // Adding a calendar month, not days times 24 hours, keeps the end at local midnight when the
    // clocks change.
    calendar.add(UCAL_MONTH, 1, status);
    month.end = calendar.getTime(status);
    if (U_FAILURE(status) || !(month.start < month.end)) {
        return std::nullopt;
    }
    return month;
}

bool ofProject(const WireValue& entry, const QString& project) {
    if (project.isEmpty()) {
        return true;
    }
    return CanvasReading::text(entry, u"project").compare(project, Qt::CaseInsensitive) == 0 ||
           CanvasReading::text(entry, u"project_id") == project;
}

// Larger amounts first; an amount that is not a number sorts last.
double sortKey(double amount) {
    // NaN compares false with everything, which would break the strict ordering std::stable_sort
    // requires.
    return std::isnan(amount) ? -std::numeric_limits<double>::infinity() : amount;
}

}  // namespace

CostSummary::Calendar CostSummary::Calendar::current() {
    const icu::Locale& locale = icu::Locale::getDefault();
    // The base name drops keywords, so the system is read from a calendar made with the full
    // locale: "tr_TR@calendar=buddhist" gives "tr_TR" and "buddhist".
    Calendar calendar{QByteArrayLiteral("gregorian"), QByteArrayLiteral("UTC"), QByteArray(locale.getBaseName())};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> own(icu::Calendar::createInstance(locale, status));
    if (U_SUCCESS(status) && own != nullptr) {
        calendar.system = own->getType();
    }
    calendar.timeZone = DayCalendar::current().timeZone;
    return calendar;
}

CostSummary CostSummary::month(QByteArrayView ledger, const QString& project, const QDateTime& now,
                               const Calendar& calendar) {
    CostSummary summary;
    summary.project = project;
    const std::optional<Month> month = monthOf(now, calendar);
    if (!month) {
        return summary;
    }
    // Weeks are runs of seven days from the 1st, not weekdays: 28 days give 27 / 7 + 1 = 4 rows,
    // 31 days give 5.
    const qint64 weekCount = (month->days - 1) / 7 + 1;
    QHash<QString, std::vector<double>> weekSums;
    // Maps a line's id to its index in summary.lines. The indexes hold only while lines are
    // appended, so sorting waits until the pass is over.
    QHash<QString, size_t> lineAt;

    JsonLines::forEachObject(ledger, [&](const WireValue& entry) {
        if (!ofProject(entry, project)) {
            return;
        }
        const std::optional<QDateTime> at = InternetDate::parse(CanvasReading::text(entry, u"at"));
        if (!at) {
            return;
        }
        const UDate moment = UDate(at->toMSecsSinceEpoch());
        if (moment < month->start || moment >= month->end) {
            return;
        }
        // An entry without a readable amount counts as 0 but still adds its line and its currency.
        const double amount = CanvasReading::floating(entry, u"amount").value_or(0);
        const QString currency = CanvasReading::text(entry, u"currency", QStringLiteral("USD"));
        if (currency == tokenCurrency) {
            summary.tokens += amount;
            return;
        }
        summary.totals[currency] += amount;

        Line line{CanvasReading::text(entry, u"vendor"), CanvasReading::text(entry, u"source", QStringLiteral("other")),
                  amount, currency, QString()};
        const QString id = line.id();
        if (const auto known = lineAt.constFind(id); known != lineAt.constEnd()) {
            summary.lines[*known].amount += amount;
        } else {
            // A merged line keeps the note of its first entry; later notes are dropped.
            line.note = CanvasReading::text(entry, u"note");
            lineAt.insert(id, summary.lines.size());
            summary.lines.push_back(std::move(line));
        }

        // Day 7 gives 6 / 7 = 0, the first week; day 8 gives 7 / 7 = 1, the second.
        const qint64 week = (qint64(month->dayOf(moment)) - 1) / 7;
        if (week >= 0 && week < weekCount) {
            std::vector<double>& sums = weekSums[currency];
            // The first entry of a currency creates its zeroed weeks; later calls change nothing.
            sums.resize(size_t(weekCount));
            sums[size_t(week)] += amount;
        }
    });

    for (auto total = summary.totals.cbegin(); total != summary.totals.cend(); ++total) {
        // The first total is taken whatever its sign, so a lone negative total still names the
        // main currency. Equal totals are settled by keyLess.
        const bool larger = !summary.mainCurrency || total.value() > summary.totals.value(*summary.mainCurrency);
        const bool tiedEarlier = summary.mainCurrency && total.value() == summary.totals.value(*summary.mainCurrency) &&
                                 WireValue::keyLess(total.key(), *summary.mainCurrency);
        if (larger || tiedEarlier) {
            summary.mainCurrency = total.key();
        }
    }
    const std::vector<double> mainWeeks =
        summary.mainCurrency ? weekSums.value(*summary.mainCurrency) : std::vector<double>{};
    for (qint64 week = 0; week < weekCount; ++week) {
        const qint64 first = 7 * week + 1;
        // The last row is cut to the month's length: with 31 days the fifth is 29–31. Rows without
        // spending are kept at 0.
        const qint64 last = std::min(7 * week + 7, month->days);
        const double amount = size_t(week) < mainWeeks.size() ? mainWeeks[size_t(week)] : 0.0;
        summary.weeks.push_back({QStringLiteral("%1–%2").arg(first).arg(last), amount});
    }
    std::stable_sort(summary.lines.begin(), summary.lines.end(),
                     [](const Line& a, const Line& b) { return sortKey(a.amount) > sortKey(b.amount); });
    summary.monthLabel = month->label();
    return summary;
}

// Vendor "ab" with source "c" in USD gives "2:ab1:c:USD", while "a" with "bc" gives "1:a2:bc:USD".
// The currency comes last and so needs no length.
QString CostSummary::Line::id() const {
    // Lengths in front keep ids apart whatever the texts hold.
    return QString::number(vendor.size()) + u':' + vendor + QString::number(source.size()) + u':' + source + u':' +
           currency;
}

bool CostSummary::Line::operator==(const Line& other) const {
    return CanvasEquality::fields(fields(), other.fields());
}

bool CostSummary::operator==(const CostSummary& other) const {
    return project == other.project && totals == other.totals && tokens == other.tokens &&
           CanvasEquality::same(lines, other.lines);
}
