/*
 * Translates the tour model's state into what the view binds to, and passes the buttons' calls
 * back to that model. A change in the model runs follow, which refreshes the stage, the bars and
 * the written line and then emits changed for the getters that read the model directly. Between
 * such changes the view drives frame and writeLine itself. Bars and line are cached here with
 * signals of their own, so frequent updates don't make the view read every property again.
 */
#include "Cuewell/tour/views/TourViewModel.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/views/VoiceTexts.h"
#include "Cuewell/prompter/views/PanelLook.h"
#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/tour/TourModel.h"
#include "Cuewell/tour/views/TourTexts.h"
#include "HelvaneUI/foundation/ShellMotion.h"

#include <algorithm>

namespace {

constexpr double tourIslandClosedRound = 18;
constexpr double tourIslandOpenRound = 28;

}  // namespace

// The model is held by reference and must outlive this object, while narrator and shortcuts may be
// null or go away earlier.
TourViewModel::TourViewModel(TourModel& model, Narrator* narrator, Shortcuts* shortcuts, QObject* parent)
    : QObject(parent), model_(model), narrator_(narrator), shortcuts_(shortcuts) {
    stage_.setShortcuts(shortcuts);
    connect(&model_, &TourModel::changed, this, &TourViewModel::follow);
    if (shortcuts) {
        // A changed shortcut alters the detail text here; the stage listens for itself to redraw
        // its keys.
        connect(shortcuts, &Shortcuts::changed, this, &TourViewModel::changed);
    }
    if (narrator) {
        connect(narrator, &Narrator::mutedChanged, this, &TourViewModel::changed);
        connect(narrator, &Narrator::macSilentChanged, this, &TourViewModel::changed);
    }
    // Fills the stage, bars and line once, as no change of the model may come before the view
    // first reads them.
    follow();
}

TourViewModel::~TourViewModel() = default;

bool TourViewModel::island() const {
    return model_.island();
}

QSizeF TourViewModel::panelSize() const {
    // A size given by the model's from() goes before the open and closed sizes, even in a static
    // render.
    if (model_.from()) {
        return *model_.from();
    }
    if (model_.open() || static_) {
        return model_.openSize();
    }
    return model_.closed();
}

double TourViewModel::outlineRound() const {
    return model_.open() || static_ ? tourIslandOpenRound : tourIslandClosedRound;
}

Motion TourViewModel::sizeMotion() const {
    return model_.open() ? Motion::spring(0.4, 1) : ShellMotion::close();
}

double TourViewModel::contentHeight() const {
    return model_.openSize().height();
}

double TourViewModel::contentTop() const {
    return model_.island() ? 18 : model_.top() + 8;
}

bool TourViewModel::shown() const {
    return model_.lit() || static_;
}

bool TourViewModel::corners() const {
    return model_.speaks;
}

double TourViewModel::cornerTop() const {
    // Half of what the top leaves beyond 20 points, but at least 2: a top of 38 gives 9, and a top
    // of 22 would give 1 and so becomes 2.
    return model_.island() ? 4 : std::max((model_.top() - 20) * 0.5, 2.0);
}

bool TourViewModel::held() const {
    return model_.held();
}

QString TourViewModel::playSymbol() const {
    return held() ? QStringLiteral("play.fill") : QStringLiteral("pause.fill");
}

QColor TourViewModel::face() {
    return PanelLook::fill();
}

QColor TourViewModel::islandEdge() {
    return PanelLook::islandRim();
}

QColor TourViewModel::playInk() const {
    return QColor::fromRgbF(1, 1, 1, held() ? 0.9F : 0.6F);
}

QString TourViewModel::playTip() const {
    return held() ? tourtexts::goOn() : tourtexts::pause();
}

bool TourViewModel::unheardShown() const {
    // Needs every condition at once: corner controls present, a trouble reported, and a narrator
    // that is neither muted nor on a silent Mac. The narrator's two signals are connected to
    // changed so that this is read again when either switches.
    return corners() && !model_.trouble().isEmpty() && narrator_ && !narrator_->muted() && !narrator_->macSilent();
}

