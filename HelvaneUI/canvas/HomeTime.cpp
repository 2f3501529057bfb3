/*
 * Formats the current moment and schedules its own next run. The constructor, both setters and the
 * timer all end in rebuild, which reads the clock, fills in the defaults and replaces the texts,
 * while textsOf is given its moment, locale and zone and touches no member.
 */
#include "HomeTime.h"

#include "HelvaneUI/foundation/SkeletonTime.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>

#include <memory>

namespace {

constexpr qint64 minuteMs = 60'000;

QString homeFromIcu(const icu::UnicodeString& text) {
    // Both types hold UTF-16 units, so the buffer can be read as QChar; it is copied by length and
    // needs no terminator.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace

HomeTime::HomeTime(QObject* parent) : QObject(parent) {
    rebuild();
}

void HomeTime::setLocale(const QString& locale) {
    if (locale_ == locale) {
        return;
    }
    locale_ = locale;
    rebuild();
}

void HomeTime::setTimeZone(const QByteArray& timeZone) {
    if (timeZone_ == timeZone) {
        return;
    }
    timeZone_ = timeZone;
    rebuild();
}

HomeTime::Texts HomeTime::textsOf(const QDateTime& moment, const QString& localeName, const QByteArray& timeZone) {
    const icu::Locale locale(localeName.toUtf8().constData());
    const icu::UnicodeString zoneId = icu::UnicodeString::fromUTF8(timeZone.constData());
    const auto at = UDate(moment.toMSecsSinceEpoch());
    Texts texts;
    texts.day = skeletonTime(moment, localeName, timeZone, u"d");
    texts.weekday = skeletonTime(moment, localeName, timeZone, u"EEEE");
    texts.monthYear = skeletonTime(moment, localeName, timeZone, u"MMMMy");
    texts.time = skeletonTime(moment, localeName, timeZone, u"jmm");
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::TimeZoneNames> names(icu::TimeZoneNames::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        icu::UnicodeString canonical;
        // Names are looked up by canonical id, so an alias such as "US/Eastern" becomes
        // "America/New_York" first. If that fails, the id is used as given.
        icu::TimeZone::getCanonicalID(zoneId, canonical, status);
        icu::UnicodeString name;
        names->getDisplayName(U_SUCCESS(status) ? canonical : zoneId, UTZNM_SHORT_GENERIC, at, name);
        if (!name.isBogus()) {
            texts.zone = homeFromIcu(name);
        }
    }
    return texts;
}

void HomeTime::rebuild() {
    platform::Clock& clock = platform::Clock::shared();
    const QDateTime now = clock.now();
    const QString locale = locale_.isEmpty() ? QLocale().name() : locale_;
    // Worked out at each run and not stored, so an empty property keeps meaning the user's own.
    const QByteArray zone = timeZone_.isEmpty() ? QTimeZone::systemTimeZoneId() : timeZone_;
    const Texts texts = textsOf(now, locale, zone);
    if (!(texts == texts_)) {
        texts_ = texts;
        emit textsChanged();
    }
    // Again at the next minute boundary.
    next_.cancel();
    // The second modulo serves moments before 1970, where -1 % 60000 is -1 and becomes 59999. At
    // 12:34:56.789 the minute is 56789 ms old, so the wait is 3211 ms; exactly on the minute it is
    // a full 60000, never 0.
    const qint64 intoMinute = ((now.toMSecsSinceEpoch() % minuteMs) + minuteMs) % minuteMs;
    next_ = clock.after(platform::Milliseconds(minuteMs - intoMinute), this, [this] { rebuild(); });
}
