/*
 * Asks ICU for the locale's pattern for a skeleton, then formats the moment with it in the given
 * time zone.
 */
#include "HelvaneUI/foundation/SkeletonTime.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

QString skeletonTime(const QDateTime& moment, const QString& localeName, const QByteArray& timeZone,
                     QStringView skeleton) {
    const icu::Locale locale(localeName.toUtf8().constData());
    const std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZone.constData())));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        return {};
    }
    // The length is passed explicitly because a `QStringView` need not end in a null. ICU calls do
    // nothing once `status` holds a failure, so one check after the formatter covers both steps.
    const icu::UnicodeString pattern = generator->getBestPattern(
        icu::UnicodeString(reinterpret_cast<const char16_t*>(skeleton.utf16()), int32_t(skeleton.size())), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) {
        return {};
    }
    // `setTimeZone` copies the zone, so `zone` keeps ownership and frees its own object.
    format.setTimeZone(*zone);
    icu::UnicodeString text;
    format.format(UDate(moment.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
