// The call session's collaborators that ask the AI and bring its answers in,
// each handed its faces onto the session.

#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/prompter/AnswerStream.h"
#include "Cuewell/prompter/BackEndRescue.h"
#include "Cuewell/prompter/CallFiles.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/Explanations.h"
#include "Cuewell/prompter/PrompterMessages.h"
#include "Cuewell/prompter/PrompterStage.h"
#include "Cuewell/prompter/ScreenLooks.h"
#include "Cuewell/prompter/SpokenAnswers.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "HelvaneKit/following/MeaningIndex.h"

// Each fact is a lambda that reads the session when it is called, so the collaborator sees the
// current ai_, aiDown_ or stage_ and not a value frozen at construction. The same holds for
// files_, answers_ and rescue_: they are dereferenced only on call, so they may be built in any
// order, but no callback may run before the member it reaches exists. All of them capture this and
// must not be called once the session is gone.
std::unique_ptr<PrompterMessages> Prompter::makeMessages() {
    PrompterMessages::Facts facts;
    // Hands out a non-owning pointer, null while ai_ is empty. Ask again for each use instead of
    // keeping it, since ai_ can be replaced.
    facts.backEnd = [this] { return ai_.get(); };
    facts.aiDown = [this] { return aiDown_; };
    facts.stage = [this] { return stage_; };
    // The return type is spelled out because a lambda would otherwise deduce a plain value and
    // return a copy of the library.
    facts.library = [this]() -> const std::optional<CallLibrary>& { return files_->library(); };
    facts.meaning = [this] { return files_->meaning(); };
    PrompterMessages::Calls calls;
    calls.setThinking = [this](bool on) { setThinking(on); };
    calls.showRow = [this](int turn, const QString& text) { answers_->show(turn, text); };
    calls.watchOver = [this](int turn) { rescue_->watchOver(turn); };
    calls.rescue = [this](const QString& reason) { rescue_->rescue(reason); };
    return std::make_unique<PrompterMessages>(this, book_, std::move(facts), std::move(calls));
}

std::unique_ptr<AnswerStream> Prompter::makeAnswerStream() {
    AnswerStream::Facts facts;
    facts.mode = [this] { return mode_; };
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.stage = [this] { return stage_; };
    facts.waiting = [this] { return waiting_; };
    facts.talkAnswer = [this] { return talkAnswer_; };
    facts.stageFree = [this] { return staging_->stageFree(); };
    facts.explanationOpen = [this] { return explanation_.has_value(); };
    facts.explainsUnder = [this] { return explainsUnder_; };
    facts.rescuing = [this] { return rescue_->rescuing(); };
    facts.speakAsMe = [this] { return speakAsMe_; };
    AnswerStream::Calls calls;
    calls.setLines = [this](const QList<PrompterLine>& lines) { setLines(lines); };
    // Changes one row in place without going through setLines, so it has to emit linesChanged
    // itself. The index must lie within lines_, as nothing checks it here.
    calls.replaceText = [this](qsizetype index, const QString& text) {
        lines_[index].text = text;
        emit linesChanged();
    };
    calls.setStage = [this](const std::optional<QUuid>& line) { setStage(line); };
    calls.setWaiting = [this](const std::optional<QUuid>& line) { setWaiting(line); };
    // The time is stored after the setter has run, so the caller's value is the one that stands,
    // and step and time must be changed as a pair.
    calls.setFocusStep = [this](int step, const QDateTime& at) {
        setFocusStep(step);
        focusStepAt_ = at;
    };
    calls.setTalkAnswer = [this](const QUuid& line, const QDateTime& at) {
        setTalkAnswer(line);
        talkAnswerAt_ = at;
    };
    calls.backToScript = [this] { backToScript(); };
    calls.setThinking = [this](bool on) { setThinking(on); };
    calls.setExplanation = [this](const std::optional<QString>& text) { setExplanation(text); };
    calls.setExplaining = [this](bool on) { setExplaining(on); };
    calls.setExplainsUnder = [this](bool under) { setExplainsUnder(under); };
    calls.makeRoom = [this] { makeRoom(); };
    calls.positionPanel = [this](bool animated) { positionPanel(animated); };
    // The stream and the rescue call each other: the rescue delivers text through streamed, and
    // the stream can end the rescue from here. Either may therefore be entered again while its own
    // call is still on the stack.
    calls.endRescue = [this] { rescue_->endRescue(); };
    calls.askCall = [this] { turnTaking_->askCall(); };
    calls.speak = [this](const QUuid& row) { voice_->speak(row); };
    return std::make_unique<AnswerStream>(this, book_, std::move(facts), std::move(calls));
}

