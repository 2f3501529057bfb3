/*
 * Drives the home orb's face from its inputs and three timed loops: wandering eyes, blinking and
 * nodding along with a voice. A change that can move the face is stored first; `refresh` then
 * computes the whole face anew, picks motions by the cause it is given and signals only a
 * difference. `show` starts the loops, and setters that bear on them restart them while the orb is
 * shown. A gesture advances through `advanceFrame`, and a pose given from outside takes precedence
 * over it. Waits and the present time come from the shared clock.
 */
#include "HelvaneUI/activity/HomeOrbModel.h"

#include <QJSValue>
#include <QVariantMap>

#include <limits>

namespace {

using platform::Clock;
using namespace std::chrono_literals;

// Limits, in milliseconds, of the random wait between two glances.
constexpr int wanderShortest = 1800;
constexpr int wanderLongest = 4200;
// Voice above this counts as speech, below the lower one as a pause.
constexpr double speaking = 0.18;
constexpr double quiet = 0.1;
// Seconds since the last loud pass between which quiet counts as a pause, both ends left out; a
// longer silence is no pause any more.
constexpr double pauseFrom = 0.18;
constexpr double pauseTo = 0.7;
// Seconds that must have passed since the last gesture began before another may.
constexpr double gestureSpacing = 1.1;
// Serves two limits in seconds: how long speech must last, and how long ago the last gesture must
// be, for a nod without a pause.
constexpr double longSpeech = 3.2;

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / 1000;
}

Motion easeIn(double seconds) {
    return Motion::curve(0.42, 0, 1, 1, seconds);
}

}  // namespace

HomeOrbModel::HomeOrbModel(QObject* parent) : HomeOrbModel(OrbRandom(), parent) {}

HomeOrbModel::HomeOrbModel(OrbRandom random, QObject* parent)
    : QObject(parent), random_(random), gestureStart_(Clock::shared().now()) {
    // Set directly, not by `refresh`, so the first face brings neither a motion nor a signal.
    face_ = homeorb::face({currentPose(), false, look(), false, 0, 0, false});
}

HomeOrbModel::~HomeOrbModel() {
    // The waiting callbacks capture `this`, so they are cancelled before the members go.
    stopLoops();
    typingWork_.cancel();
}

void HomeOrbModel::show() {
    if (shown_) {
        return;
    }
    shown_ = true;
    startLoops();
}

// Doubles as a restart: each of the three cancels its own waiting work first and plans no more
// while `still()` holds, so the same call also stops the loops.
void HomeOrbModel::startLoops() {
    startWander();
    startBlink();
    startNodAlong();
}

void HomeOrbModel::stopLoops() {
    wanderWork_.cancel();
    blinkWork_.cancel();
    nodWork_.cancel();
}

void HomeOrbModel::setDraft(const QString& draft) {
    if (draft_ == draft) {
        return;
    }
    draft_ = draft;
    emit draftChanged();
    // A fresh edit: the earlier timeout is dropped and a new one waits.
    typingWork_.cancel();
    // An emptied draft ends typing at once; otherwise it ends when `typingTimeout` passes without
    // another change.
    typing_ = !draft.isEmpty();
    if (typing_) {
        typingWork_ = Clock::shared().after(typingTimeout, this, [this] {
            typing_ = false;
            refresh(Cause::look);
        });
    }
    refresh(Cause::look);
}

void HomeOrbModel::setListening(bool listening) {
    if (listening_ == listening) {
        return;
    }
    listening_ = listening;
    emit listeningChanged();
    refresh(Cause::listening);
}

void HomeOrbModel::setLevel(double level) {
    if (level_ == level) {
        return;
    }
    level_ = level;
    emit levelChanged();
    refresh(Cause::level);
}

void HomeOrbModel::setWorking(bool working) {
    if (working_ == working) {
        return;
    }
    working_ = working;
    emit workingChanged();
    refresh(Cause::look);
}

void HomeOrbModel::setHasUnseenResults(bool has) {
    if (hasUnseenResults_ == has) {
        return;
    }
    hasUnseenResults_ = has;
    emit hasUnseenResultsChanged();
    refresh(Cause::look);
}

void HomeOrbModel::setNodding(bool nodding) {
    if (nodding_ == nodding) {
        return;
    }
    nodding_ = nodding;
    emit noddingChanged();
    // Before `show` the flag is just kept, and `show` starts the loop from it.
    if (shown_) {
        startNodAlong();
    }
    // Needed even if no gesture was running: the flag alone switches the eyes between the nod and
    // `look`.
    refresh(Cause::pose);
}

void HomeOrbModel::setNod(std::optional<NodPose> nod) {
    if (nod_ == nod) {
        return;
    }
    // Read before the pose changes, so that the signal goes out only when the answer flips.
    const bool wasRedrawing = redrawing();
    nod_ = nod;
    emit nodChanged();
    if (redrawing() != wasRedrawing) {
        emit redrawingChanged();
    }
    refresh(Cause::pose);
}

