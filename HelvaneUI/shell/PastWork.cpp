/*
 * Turns counts of earlier AI work into one display line and hashes the same record. Conversations,
 * helper jobs and days are gathered as separate pieces and joined last, so a piece left out leaves
 * no stray separator. The overload without arguments reads the current locale and time zone at
 * each call and hands them to the other one.
 */
#include "HelvaneUI/shell/PastWork.h"

#include "HelvaneKit/text/DayCalendar.h"
#include "HelvaneUI/foundation/SkeletonTime.h"

#include <QHashFunctions>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The calendar the locale counts its days in ("gregorian", "japanese", …).
QByteArray pastWorkCalendarOf(const QString& localeName, const QByteArray& timeZone) {
    const icu::Locale locale(localeName.toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the new zone, so nothing here frees it.
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone.constData())), locale, status));
    if (U_FAILURE(status) || calendar == nullptr) {
        return QByteArrayLiteral("gregorian");
    }
    return QByteArray(calendar->getType());
}

qint64 pastWorkDatePart(const QDateTime& moment) {
    return moment.isValid() ? moment.toMSecsSinceEpoch() : 0;
}

}  // namespace

QString PastWork::line() const {
    return line(QLocale().name(), QTimeZone::systemTimeZoneId());
}

QString PastWork::line(const QString& locale, const QByteArray& timeZone) const {
    QStringList parts;
    QStringList conversations;
    if (claude >= 1) {
        conversations.append(QString::number(claude) + u" Claude Code"_s);
    }
    if (codex >= 1) {
        conversations.append(QString::number(codex) + u" Codex"_s);
    }
    if (!conversations.isEmpty()) {
        // A negative count must not cancel the other: 2 and -1 give 2, hence "2 Claude Code
        // conversations". With 1 and 1 the sum is 2, so the shared noun is plural.
        const qint64 count = qMax<qint64>(claude, 0) + qMax<qint64>(codex, 0);
        parts.append(conversations.join(u" and "_s) + u" conversation"_s + (count == 1 ? u""_s : u"s"_s));
    }
    if (jobs > 0) {
        parts.append(QString::number(jobs) + u" helper job"_s + (jobs == 1 ? u""_s : u"s"_s));
    }
    if (from && to) {
        const QString first = skeletonTime(*from, locale, timeZone, u"dMMM");
        const DayCalendar calendar{timeZone, pastWorkCalendarOf(locale, timeZone)};
        parts.append(calendar.sameDay(*from, *to) ? first
                                                  : first + u" – "_s + skeletonTime(*to, locale, timeZone, u"dMMM"));
    }
    return parts.join(u" · "_s);
}

size_t qHash(const PastWork& work, size_t seed) {
    // Presence is hashed beside the moment because an absent day, an invalid one and the epoch
    // itself each contribute 0.
    return qHashMulti(seed, work.claude, work.codex, work.jobs, work.from.has_value(),
                      work.from ? pastWorkDatePart(*work.from) : 0, work.to.has_value(),
                      work.to ? pastWorkDatePart(*work.to) : 0);
}
