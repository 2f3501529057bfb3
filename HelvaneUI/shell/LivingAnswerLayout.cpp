/*
 * Turns the shell's current answer into one set of values that the living answer's QML reads
 * through properties. A change in the expanded model, the host's canvas, the shell's inputs or the
 * store leads to `update()`, which gathers everything afresh, compares it with what is held and
 * emits a single `lookChanged` if anything differs. The placement table and the free functions in
 * `livinganswer` hold no state, so they can be reasoned about without a shell.
 */
#include "HelvaneUI/shell/LivingAnswerLayout.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/foundation/Connections.h"
#include "HelvaneUI/shell/ExpandedShellModel.h"
#include "HelvaneUI/shell/HomeAnswer.h"
#include "HelvaneUI/shell/HomeAnswerTexts.h"
#include "HelvaneUI/shell/ShellFollow.h"

using namespace Qt::StringLiterals;

// Each case sets only what differs from the struct's defaults, so a changed default reaches every
// case that does not override it. For example, `left` keeps the scale 0.8 but gets a 112 wide orb
// slot, 9 of tail room on the trailing side and a slide of -28, the mirror of `right`.
LivingAnswerPlacement LivingAnswerPlacement::of(CanvasLayout layout) {
    LivingAnswerPlacement look;
    switch (layout.value()) {
    case CanvasLayout::Case::right:
        look.orbWidth = 112;
        look.orbFocus = QPointF(5, 1);
        look.tail = u"leading"_s;
        look.tailRoomLeading = tailRoom;
        look.from = Edge::leading;
        look.entrySlide = sideSlide;
        break;
    case CanvasLayout::Case::left:
        look.orbWidth = 112;
        look.orbFocus = QPointF(-5, 1);
        look.tail = u"trailing"_s;
        look.tailRoomTrailing = tailRoom;
        look.from = Edge::trailing;
        look.entrySlide = -sideSlide;
        break;
    case CanvasLayout::Case::below:
        look.orbScale = 0.62;
        look.orbFocus = QPointF(0, 5);
        look.tail = u"top"_s;
        look.from = Edge::top;
        break;
    // No `orbFocus` is set here, so `hasOrbFocus()` is false for split alone.
    case CanvasLayout::Case::split:
        look.orbScale = 0.62;
        look.orbStatus = false;
        look.orbWidth = 76;
        look.tail = u"top"_s;
        look.from = Edge::top;
        break;
    case CanvasLayout::Case::focus:
        look.orbScale = 0.5;
        look.orbCaption = false;
        look.orbFocus = QPointF(3, 4);
        look.tail = u"leading"_s;
        look.from = Edge::bottom;
        break;
    }
    return look;
}

namespace livinganswer {

bool showsSteps(bool working, bool hasCanvas, const QStringList& steps) {
    return working && !hasCanvas && !steps.isEmpty();
}

// `title()` dereferences the canvas and its title on the strength of this check, so the tests for
// a null canvas, a missing title and an empty one must all stay.
bool showsTitle(const CanvasView* canvas) {
    return canvas && canvas->title() && !canvas->title()->isEmpty();
}

CanvasRegions splitRegions(const CanvasView* canvas) {
    return canvas ? canvas->regions(CanvasLayout::Case::split) : CanvasRegions{};
}

std::vector<ReplySegment> focusDocument(const std::vector<ReplySegment>& segments) {
    std::vector<ReplySegment> rest;
    for (const ReplySegment& segment : segments) {
        if (segment.kind != ReplySegment::Kind::text) {
            rest.push_back(segment);
        }
    }
    return rest;
}

// Only a missing status gets the fallback; a status that is present but empty is returned as it
// is.
QString workingLine(const std::optional<QString>& liveStatus) {
    return liveStatus.value_or(homeanswertexts::working());
}

}  // namespace livinganswer

LivingAnswerLayout::LivingAnswerLayout(QObject* parent) : QObject(parent) {}

void LivingAnswerLayout::setShell(NotchShellModel* shell) {
    if (!followShell(this, shell_, shell)) {
        return;
    }
    follow();
    emit shellChanged();
}

void LivingAnswerLayout::follow() {
    if (shell_) {
        connect(shell_->expanded(), &ExpandedShellModel::homeChanged, this, &LivingAnswerLayout::update);
        connect(shell_->host(), &ShellHost::canvasChanged, this, &LivingAnswerLayout::update);
        // The shell's inputs may bring another store, so the store's signals are followed again
        // before the values are read.
        connect(shell_, &NotchShellModel::inputsChanged, this, [this] {
            followStore();
            update();
        });
    }
    followStore();
    update();
}

void LivingAnswerLayout::followStore() {
    // The old connections go first; otherwise each call would add another set and one store change
    // would run `update()` several times.
    letGo(storeConnections_);
    if (PresentationStore* store = shell_ ? shell_->store() : nullptr) {
        for (auto signal : {&PresentationStore::turnStepsChanged, &PresentationStore::liveStatusChanged,
                            &PresentationStore::talkingChanged}) {
            storeConnections_ << connect(store, signal, this, &LivingAnswerLayout::update);
        }
    }
}

void LivingAnswerLayout::update() {
    PresentationStore* store = shell_ ? shell_->store() : nullptr;
    const HomeAnswer home = shell_ ? shell_->expanded()->homeAnswer() : HomeAnswer{};
    const CanvasView* fresh = shell_ ? HomeAnswer::freshCanvas(shell_->host()->actions()) : nullptr;
    // The canvas is copied, so the comparison below and later property reads do not depend on the
    // host's pointer staying valid.
    const std::optional<CanvasView> canvas = fresh ? std::optional(*fresh) : std::nullopt;
    std::vector<ReplySegment> document = canvas || !shell_
                                             ? std::vector<ReplySegment>{}
                                             : livinganswer::focusDocument(shell_->expanded()->homeSegments());
    const QStringList steps = store ? store->liveSteps() : QStringList{};
    const std::optional<QString> status = store ? store->liveStatus() : std::nullopt;
    const bool talking = store && store->talking();
    const QString replyId = home.reply ? home.reply->clientRequestId : QString();
    // `look_` and `regions_` are left out of the comparison because they derive from the layout
    // and the canvas, which are in it.
    if (home.layout == layout_ && home.working == working_ && replyId == replyId_ && canvas == canvas_ &&
        document == document_.segments() && steps == steps_ && status == status_ && talking == talking_) {
        return;
    }
    layout_ = home.layout;
    look_ = LivingAnswerPlacement::of(layout_);
    working_ = home.working;
    replyId_ = replyId;
    canvas_ = canvas;
    regions_ = livinganswer::splitRegions(fresh);
    // An unchanged document is kept rather than rebuilt when only something else, such as the
    // status, has changed.
    if (document != document_.segments()) {
        document_ = ReplyDocument(std::move(document));
    }
    steps_ = steps;
    status_ = status;
    talking_ = talking;
    emit lookChanged();
}

bool LivingAnswerLayout::showsSteps() const {
    return livinganswer::showsSteps(working_, canvas_.has_value(), steps_);
}

QVariant LivingAnswerLayout::currentStep() const {
    // An invalid QVariant is what QML sees as undefined, which keeps "no step" apart from an empty
    // text.
    return status_ ? QVariant(*status_) : QVariant();
}

QString LivingAnswerLayout::stepsFallback() {
    return homeanswertexts::stepsFallback();
}

QVariantList LivingAnswerLayout::positions(const std::vector<qint64>& indices) {
    QVariantList list;
    for (const qint64 index : indices) {
        list << int(index);
    }
    return list;
}
