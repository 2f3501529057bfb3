/*
 * Turns the introduction model's state into sizes, positions, inks and motions for QML. Almost
 * nothing is stored: each getter computes from the model, the narrator and the static flag when
 * read, and the single `changed` signal makes the bindings read again. The static flag overrides
 * much of the live state, so a getter that leaves it out still follows the model in a still
 * picture. Clicks go the other way, straight to the model.
 */
#include "Cuewell/onboarding/views/IntroViewModel.h"

#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/views/IntroTexts.h"
#include "Cuewell/prompter/views/PanelLook.h"
#include "HelvaneUI/foundation/ShellMotion.h"

#include <algorithm>

namespace {

constexpr double introIslandOpenRound = 28;
constexpr double introIslandClosedRound = 18;
constexpr double introIslandContentTop = 14;
constexpr double introNotchContentGap = 8;
constexpr double introIslandVoiceTop = 8;
constexpr double introHelloSpace = 62;
constexpr double introReadingDrop = 14;
// The sample progress of a static render.
constexpr int introStillRow = 1;
constexpr int introStillSaid = 2;
constexpr int introStillVoice = 3;

}  // namespace

IntroViewModel::IntroViewModel(IntroModel& model, Narrator* narrator, QObject* parent)
    : QObject(parent), model_(model), narrator_(narrator) {
    connect(&model_, &IntroModel::changed, this, &IntroViewModel::changed);
    // The narrator may be null. Its silence decides the subline and the start button, so a change
    // of it must refresh the bindings too.
    if (narrator) {
        connect(narrator, &Narrator::macSilentChanged, this, &IntroViewModel::changed);
    }
}

IntroViewModel::~IntroViewModel() = default;

bool IntroViewModel::island() const {
    return model_.island();
}

QSizeF IntroViewModel::panelSize() const {
    return model_.openSize();
}

QSizeF IntroViewModel::shapeSize() const {
    // The condition groups as (open or static), so a still picture gets the open size even while
    // the model is closed.
    return model_.open() || static_ ? model_.openSize() : model_.closed();
}

double IntroViewModel::outlineRound() const {
    return model_.open() || static_ ? introIslandOpenRound : introIslandClosedRound;
}

Motion IntroViewModel::shapeMotion() const {
    // The model has already switched when this is read: open means the shape is on its way to
    // open, closed that it is closing.
    return model_.open() ? Motion::spring(0.4, 1) : ShellMotion::close();
}

double IntroViewModel::contentTop() const {
    // Without an island the content starts below the model's top strip: a top of 32 gives 40.
    return model_.island() ? introIslandContentTop : model_.top() + introNotchContentGap;
}

bool IntroViewModel::contentShown() const {
    return model_.open() || static_;
}

Motion IntroViewModel::contentMotion() const {
    return contentShown() ? ShellMotion::content() : ShellMotion::fadeOut();
}

bool IntroViewModel::voiceShown() const {
    return static_ || ((model_.started() || model_.asking()) && !model_.finished() && model_.open());
}

double IntroViewModel::voiceTop() const {
    // Splits what the strip leaves over 20 evenly above and below, but keeps at least 2: a top of
    // 32 gives 6, a top of 22 would give 1 and so gives 2.
    return model_.island() ? introIslandVoiceTop : std::max((model_.top() - 20) / 2, 2.0);
}

QString IntroViewModel::voiceTrouble() const {
    return static_ ? QString() : model_.trouble();
}

bool IntroViewModel::lifted() const {
    return model_.started() || model_.asking() || static_;
}

bool IntroViewModel::reading() const {
    // A still picture taken while the model asks shows the question, not the rows.
    return model_.started() || (static_ && !model_.asking());
}

bool IntroViewModel::helloShown() const {
    return model_.hello() || static_;
}

double IntroViewModel::helloSpace() const {
    return lifted() ? 0 : introHelloSpace;
}

QSizeF IntroViewModel::helloSize() const {
    return lifted() ? QSizeF(118, 38) : QSizeF(190, 64);
}

bool IntroViewModel::finished() const {
    return model_.finished();
}

bool IntroViewModel::asking() const {
    return model_.asking();
}

