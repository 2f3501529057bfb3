/*
 * Turns the shared clock's moment into two texts and signals only when one of them differs. Ticks,
 * a new locale and a new zone all pass through rebuild(), while follow() starts or ends the
 * ticking.
 */
#include "HelvaneUI/widgets/ClockModel.h"

#include "HelvaneUI/foundation/ClockTime.h"
#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/SkeletonTime.h"

#include <QLocale>
#include <QTimeZone>

namespace {

constexpr platform::Milliseconds tick{1000};

}  // namespace

ClockModel::ClockModel(QObject* parent) : QObject(parent) {
    rebuild();
    follow();
}

void ClockModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    follow();
    emit staticRenderChanged();
}

void ClockModel::setLocale(const QString& locale) {
    if (locale_ == locale) {
        return;
    }
    locale_ = locale;
    rebuild();
}

void ClockModel::setTimeZone(const QByteArray& timeZone) {
    if (timeZone_ == timeZone) {
        return;
    }
    timeZone_ = timeZone;
    rebuild();
}

ClockModel::Texts ClockModel::textsOf(const QDateTime& moment, const QString& locale, const QByteArray& timeZone) {
    const QTime local = moment.toTimeZone(QTimeZone(timeZone)).time();
    return {clockTime(local, QLocale(locale)), skeletonTime(moment, locale, timeZone, u"EEEEdMMMM")};
}

void ClockModel::rebuild() {
    // An empty setting stands for the default and is looked up at each rebuild instead of being
    // stored, so the getters keep returning what was set.
    const QString locale = locale_.isEmpty() ? QLocale().name() : locale_;
    const QByteArray zone = timeZone_.isEmpty() ? QTimeZone::systemTimeZoneId() : timeZone_;
    const Texts texts = textsOf(platform::Clock::shared().now(), locale, zone);
    if (!(texts == texts_)) {
        texts_ = texts;
        emit textsChanged();
    }
}

void ClockModel::follow() {
    // Ended before the check, so that a switch to a still picture leaves nothing ticking; the last
    // texts then stay until the locale or zone changes.
    ticking_.cancel();
    if (!staticRender_) {
        ticking_ = platform::Clock::shared().every(tick, this, [this] { rebuild(); });
    }
}

QFont ClockLooks::timeFont() {
    return Fonts::tabular(30, QFont::DemiBold);
}

QFont ClockLooks::dateFont() {
    return Fonts::font(12);
}