QVariant HomeOrbModel::nodValue() const {
    if (!nod_) {
        return {};
    }
    return QVariantMap{
        {QStringLiteral("dy"), nod_->dy}, {QStringLiteral("tilt"), nod_->tilt}, {QStringLiteral("dx"), nod_->dx}};
}

void HomeOrbModel::setNodValue(const QVariant& given) {
    // A pose written in QML comes as a script object.
    const QVariant nod =
        given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    // Null or undefined from QML takes the given pose away, and the orb's own one shows again.
    if (nod.isNull() || !nod.isValid()) {
        setNod(std::nullopt);
        return;
    }
    // A missing key reads as 0, so a pose with just dy = 1 has no tilt and no dx.
    const QVariantMap pose = nod.toMap();
    setNod(NodPose{pose.value(QStringLiteral("dy")).toDouble(), pose.value(QStringLiteral("tilt")).toDouble(),
                   pose.value(QStringLiteral("dx")).toDouble()});
}

void HomeOrbModel::setReduceMotion(bool reduce) {
    if (reduceMotion_ == reduce) {
        return;
    }
    reduceMotion_ = reduce;
    emit reduceMotionChanged();
    if (shown_) {
        startLoops();
    }
    refresh(Cause::listening);
}

void HomeOrbModel::setStaticRender(bool isStatic) {
    if (staticRender_ == isStatic) {
        return;
    }
    staticRender_ = isStatic;
    emit staticRenderChanged();
    if (shown_) {
        startLoops();
    }
}

void HomeOrbModel::setOrbFocus(QPointF focus) {
    if (focus_ == focus) {
        return;
    }
    focus_ = focus;
    emit orbFocusChanged();
    refresh(Cause::look);
}

void HomeOrbModel::hoverAt(QPointF location) {
    if (still()) {
        return;
    }
    hover_ = true;
    pointer_ = homeorb::pointerAt(location);
    refresh(Cause::look);
}

void HomeOrbModel::hoverLeft() {
    if (still()) {
        return;
    }
    hover_ = false;
    pointer_ = QPointF();
    refresh(Cause::look);
}

void HomeOrbModel::advanceFrame() {
    if (!gesture_) {
        return;
    }
    // Elapsed time as a share of the gesture's length: 0.3 s into one of 0.6 s gives 0.5. Nothing
    // ends the gesture here; `nodAlongPass` clears it once its time is up.
    framePose_ = nodgesture::pose(*gesture_, secondsBetween(gestureStart_, Clock::shared().now()) /
                                                 nodgesture::duration(*gesture_));
    refresh(Cause::pose);
}

QPointF HomeOrbModel::look() const {
    return homeorb::look({listening_, typing_, hover_, pointer_, focus_, wander_, working_, hasUnseenResults_});
}

NodPose HomeOrbModel::currentPose() const {
    // A given pose hides the gesture's frame pose without clearing it.
    return nod_.value_or(framePose_);
}

void HomeOrbModel::refresh(Cause cause) {
    const homeorb::Face next =
        homeorb::face({currentPose(), nod_.has_value() || nodding_, look(), listening_, level_, blink_, reduceMotion_});
    // An input can change with no visible effect, as `working` does while listening holds the
    // gaze; then motions and signals are left alone.
    if (next == face_) {
        return;
    }
    Motion motion;
    switch (cause) {
    case Cause::look:
        motion = Motion::easeOut(0.16);
        break;
    case Cause::level:
        motion = Motion::spring(0.26, 0.73);
        break;
    case Cause::listening:
        motion = Motion::easeOut(0.2);
        break;
    case Cause::blinkShut:
        motion = easeIn(0.08);
        break;
    case Cause::blinkOpen:
        motion = Motion::easeOut(0.11);
        break;
    case Cause::pose:
        break;
    }
    // A blink keeps its motion even when the orb is still, because `startBlink` may have to open a
    // shut eye just after the orb was stilled.
    const bool blinking = cause == Cause::blinkShut || cause == Cause::blinkOpen;
    if (still() && !blinking) {
        motion = Motion::none();
    }
    // The eyes' change of direction always takes the short ease-out of a
    // new glance, unless a nod moves them.
    const Motion gazeMotion =
        cause == Cause::pose || still() ? Motion::none() : (blinking ? motion : Motion::easeOut(0.16));
    // Gaze, squint and lean keep a motion each, replaced only when that part changes, so a blink's
    // short motion does not take over a lean under way.
    const Motion before[] = {gazeMotion_, squintMotion_, leanMotion_};
    if (next.gaze != face_.gaze) {
        gazeMotion_ = gazeMotion;
    }
    if (next.squint != face_.squint) {
        squintMotion_ = motion;
    }
    if (next.tilt != face_.tilt || next.offset != face_.offset) {
        leanMotion_ = motion;
    }
    if (before[0] != gazeMotion_ || before[1] != squintMotion_ || before[2] != leanMotion_) {
        // Announced before the face, so a view that handles signals at once moves to the new
        // values with the new motions and not with the last ones.
        emit motionsChanged();
    }
    face_ = next;
    emit faceChanged();
}