int IntroViewModel::currentRow() const {
    return static_ ? introStillRow : model_.row();
}

int IntroViewModel::said() const {
    return static_ ? introStillSaid : model_.said();
}

int IntroViewModel::voice() const {
    return static_ ? introStillVoice : model_.voice();
}

QVariantList IntroViewModel::rows() const {
    QVariantList rows;
    for (const QStringList& row : model_.rows()) {
        // Each row goes in whole as one entry, so QML gets a list of word lists. The property is
        // constant, so bindings do not follow later changes of the rows.
        rows.append(row);
    }
    return rows;
}

double IntroViewModel::rowsOffset() const {
    // Keeps the current row's top at 30 by moving the whole column: row 0 gives 30, row 1 gives
    // -10, row 2 gives -50.
    return rowsTopRoom - rowHeight * currentRow();
}

bool IntroViewModel::readingShown() const {
    return reading() && !model_.finished();
}

double IntroViewModel::readingDrop() const {
    return reading() ? 0 : introReadingDrop;
}

bool IntroViewModel::barsActive() const {
    // The row can stand past the last one, where no word is left to speak. With 2 words said and 3
    // begun the third is being spoken; equal counts mean a pause.
    return model_.started() && currentRow() < model_.rows().size() && said() < voice();
}

QString IntroViewModel::title() {
    return introtexts::title();
}

QString IntroViewModel::subline() const {
    // Checked before silence, here and in the button's text, so a missing output wins when both
    // are reported.
    if (narrator_ && narrator_->outputMissing()) {
        return introtexts::noSoundOutput();
    }
    return narrator_ && narrator_->macSilent() ? introtexts::soundIsOff() : introtexts::headphones();
}

// Without a sound output nothing can be turned on, so the answer only
// starts; the voice stays on for when there is sound.
QString IntroViewModel::primaryText() const {
    if (narrator_ && narrator_->outputMissing()) {
        return introtexts::start();
    }
    return narrator_ && narrator_->macSilent() ? introtexts::turnSoundOn() : introtexts::startWithSound();
}

QString IntroViewModel::primarySymbol() const {
    return narrator_ && narrator_->outputMissing() ? QStringLiteral("play.fill")
                                                   : QStringLiteral("speaker.wave.2.fill");
}

QString IntroViewModel::readText() {
    return introtexts::justRead();
}

QString IntroViewModel::skipText() {
    return introtexts::skip();
}

void IntroViewModel::setStaticRender(bool on) {
    if (static_ != on) {
        static_ = on;
        emit changed();
    }
}

QObject* IntroViewModel::narrator() const {
    // Null when none was given or once the narrator is destroyed, since the pointer is guarded.
    return narrator_.data();
}

double IntroViewModel::rowScale(int row, int current) {
    const int away = row - current;
    if (away == 0) {
        return 1;
    }
    return away < 0 ? 0.86 : 0.8;
}

double IntroViewModel::rowOpacity(int row, int current) {
    const int away = row - current;
    if (away == 0) {
        return 1;
    }
    if (away < 0) {
        return 0;
    }
    // Rows below fade with distance: 0.5, 0.33, 0.16, then 0.15 from the fourth on, where the
    // formula would fall below zero.
    return std::max(0.5 - 0.17 * (away - 1), 0.15);
}

QColor IntroViewModel::wordInk(int row, int word, int current, int said, int voice) {
    if (row != current) {
        return ink();
    }
    // With 2 said and 3 begun, words 0 and 1 are spoken, word 2 is being spoken and the rest stay
    // plain.
    if (word < said) {
        return spokenInk();
    }
    return word < voice ? speakingInk() : ink();
}

QColor IntroViewModel::face() {
    return PanelLook::fill();
}

QColor IntroViewModel::islandEdge() {
    return PanelLook::islandRim();
}

Motion IntroViewModel::questionMotion() const {
    return model_.asking() ? Motion::spring(0.7, 1) : Motion::spring(0.55, 1);
}

void IntroViewModel::begin(bool aloud) {
    model_.begin(aloud);
}

void IntroViewModel::skip() {
    model_.skip();
}
