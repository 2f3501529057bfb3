/*
 * Turns the talk notch's panel model and its speaking-style model into values a QML view can bind
 * to, and passes the view's button presses and measured page heights back to the panel model.
 * Values are computed on each read; the one copy of model state kept here is the last page seen,
 * used to tell a page change from other changes. Signals of both models come out as one `changed`,
 * on which the view reads its bindings again. The path's timing is worked out by static functions
 * from a time the caller passes in.
 */
#include "Cuewell/style/views/TalkNotchViewModel.h"

#include "Cuewell/prompter/views/PanelLook.h"
#include "Cuewell/style/TalkModel.h"
#include "Cuewell/style/TalkNotchModel.h"
#include "Cuewell/style/TalkNotchTexts.h"
#include "Cuewell/style/views/TalkViewModel.h"
#include "HelvaneUI/foundation/ShellMotion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double islandRoundMost = 28;
constexpr double islandPillTop = 2;
constexpr double notchPillRise = 2;
// The path's cycle, a still picture's time into it, and when each item
// lights.
constexpr double pathCycle = 4.2;
// Later than the last light at 2.1 and inside the 4.2 cycle, so a still picture shows the whole
// path lit.
constexpr double stillPathTime = 2.6;
// Seconds into the cycle, indexed by item.
constexpr std::array<double, 5> pathLights{0.3, 1.0, 1.2, 1.9, 2.1};

}  // namespace

// `onPlace_` starts from the model's current page, so the first `changed` doesn't count as a page
// change.
TalkNotchViewModel::TalkNotchViewModel(TalkNotchModel& model, QObject* narrator, QObject* parent)
    : QObject(parent),
      model_(model),
      onPlace_(model.page() == TalkNotchModel::Page::Place),
      narrator_(narrator),
      talk_(new TalkViewModel(model.talk(), this)) {
    connect(&model_, &TalkNotchModel::changed, this, [this] {
        emit changed();
        // The page's own signal, so what is made per page follows only a
        // change of page.
        if (onPlace_ != onPlace()) {
            // Stored before the signal goes out, so a handler that makes the model change again
            // doesn't announce the same page twice.
            onPlace_ = onPlace();
            emit pageChanged();
        }
    });
    // `learned` and `footerEnabled`, and the texts chosen by them, read the speaking-style model
    // directly, so its signals have to refresh them too.
    connect(&model_.talk(), &TalkModel::talkChanged, this, &TalkNotchViewModel::changed);
    connect(&model_.talk(), &TalkModel::phaseChanged, this, &TalkNotchViewModel::changed);
}

TalkNotchViewModel::~TalkNotchViewModel() = default;

bool TalkNotchViewModel::island() const {
    return model_.island();
}

double TalkNotchViewModel::shapeWidth() const {
    return model_.shape().width();
}

double TalkNotchViewModel::shapeHeight() const {
    return model_.shape().height();
}

// Half the height gives fully round ends until the cap takes over: a height of 40 gives 20, a
// height of 300 gives 28 instead of 150.
double TalkNotchViewModel::outlineRound() const {
    return std::min(model_.shape().height() / 2, islandRoundMost);
}

// The motion follows the kind of move the model made last, so it has to be read together with the
// new size; both notify through `changed`.
Motion TalkNotchViewModel::shapeMotion() const {
    switch (model_.moved()) {
    case TalkNotchModel::Move::None:
        return Motion::none();
    case TalkNotchModel::Move::Open:
        return Motion::spring(0.46, 0.76);
    case TalkNotchModel::Move::Size:
        return Motion::spring(0.4, 1);
    case TalkNotchModel::Move::Close:
        return ShellMotion::close();
    }
    return Motion::none();
}

double TalkNotchViewModel::contentTop() const {
    return model_.contentTop();
}

bool TalkNotchViewModel::onPlace() const {
    return model_.page() == TalkNotchModel::Page::Place;
}

double TalkNotchViewModel::talkWidth() {
    return TalkNotchModel::contentWidth(TalkNotchModel::Page::Talk);
}