void HomeOrbModel::setGesture(std::optional<NodGesture> gesture) {
    const bool wasRedrawing = redrawing();
    gesture_ = gesture;
    // A new gesture starts from the rest pose, and a cleared one falls back to it.
    framePose_ = NodPose{};
    if (redrawing() != wasRedrawing) {
        emit redrawingChanged();
    }
    refresh(Cause::pose);
}

void HomeOrbModel::startWander() {
    wanderWork_.cancel();
    if (still()) {
        return;
    }
    wanderIndex_ = 0;
    wanderWork_ = Clock::shared().after(std::chrono::milliseconds(random_.between(wanderShortest, wanderLongest)), this,
                                        [this] { wanderStep(); });
}

void HomeOrbModel::wanderStep() {
    // Steps round the ring of seven points: from 5, a step of 3 gives 8 % 7 = 1. Points 0 and 5
    // are the same place, so a step of 2 from 5 leaves the eyes where they are.
    wanderIndex_ = (wanderIndex_ + random_.between(1, 3)) % homeorb::wanderPoints;
    wander_ = homeorb::wanderPoint(wanderIndex_);
    emit wandered(wanderIndex_);
    refresh(Cause::look);
    wanderWork_ = Clock::shared().after(std::chrono::milliseconds(random_.between(wanderShortest, wanderLongest)), this,
                                        [this] { wanderStep(); });
}

void HomeOrbModel::startBlink() {
    blinkWork_.cancel();
    // The cancelled work may have been the one that opens the eye, so it is opened here, ahead of
    // the check for stillness; otherwise it would stay shut.
    if (blink_ != 0) {
        blink_ = 0;
        refresh(Cause::blinkOpen);
    }
    if (still()) {
        return;
    }
    blinkWork_ = Clock::shared().after(blinkWait, this, [this] { blinkStep(); });
}

void HomeOrbModel::blinkStep() {
    blink_ = 1;
    emit blinked();
    refresh(Cause::blinkShut);
    blinkWork_ = Clock::shared().after(blinkShut, this, [this] {
        blink_ = 0;
        refresh(Cause::blinkOpen);
        // The next wait is planned after the eye opens, so one round lasts `blinkWait` plus
        // `blinkShut`.
        blinkWork_ = Clock::shared().after(blinkWait, this, [this] { blinkStep(); });
    });
}

void HomeOrbModel::startNodAlong() {
    nodWork_.cancel();
    if (gesture_) {
        setGesture(std::nullopt);
    }
    if (!nodding_ || still()) {
        return;
    }
    lastVoice_.reset();
    // The start counts as a gesture just made, so the first nod comes after more than 1.1 s.
    lastGesture_ = Clock::shared().now();
    speechStart_.reset();
    nodWork_ = Clock::shared().every(nodPass, this, [this] { nodAlongPass(); });
}

void HomeOrbModel::nodAlongPass() {
    const QDateTime now = Clock::shared().now();
    if (level_ > speaking) {
        lastVoice_ = now;
        if (!speechStart_) {
            speechStart_ = now;
        }
    }
    // The voice is noted above this return, so speech during a gesture still counts.
    if (gesture_ && secondsBetween(gestureStart_, now) < nodgesture::duration(*gesture_)) {
        return;
    }
    if (gesture_) {
        setGesture(std::nullopt);
    }
    if (secondsBetween(lastGesture_, now) <= gestureSpacing) {
        return;
    }
    // No voice so far counts as endless silence, which fails the upper limit of a pause.
    const double sinceVoice = lastVoice_ ? secondsBetween(*lastVoice_, now) : std::numeric_limits<double>::infinity();
    // A level of 0.05, 0.3 s after the last loud pass, is a pause; at 0.8 s it is not. Levels from
    // 0.1 to 0.18 are neither speech nor pause.
    const bool pause = level_ < quiet && pauseFrom < sinceVoice && sinceVoice < pauseTo && speechStart_.has_value();
    std::optional<NodGesture> chosen;
    // After 4 s of speech a pause can bring a nod as usual. Without a pause, a soft or slow one
    // comes only if the last gesture is over 3.2 s old as well.
    if (speechStart_ && secondsBetween(*speechStart_, now) > longSpeech) {
        if (pause) {
            chosen = nodgesture::pick(random_.unit());
        } else if (secondsBetween(lastGesture_, now) > longSpeech) {
            chosen = random_.between(0, 1) == 0 ? NodGesture::soft : NodGesture::slow;
        }
    } else if (pause) {
        chosen = nodgesture::pick(random_.unit());
    }
    if (!chosen) {
        return;
    }
    gestureStart_ = now;
    lastGesture_ = now;
    // Forgetting the speech here lets one pause bring one nod: the voice must be heard again
    // before the next. A nod in mid-speech keeps the start, so the stretch goes on counting.
    if (pause) {
        speechStart_.reset();
    }
    setGesture(chosen);
}
