/*
 * Polls the shared power sources while the widget is shown and turns the answers into one reading
 * for QML. Changes of `shown` or `staticRender` and the end of QML set-up lead to follow(), which
 * ends the running cycle and, if allowed, starts a new one with readOnce(). That coroutine folds
 * the sources into the last reading, announces it and schedules its own successor. The shared
 * generation_ number ties the steps of a cycle together, so an answer to an abandoned cycle is
 * dropped.
 */
#include "HelvaneUI/widgets/BatteryModel.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "HelvaneUI/foundation/LookColour.h"
#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

// At or below this level the bar turns red.
constexpr qint64 lowLevel = 20;

}  // namespace

BatteryModel::BatteryModel(QObject* parent) : QObject(parent) {}

BatteryModel::~BatteryModel() {
    stop();
}

// Starts from the reading passed in, so a list without a usable battery returns it unchanged. A
// battery at 2 of 3 gives 200 / 3, cut to 66.
BatteryModel::Reading BatteryModel::fold(const QList<platform::PowerSource>& sources, Reading reading) {
    for (const platform::PowerSource& source : sources) {
        if (!source.current || !source.max || *source.max < 1) {
            continue;
        }
        // Wide enough that no figure of a battery overflows.
        reading.level = qint64(__int128(*source.current) * 100 / *source.max);
        reading.charging = source.charging.value_or(false);
    }
    return reading;
}

double BatteryModel::fillOf(qint64 level) {
    return std::clamp(double(level) / 100, 0.0, 1.0);
}

// The limit itself counts as low: 20 gives the low colour and 21 the high one.
QColor BatteryModel::fillColorOf(qint64 level) {
    return level > lowLevel ? BatteryLooks::high() : BatteryLooks::low();
}

void BatteryModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    follow();
}

void BatteryModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    follow();
}

// Bindings set during QML creation change the flags without starting a read, because classBegin()
// cleared complete_. An object made in C++ skips classBegin() and may read at once.
void BatteryModel::componentComplete() {
    complete_ = true;
    follow();
}

QString BatteryModel::heading() {
    return QCoreApplication::translate("BatteryModel", "Battery");
}

QString BatteryModel::emptyText() {
    return QCoreApplication::translate("BatteryModel", "No battery on this computer");
}

QString BatteryModel::symbol() const {
    return reading_.charging ? symbolName("battery.100percent.bolt") : symbolName("battery.75percent");
}

QString BatteryModel::levelText() const {
    return reading_.level ? QString::number(*reading_.level) + u'%' : QString();
}

QString BatteryModel::stateText() const {
    return reading_.charging ? QCoreApplication::translate("BatteryModel", "Charging")
                             : QCoreApplication::translate("BatteryModel", "On battery");
}

// Cancelling stops only a read that is still scheduled; raising the number makes one already
// waiting for its answer discard it.
void BatteryModel::stop() {
    ++generation_;
    next_.cancel();
}

void BatteryModel::follow() {
    stop();
    if (complete_ && shown_) {
        readOnce(generation_);
    }
}

QCoro::Task<> BatteryModel::readOnce(quint64 generation) {
    const QPointer<BatteryModel> self(this);
    const QList<platform::PowerSource> sources = co_await platform::PowerSources::shared().read();
    // The model may have been destroyed during the wait, so `self` has to be tested before
    // generation_, which is a member, is touched.
    if (!self || generation != generation_) {
        co_return;
    }
    const Reading reading = fold(sources, reading_);
    if (!(reading == reading_)) {
        reading_ = reading;
        emit readingChanged();
    }
    ++answers_;
    emit read();
    // The next wait starts only after an answer, so a slow read does not overlap its successor. A
    // still picture ends here, and clearing `staticRender` later starts afresh through follow().
    if (!staticRender_) {
        next_ = platform::Clock::shared().after(readInterval, this, [this, generation] { readOnce(generation); });
    }
}

QFont BatteryLooks::levelFont() {
    return Fonts::tabular(26, QFont::DemiBold);
}

QColor BatteryLooks::track() {
    return lookcolour::white(0.1);
}

QColor BatteryLooks::high() {
    return QColor::fromRgb(74, 222, 128);
}

QColor BatteryLooks::low() {
    return QColor::fromRgb(255, 105, 97);
}

QFont BatteryLooks::stateFont() {
    return Fonts::font(11);
}

QFont BatteryLooks::emptyFont() {
    return Fonts::font(12);
}
