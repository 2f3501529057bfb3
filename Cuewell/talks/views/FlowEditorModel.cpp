/*
 * Joins one FlowRun to the editor's screen. Button presses go to the run as steps, reading,
 * playing or pausing; the run's signals come back and are passed on as the single signal
 * changed(), after which the views read the properties again. Those are worked out from the run at
 * each read, with editorlooks choosing words and colours, so no copy here can go stale. The model
 * owns the run, while the rows and the stage are reached through plain pointers.
 */
#include "Cuewell/talks/views/FlowEditorModel.h"

#include "Cuewell/talks/views/EditorLooks.h"
#include "Cuewell/talks/views/StageModel.h"
#include "Cuewell/talks/views/StagePreview.h"

std::unique_ptr<FlowEditorModel> FlowEditorModel::make(TalkShow& show, Permissions& permissions,
                                                       std::function<void()> rehearse) {
    auto preview = std::make_unique<StagePreview>();
    // Taken before the move below empties `preview`. The preview itself stays at its place on the
    // heap, so the address still holds afterwards.
    StageModel* stage = &preview->model();
    std::unique_ptr<FlowRun> run = FlowRun::make(show, std::move(preview), permissions);
    if (!run) {
        return nullptr;
    }
    return std::make_unique<FlowEditorModel>(std::move(run), stage, std::move(rehearse));
}

FlowEditorModel::FlowEditorModel(std::unique_ptr<FlowRun> run, StageModel* stage, std::function<void()> rehearse,
                                 QObject* parent)
    : QObject(parent), run_(std::move(run)), stage_(stage), rehearse_(std::move(rehearse)) {
    rows_.setRun(run_.get());
    // The list has a single element type, so a signal with other parameters needs a connect of its
    // own.
    for (const auto signal : {&FlowRun::beatsChanged, &FlowRun::atChanged, &FlowRun::playingChanged,
                              &FlowRun::saidChanged, &FlowRun::noteChanged}) {
        connect(run_.get(), signal, this, &FlowEditorModel::changed);
    }
    // A change of reader goes through follow(), as the new reader's signals must be connected
    // before the views are told.
    connect(run_.get(), &FlowRun::aloudChanged, this, &FlowEditorModel::follow);
    // Picks up a reader that the run may already have.
    follow();
}

// The run still exists here, so the rows can disconnect from it and let go of their pointer.
FlowEditorModel::~FlowEditorModel() {
    rows_.setRun(nullptr);
}

// Moves the two watches to the current reader. The old ones are dropped first, or a reader met
// twice would send changed() twice for each change; dropping an empty connection does nothing.
void FlowEditorModel::follow() {
    disconnect(silentWatch_);
    disconnect(awayWatch_);
    if (Aloud* reader = run_->aloud()) {
        silentWatch_ = connect(reader, &Aloud::silentChanged, this, &FlowEditorModel::changed);
        awayWatch_ = connect(reader, &Aloud::awayChanged, this, &FlowEditorModel::changed);
    }
    emit changed();
}

QString FlowEditorModel::lineText() const {
    const QList<Beat>& beats = run_->beats();
    const int line = run_->at();
    // A run without lines, or a position outside them, gives an empty text.
    return line >= 0 && line < beats.size() ? beats[line].say : QString();
}

namespace {

editorlooks::State stateOf(const FlowRun& run) {
    editorlooks::State state;
    // Having a reader is what counts as rehearsing; without one, silent and away keep their false
    // defaults.
    if (const Aloud* reader = run.aloud()) {
        state.rehearsing = true;
        state.silent = reader->silent();
        state.away = reader->away();
    }
    state.playing = run.playing();
    state.note = run.note();
    state.length = run.length();
    return state;
}

}  // namespace

QString FlowEditorModel::info() const {
    return editorlooks::info(stateOf(*run_)).text;
}

QColor FlowEditorModel::infoColour() const {
    return editorlooks::info(stateOf(*run_)).colour;
}

double FlowEditorModel::progress() const {
    return editorlooks::progress(run_->at(), run_->said(), lines());
}

QString FlowEditorModel::readLabel() const {
    return editorlooks::readButton(run_->aloud() != nullptr).label;
}

QString FlowEditorModel::readSymbol() const {
    return editorlooks::readButton(run_->aloud() != nullptr).symbol;
}

QString FlowEditorModel::previewLabel() const {
    return editorlooks::previewButton(run_->playing()).label;
}

QString FlowEditorModel::previewSymbol() const {
    return editorlooks::previewButton(run_->playing()).symbol;
}

QVariantMap FlowEditorModel::texts() {
    return {
        {QStringLiteral("title"), QStringLiteral("Try it before you give it")},
        {QStringLiteral("beforeTip"), QStringLiteral("The line before")},
        {QStringLiteral("readTip"),
         QStringLiteral("It listens, and the slide here follows your voice. Only you see it.")},
        {QStringLiteral("previewTip"), QStringLiteral("Runs by itself, to see how it looks. It doesn't listen.")},
        {QStringLiteral("nextTip"), QStringLiteral("The next line")},
        {QStringLiteral("fullScreen"), QStringLiteral("Full screen")},
        {QStringLiteral("fullScreenTip"), QStringLiteral("The real thing, with the text under your camera")},
    };
}

void FlowEditorModel::lineBefore() {
    run_->step(-1);
}

void FlowEditorModel::nextLine() {
    run_->step(1);
}

void FlowEditorModel::readOrStop() {
    if (run_->aloud()) {
        run_->pause();
    } else {
        run_->read();
    }
}

void FlowEditorModel::previewOrPause() {
    if (run_->playing()) {
        run_->pause();
    } else {
        run_->play();
    }
}

void FlowEditorModel::stopAndKeep() {
    run_->pause();
    run_->keep();
    // The constructor accepts a null stage.
    if (stage_) {
        stage_->unload();
    }
}

void FlowEditorModel::fullScreen() {
    // Comes before the handover, so that the run is paused and its lines are kept by the time
    // rehearse_ runs.
    stopAndKeep();
    // Calling an empty std::function would throw.
    if (rehearse_) {
        rehearse_();
    }
}

void FlowEditorModel::closed() {
    stopAndKeep();
}
