#include "Cuewell/tour/TourModel.h"

#include "Cuewell/onboarding/Narrator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace {

// Extra time after a scene's narration, before the next scene or the end.
constexpr double afterTourPart = 1.0;
constexpr double afterLastTourPart = 0.6;
constexpr double tourOpenWidth = 600;
constexpr double tourOpenHeight = 282;

platform::Milliseconds tourDelay(double seconds) {
    return platform::Milliseconds(std::llround(seconds * 1000));
}

// Stores a new value; whether it differed from the old one.
template <typename Value>
bool changeTourValue(Value& stored, Value value) {
    if (stored == value) {
        return false;
    }
    stored = std::move(value);
    return true;
}

}  // namespace

TourModel::TourModel(Narrator& narrator, platform::Clock& clock, QObject* parent)
    : QObject(parent), narrator_(narrator), clock_(clock), began_(now()) {
    connect(&narrator_, &Narrator::unheard, this, &TourModel::hearTrouble);
}

TourModel::~TourModel() {
    ticking_.cancel();
    speech_.cancel();
}

void TourModel::setTop(double top) {
    if (changeTourValue(top_, top)) {
        emit changed();
    }
}

void TourModel::setIsland(bool island) {
    if (changeTourValue(island_, island)) {
        emit changed();
    }
}

void TourModel::setNotchWidth(double width) {
    if (changeTourValue(notchWidth_, width)) {
        emit changed();
    }
}

void TourModel::setHoused(bool housed) {
    if (changeTourValue(housed_, housed)) {
        emit changed();
    }
}

void TourModel::setOpen(bool open) {
    if (changeTourValue(open_, open)) {
        emit changed();
    }
}

void TourModel::setLit(bool lit) {
    if (changeTourValue(lit_, lit)) {
        emit changed();
    }
}

void TourModel::setFrom(std::optional<QSizeF> from) {
    if (changeTourValue(from_, from)) {
        emit changed();
    }
}

void TourModel::setIndex(int index) {
    if (changeTourValue(index_, index)) {
        emit changed();
    }
}

void TourModel::setForward(bool forward) {
    if (changeTourValue(forward_, forward)) {
        emit changed();
    }
}

void TourModel::setHeld(bool held) {
    if (changeTourValue(held_, held)) {
        emit changed();
    }
}

void TourModel::setBegan(double began) {
    if (changeTourValue(began_, began)) {
        emit changed();
    }
}

void TourModel::setPausedAt(std::optional<double> at) {
    if (changeTourValue(pausedAt_, at)) {
        emit changed();
    }
}

void TourModel::setStill(std::optional<double> still) {
    const bool moved = changeTourValue(still_, still);
    const bool newPart = changeTourValue(part_, partOf(scene()));
    if (moved || newPart) {
        emit changed();
    }
}

void TourModel::setPart(std::optional<NarrationPart> part) {
    if (changeTourValue(part_, std::move(part))) {
        emit changed();
    }
}

void TourModel::setWritten(bool written) {
    if (changeTourValue(written_, written)) {
        emit changed();
    }
}

void TourModel::setTrouble(const QString& trouble) {
    if (changeTourValue(trouble_, trouble)) {
        emit changed();
    }
}

void TourModel::hearTrouble(const QString& clip, const QString& why) {
    // Only the clip of the scene the tour shows: another panel's clip is
    // none of the tour's business.
    if (running() && speaks && part_ && clip == tourscene::rawValue(scene())) {
        setTrouble(why);
        listenForSilence();
    }
}

TourScene TourModel::scene() const {
    if (scenes_.isEmpty()) {
        return tourscene::allCases.front();
    }
    return scenes_.at(std::clamp(index_, 0, int(scenes_.size()) - 1));
}

QSizeF TourModel::closed() const {
    return island_ ? QSizeF(180, 36) : QSizeF(notchWidth_ + 28, housed_ ? top_ : 0);
}

QSizeF TourModel::openSize() const {
    return QSizeF(tourOpenWidth, island_ ? tourOpenHeight : top_ + tourOpenHeight);
}

double TourModel::length() const {
    if (part_) {
        return part_->length + (onLast() ? afterLastTourPart : afterTourPart);
    }
    return tourscene::quietLength(scene());
}

double TourModel::elapsed(double now) const {
    if (still_) {
        return *still_;
    }
    return std::max(0.0, pausedAt_.value_or(now) - began_);
}