std::unique_ptr<BackEndRescue> Prompter::makeRescue() {
    BackEndRescue::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.spoken = [this] { return spoken_; };
    facts.serving = [this] { return aiModel_; };
    facts.backEnd = [this] { return ai_.get(); };
    facts.aiDown = [this] { return aiDown_; };
    facts.callRules = [this] { return callRules_; };
    facts.folder = [this] { return dir_; };
    facts.recentThem = [this]() -> const QList<CallTranscript::Said>& { return callTranscript_->recentThem(); };
    facts.library = [this]() -> const std::optional<CallLibrary>& { return files_->library(); };
    BackEndRescue::Calls calls;
    calls.showRow = [this](int turn, const QString& text) { answers_->show(turn, text); };
    // Text from a rescue goes through the same AnswerStream entry point as other streamed text,
    // with the turn telling it which answer the text belongs to.
    calls.streamed = [this](int turn, const QString& text, bool final) { answers_->streamed(turn, text, final); };
    calls.setStatus = [this](const std::optional<QString>& status) { setStatus(status); };
    // Ownership of the winning back end moves to the session here. aiDown_ is cleared before wire
    // runs, so anything wire sets off already finds the back end marked as up.
    calls.adopt = [this](std::unique_ptr<PrompterAI> winner, PrompterModel model) {
        aiDown_ = false;
        wire(std::move(winner), model);
    };
    return std::make_unique<BackEndRescue>(this, book_, std::move(facts), std::move(calls));
}

std::unique_ptr<Explanations> Prompter::makeExplanations() {
    Explanations::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.heard = [this] { return heard_; };
    facts.mine = [this] { return mine_; };
    facts.spoken = [this] { return spoken_; };
    // Open means that explanation_ holds a value, even an empty string; only nullopt counts as
    // closed.
    facts.open = [this] { return explanation_.has_value(); };
    facts.onStage = [this] { return onStage(); };
    facts.settledAt = [this](const QUuid& line) { return settledAt(line); };
    // Searches the stored values, so a line counts as being written for as long as some entry in
    // book_.lineOf still holds it.
    facts.beingWritten = [this](const QUuid& line) {
        return std::find(book_.lineOf.cbegin(), book_.lineOf.cend(), line) != book_.lineOf.cend();
    };
    Explanations::Calls calls;
    // Opening sets an empty text, not nullopt, so the panel counts as open before any words
    // arrive: show(true, false) leaves an empty explanation with explaining on, and show(false,
    // false) leaves nullopt with explaining off. The placement is set first, so whatever reacts to
    // the new explanation already sees where it belongs.
    calls.show = [this](bool open, bool under) {
        setExplainsUnder(under);
        setExplanation(open ? std::optional<QString>(QString()) : std::nullopt);
        setExplaining(open);
    };
    calls.makeRoom = [this] { makeRoom(); };
    calls.positionPanel = [this](bool animated) { positionPanel(animated); };
    calls.freshShot = [this] { return looks_->freshShot(); };
    calls.send = [this](PrompterKind kind, const QString& text, const std::optional<QString>& question,
                        const QStringList& images) { send(kind, text, question, images); };
    return std::make_unique<Explanations>(std::move(facts), std::move(calls));
}

std::unique_ptr<ScreenLooks> Prompter::makeScreenLooks() {
    ScreenLooks::Facts facts;
    facts.active = [this] { return active_; };
    facts.watch = [this] { return watch_; };
    facts.mode = [this] { return mode_; };
    facts.workingFolder = [this] { return dir_; };
    // The null test comes first, so a session without a back end reports not free instead of
    // dereferencing null.
    facts.backEndFree = [this] { return ai_ && !ai_->busy(); };
    return std::make_unique<ScreenLooks>(
        std::move(facts), [this](const QString& status) { setStatus(status); },
        [this](const QString& instruction, const QStringList& images) {
            // A look at the screen carries no question, hence nullopt; the instruction and the
            // images are all that is sent.
            send(PrompterKind::screen, instruction, std::nullopt, images);
        });
}

std::unique_ptr<CallFiles> Prompter::makeCallFiles() {
    CallFiles::Facts facts;
    facts.model = [this] { return model_; };
    facts.context = [this] { return context_; };
    facts.allFiles = [this] { return allFiles(); };
    CallFiles::Calls calls;
    calls.setContext = [this](const QList<QUrl>& files) { setContext(files); };
    calls.remember = [this] { remember(); };
    calls.setStatus = [this](const std::optional<QString>& status) { setStatus(status); };
    // Three separate setters run in this order, so code reacting to the new sizes can still see
    // the previous unreadable set and summary. Only after the last one do all three describe the
    // same report.
    calls.report = [this](const FileSizes& sizes, const QSet<QUrl>& unreadable, const QString& summary) {
        setFileSizes(sizes);
        setUnreadable(unreadable);
        setFilesSummary(summary);
    };
    return std::make_unique<CallFiles>(this, std::move(facts), std::move(calls));
}