double TalkNotchViewModel::placeWidth() {
    return TalkNotchModel::contentWidth(TalkNotchModel::Page::Place);
}

double TalkNotchViewModel::talkHeight() const {
    return model_.height(TalkNotchModel::Page::Talk);
}

double TalkNotchViewModel::placeHeight() const {
    return model_.height(TalkNotchModel::Page::Place);
}

bool TalkNotchViewModel::contentShown() const {
    return model_.opened() && !model_.folded();
}

bool TalkNotchViewModel::folded() const {
    return model_.folded();
}

QString TalkNotchViewModel::waiting() const {
    return model_.waiting();
}

// On an island the pill's top is a fixed distance; otherwise it follows the model's top, 2 points
// higher.
double TalkNotchViewModel::pillTop() const {
    return model_.island() ? islandPillTop : model_.top() - notchPillRise;
}

bool TalkNotchViewModel::learned() const {
    return model_.talk().hasTalk();
}

bool TalkNotchViewModel::footerEnabled() const {
    return model_.talk().phase() == TalkModel::Phase::Idle;
}

QString TalkNotchViewModel::goOnText() const {
    return learned() ? talknotchtexts::thatsMe() : talknotchtexts::notNow();
}

QString TalkNotchViewModel::placeTitle() const {
    return learned() ? talknotchtexts::learnedTitle() : talknotchtexts::waitingTitle();
}

QString TalkNotchViewModel::placeLine() const {
    return learned() ? talknotchtexts::learnedLine() : talknotchtexts::waitingLine();
}

QString TalkNotchViewModel::voiceTrouble() const {
    return model_.unheard();
}

QString TalkNotchViewModel::offerTitle() {
    return talknotchtexts::offerTitle();
}

QString TalkNotchViewModel::offerLine() {
    return talknotchtexts::offerLine();
}

QString TalkNotchViewModel::anyTime() {
    return talknotchtexts::anyTime();
}

QString TalkNotchViewModel::startText() {
    return talknotchtexts::startUsingIt();
}

QString TalkNotchViewModel::trayText() {
    return talknotchtexts::theTray();
}

QString TalkNotchViewModel::settingsText() {
    return talknotchtexts::settings();
}

QString TalkNotchViewModel::youText() {
    return talknotchtexts::you();
}

QColor TalkNotchViewModel::face() {
    return PanelLook::fill();
}

QColor TalkNotchViewModel::islandEdge() {
    return PanelLook::islandRim();
}

// Read after the switch, so it describes the change under way: 0.2 for content coming in, a
// quicker 0.12 for content going out.
Motion TalkNotchViewModel::contentMotion() const {
    return contentShown() ? Motion::easeOut(0.2) : Motion::easeOut(0.12);
}

// Wraps the running time into one cycle: 5.0 seconds becomes 0.8, where only the first item is
// lit. Negative times count as 0, since `fmod` would keep their sign.
double TalkNotchViewModel::pathTime(double seconds, bool still) {
    return still ? stillPathTime : std::fmod(std::max(seconds, 0.0), pathCycle);
}

// An item stays lit from just after its own time to the end of the cycle: at 1.1 the first two are
// lit, at exactly 1.0 only the first. The range check comes first because `at` throws on a bad
// index.
bool TalkNotchViewModel::lit(int item, double time) {
    if (item < 0 || item >= int(pathLights.size())) {
        return false;
    }
    return time > pathLights.at(std::size_t(item));
}

void TalkNotchViewModel::place() {
    model_.place();
}

void TalkNotchViewModel::unfold() {
    model_.unfold();
}

// `TalkNotch` sets this callback to its closing, which removes the panel only after a delay, so
// this object outlives the call. Calling an empty `std::function` would throw, hence the check.
void TalkNotchViewModel::done() {
    if (model_.onDone) {
        model_.onDone();
    }
}

// Any page number other than 0 counts as the place page.
void TalkNotchViewModel::measured(double height, int page) {
    model_.measured(height, page == 0 ? TalkNotchModel::Page::Talk : TalkNotchModel::Page::Place);
}