double TourModel::now() const {
    return std::chrono::duration<double>(clock_.uptime()).count();
}

std::optional<NarrationPart> TourModel::partOf(TourScene scene) const {
    const auto found = narrator_.index().constFind(tourscene::rawValue(scene));
    if (found == narrator_.index().constEnd()) {
        return std::nullopt;
    }
    return *found;
}

// Showing -------------------------------------------------------------------

void TourModel::run(const QList<TourScene>& scenes) {
    const bool grown = from_.has_value();
    setOpen(grown);
    setLit(false);
    if (changeTourValue(scenes_, scenes)) {
        emit changed();
    }
    setIndex(0);
    setForward(true);
    setHeld(false);
    setPausedAt(std::nullopt);
    const int showing = ++showing_;
    starting_ = true;
    clock_.after(startDelay, this, [this, showing, grown] {
        if (showing == showing_) {
            lightUp(grown);
        }
    });
    ticking_.cancel();
    ticking_ = clock_.every(tick, this, [this] { onTick(); });
}

void TourModel::lightUp(bool grown) {
    starting_ = false;
    setOpen(true);
    setFrom(std::nullopt);
    setLit(true);
    restart(grown ? grownLead : housingLead);
}

void TourModel::onTick() {
    listenForSilence();
    if (!open_ || pausedAt_) {
        return;
    }
    if (elapsed(now()) >= length()) {
        if (onLast()) {
            hold(true);
        } else {
            next();
        }
    }
}

void TourModel::restart(double delay) {
    speak(delay);
    setBegan(now() + delay);
    setPausedAt(std::nullopt);
    setHeld(false);
    if (onSeen) {
        onSeen(scene());
    }
}

void TourModel::speak(double delay) {
    speech_.cancel();
    narrator_.stop();
    setPart(partOf(scene()));
    setTrouble(QString());
    listenForSilence();
    if (!part_ || !speaks) {
        return;
    }
    if (!onLast()) {
        narrator_.prepare(tourscene::rawValue(scenes_.at(index_ + 1)));
    }
    speech_ = clock_.after(tourDelay(delay), this, [this, name = tourscene::rawValue(scene())] {
        if (!open_) {
            return;
        }
        narrator_.say(name);
        // Held while the clip waited: it waits for the tour.
        if (pausedAt_) {
            narrator_.pause();
        }
    });
}

void TourModel::listenForSilence() {
    setWritten(!speaks || narrator_.muted() || narrator_.macSilent() || !trouble_.isEmpty());
}

void TourModel::hold(bool on) {
    if (on) {
        if (!pausedAt_) {
            setPausedAt(now());
            narrator_.pause();
        }
        return;
    }
    if (!pausedAt_ || elapsed(*pausedAt_) >= length()) {
        return;
    }
    const double pausedFor = now() - *pausedAt_;
    // Both changeTourValue in one step, so the time into the scene never jumps.
    began_ += pausedFor;
    pausedAt_.reset();
    emit changed();
    narrator_.resume();
}

void TourModel::toggle() {
    setHeld(!held_);
    hold(held_);
}

void TourModel::next() {
    if (onLast()) {
        close();
        return;
    }
    setForward(true);
    setIndex(index_ + 1);
    restart(changeLead);
}

void TourModel::back() {
    if (index_ > 0) {
        setForward(false);
        setIndex(index_ - 1);
    }
    restart(changeLead);
}

void TourModel::go(int index) {
    if (index < 0 || index >= scenes_.size() || index == index_) {
        return;
    }
    setForward(index_ < index);
    setIndex(index);
    restart(changeLead);
}

void TourModel::close() {
    if (!open_ && !starting_) {
        return;
    }
    ticking_.cancel();
    speech_.cancel();
    narrator_.stop();
    if (starting_) {
        // Closed before it lit: the start is called off and the showing
        // ends here, so nothing waits for a tour that never shows.
        starting_ = false;
        ++showing_;
        setOpen(false);
        setFrom(std::nullopt);
        done();
        return;
    }
    if (!lit_) {
        return;
    }
    const bool fades = goesOn;
    if (!fades) {
        setOpen(false);
    }
    setLit(false);
    clock_.after(fades ? fadeDone : shrinkDone, this, [this] { done(); });
}

void TourModel::done() {
    if (const std::function<void()> call = std::exchange(onDone, nullptr)) {
        call();
    }
}