QString TourViewModel::unheardText() {
    return voicetexts::cantPlay();
}

QString TourViewModel::unheardTip() const {
    return tourtexts::unheardWhy(model_.trouble());
}

bool TourViewModel::animates() const {
    // pausedAt() is tested for holding a value, so a pause at time 0 stops the animation too.
    return !static_ && !model_.still() && !model_.pausedAt() && model_.lit();
}

int TourViewModel::index() const {
    return model_.index();
}

bool TourViewModel::forward() const {
    return model_.forward();
}

QString TourViewModel::title() const {
    return tourscene::title(model_.scene());
}

bool TourViewModel::smallTitle() const {
    // The title shrinks only when a written line can stand with it; a written scene without a clip
    // keeps the large title.
    return model_.written() && model_.part().has_value();
}

bool TourViewModel::written() const {
    return model_.written();
}

bool TourViewModel::hasPart() const {
    return model_.part().has_value();
}

QString TourViewModel::detail() const {
    const auto title = [this](Shortcuts::Action action) {
        // Without shortcuts the title is an empty optional, and tourscene::detail has to word the
        // text without it.
        return shortcuts_ ? shortcuts_->title(action) : std::optional<QString>();
    };
    return tourscene::detail(model_.scene(), title(Shortcuts::Action::explain), title(Shortcuts::Action::open));
}

QString TourViewModel::againText() {
    return tourtexts::again();
}

bool TourViewModel::skipShown() const {
    return !model_.onLast();
}

QString TourViewModel::skipText() {
    return tourtexts::skip();
}

QString TourViewModel::nextText() const {
    if (!model_.onLast()) {
        return tourtexts::next();
    }
    return model_.goesOn ? tourtexts::oneMore() : tourtexts::startUsing();
}

void TourViewModel::setStaticRender(bool on) {
    if (static_ != on) {
        static_ = on;
        follow();
    }
}

QObject* TourViewModel::narrator() const {
    return narrator_.data();
}

double TourViewModel::shownTime() const {
    return model_.elapsed();
}

// The stage gets its scene and clip before the time, and changed goes out last, so whoever handles
// it finds stage, bars and line already up to date.
void TourViewModel::follow() {
    stage_.show(model_.scene(), model_.part());
    show(shownTime());
    writeLine();
    emit changed();
}

void TourViewModel::frame() {
    show(shownTime());
}

// Bars before the current scene are full and those after it empty. With index 2 of 6 and t at 3 of
// a length of 12, the fills are 1, 1, 0.25, 0, 0, 0.
void TourViewModel::show(double t) {
    stage_.setT(t);
    QVariantList bars;
    const qsizetype count = model_.scenes().size();
    const double length = model_.length();
    for (qsizetype i = 0; i < count; ++i) {
        double fill = 0;
        if (i < model_.index()) {
            fill = 1;
        } else if (i == model_.index()) {
            // A scene without length shows a full bar, which also avoids dividing by zero; time
            // past the end stays at 1.
            fill = length > 0 ? std::min(t / length, 1.0) : 1.0;
        }
        bars.append(fill);
    }
    // Once the current bar is full, further frames give equal lists and emit nothing.
    if (bars != bars_) {
        bars_ = bars;
        emit barsChanged();
    }
}

void TourViewModel::writeLine() {
    QString line;
    if (model_.written() && model_.part()) {
        // Where the clip has no words for this moment the line becomes empty rather than keeping
        // the last one.
        line = model_.part()->explaining(shownTime()).value_or(QString());
    }
    if (line != line_) {
        line_ = line;
        emit lineChanged();
    }
}

void TourViewModel::next() {
    model_.next();
}

void TourViewModel::again() {
    model_.restart(TourModel::changeLead);
}

void TourViewModel::skip() {
    model_.close();
}

void TourViewModel::toggle() {
    model_.toggle();
}

void TourViewModel::go(int index) {
    model_.go(index);
}
