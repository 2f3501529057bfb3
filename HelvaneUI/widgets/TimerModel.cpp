/*
 * Turns a length in minutes and a countdown into the text, share and button faces a timer view
 * binds to. The label, the share and whether it is finished are worked out afresh at each read,
 * from the countdown, the length and the shared clock's time. Start, pause, reset and the
 * one-minute steps all end in setCountdown, which stores the new countdown, renews the ticking and
 * then signals the views.
 */
#include "HelvaneUI/widgets/TimerModel.h"

#include "Platform/defaults/Defaults.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

constexpr platform::Milliseconds tick{500};

}  // namespace

TimerModel::TimerModel(QObject* parent) : TimerModel(platform::Defaults::standard(), parent) {}

TimerModel::TimerModel(platform::Defaults& defaults, QObject* parent) : QObject(parent), defaults_(&defaults) {
    // The time left depends on the length, so a change of the length announces both. Changes to
    // other keys are ignored.
    connect(&defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == minutesKey) {
            emit minutesChanged();
            emit leftChanged();
        }
    });
}

void TimerModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    follow();
    emit staticRenderChanged();
}

// defaults_ is a QPointer: once the defaults object is destroyed it reads as null, and the default
// length is used.
int TimerModel::minutes() const {
    return defaults_ ? defaults_->integer(minutesKey, TimerCountdown::defaultMinutes) : TimerCountdown::defaultMinutes;
}

QString TimerModel::heading() {
    return QCoreApplication::translate("TimerModel", "Timer");
}

QString TimerModel::label() const {
    return TimerCountdown::label(countdown_.left(minutes(), platform::Clock::shared().now()));
}

double TimerModel::share() const {
    return countdown_.share(minutes(), platform::Clock::shared().now());
}

bool TimerModel::finished() const {
    return countdown_.left(minutes(), platform::Clock::shared().now()) <= 0;
}

QString TimerModel::startSymbol() const {
    return running() ? u"pause.fill"_s : u"play.fill"_s;
}

QString TimerModel::startLabel() const {
    return running() ? QCoreApplication::translate("TimerModel", "Pause")
                     : QCoreApplication::translate("TimerModel", "Start");
}

QString TimerModel::minusLabel() {
    return QCoreApplication::translate("TimerModel", "One minute less");
}

QString TimerModel::plusLabel() {
    return QCoreApplication::translate("TimerModel", "One minute more");
}

QString TimerModel::resetLabel() {
    return QCoreApplication::translate("TimerModel", "Reset");
}

void TimerModel::startOrPause() {
    setCountdown(countdown_.startedOrPaused(minutes(), platform::Clock::shared().now()));
}

void TimerModel::reset() {
    setCountdown(TimerCountdown::reset());
}

void TimerModel::minus() {
    step(-1);
}

void TimerModel::plus() {
    step(1);
}

void TimerModel::step(int by) {
    const TimerStep stepped = countdown_.stepped(minutes(), by);
    // A step that leaves the length as it was writes nothing to the defaults, but the countdown it
    // gives is still applied.
    if (stepped.minutes != minutes() && defaults_) {
        defaults_->set(minutesKey, stepped.minutes);
    }
    setCountdown(stepped.countdown);
}

void TimerModel::setCountdown(TimerCountdown countdown) {
    if (countdown == countdown_) {
        return;
    }
    countdown_ = std::move(countdown);
    follow();
    emit countdownChanged();
    emit leftChanged();
}

// Cancelling first keeps at most one repeating call. A running countdown only needs leftChanged
// from it, since the getters read the clock themselves.
void TimerModel::follow() {
    ticking_.cancel();
    if (countdown_.running() && !staticRender_) {
        ticking_ = platform::Clock::shared().every(tick, this, [this] { emit leftChanged(); });
    }
}
