/*
 * Runs one prompter session from start to stop and hands most other work to collaborator objects
 * that the constructor makes. A meeting start goes through prepareCall(), which reads the files
 * and writes the rules, then launch(), which tries back-ends until one starts, then beginCall(),
 * which attaches it through wire(); script mode goes to its own collaborator instead. Answers come
 * back through the callbacks set in wire(), and a failed back-end is passed on to the rescue. The
 * steps share `attempt_`: a coroutine notes its number and gives up after a wait if stop(), a
 * cancelled start or the destructor has moved it on. Turn bookkeeping lives in `book_`, cleared
 * partly when a call begins and partly when it stops.
 */
#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/ai/AgentLeftovers.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/prompter/AnswerStream.h"
#include "Cuewell/prompter/BackEndRescue.h"
#include "Cuewell/prompter/CallFiles.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/Explanations.h"
#include "Cuewell/prompter/FocusRows.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/PanelMover.h"
#include "Cuewell/prompter/PanelPointer.h"
#include "Cuewell/prompter/PrompterFallback.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterMessages.h"
#include "Cuewell/prompter/PrompterPanel.h"
#include "Cuewell/prompter/PrompterRules.h"
#include "Cuewell/prompter/PrompterStage.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "Cuewell/prompter/ScreenLooks.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "Cuewell/prompter/SoundAsk.h"
#include "Cuewell/prompter/SpokenAnswers.h"
#include "Cuewell/prompter/TalkAnswers.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/places/Places.h"

#include <QDir>

#include <algorithm>

using namespace std::chrono_literals;

Prompter::Prompter(QObject* parent) : Prompter(platform::Defaults::standard(), parent) {}

// Members are initialised in the order the header declares them, not in the order of this list. A
// make function therefore runs before the collaborators declared after its own exist, and must not
// use them while it builds. `book_` and the property fields are ready by then.
Prompter::Prompter(platform::Defaults& defaults, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      mover_(std::make_unique<PanelMover>(this)),
      pointer_(makePointer()),
      hearing_(makeHearing()),
      voice_(makeSpokenAnswers()),
      looks_(makeScreenLooks()),
      files_(makeCallFiles()),
      answers_(makeAnswerStream()),
      staging_(makeStage()),
      messages_(makeMessages()),
      callTranscript_(makeCallTranscript()),
      turnTaking_(makeTurnTaking()),
      rescue_(makeRescue()),
      explanations_(makeExplanations()),
      scriptMode_(makeScriptMode()),
      reader_(makeReader()),
      focusRows_(makeFocusRows()),
      talkAnswers_(makeTalkAnswers()) {
    soundAsk_ = std::make_unique<SoundAsk>();
    // The stage check has no timer of its own; it runs whenever `heartbeat` is emitted.
    connect(this, &Prompter::heartbeat, this, [this] { staging_->checkStage(); });
    focusStepAt_ = platform::Clock::shared().now();
    // The fields are written directly, without the setters: nothing can be connected to the
    // signals of an object still being constructed.
    pinned_ = defaults_.flag(QStringLiteral("prompter.pinnedBottom"));
    whoIAm_ = defaults_.string(QStringLiteral("prompter.whoIAm"));
    mine_ = PrompterHost::languages.mine;
    other_ = PrompterHost::languages.other;
}

void Prompter::forgetTurns() {
    book_.turn = 0;
    book_.of.clear();
    book_.newest = 0;
    book_.lineOf.clear();
    book_.unsent.clear();
    book_.callWaiting = false;
}

void Prompter::stepFocusTo(int step) {
    setFocusStep(step);
    // The time is renewed even when the step stays the same, a case in which setFocusStep() emits
    // nothing.
    focusStepAt_ = platform::Clock::shared().now();
}

std::optional<QDateTime> Prompter::settledAt(const QUuid& line) const {
    const auto at = book_.settled.constFind(line);
    return at == book_.settled.cend() ? std::nullopt : std::optional<QDateTime>(*at);
}

Prompter::~Prompter() {
    // This comes before the stops below: a start that resumes while they run still finds the
    // object through its QPointer, and only the changed number tells it to give up.
    ++attempt_;
    rescue_->endRescue();
    // A start still under way gives up when its back-end answers the stop.
    if (launching_) {
        launching_->stop();
    }
    // Only stopped here; `ai_` still owns the back-end and deletes it when the members are
    // destroyed.
    if (ai_) {
        ai_->stop();
    }
}

void Prompter::note(const QString& line) {
    book_.unsent.append(line);
    book_.callLog.append(line);
    constexpr qsizetype keptInCall = 60;
    constexpr qsizetype keptUnsent = 40;
    // The oldest lines go first: with 61 lines in the log, remove(0, 1) leaves the newest 60.
    if (book_.callLog.size() > keptInCall) {
        book_.callLog.remove(0, book_.callLog.size() - keptInCall);
    }
    if (book_.unsent.size() > keptUnsent) {
        book_.unsent.remove(0, book_.unsent.size() - keptUnsent);
    }
}

std::optional<Prompter::Line> Prompter::shownLine() const {
    const std::optional<Line> staged = onStage();
    // onStage() can return the newest line when none is on stage. Stepping back counts only from a
    // real stage line, so the ids must match before `back_` is used.
    if (back_ == 0 || !stage_ || !staged || staged->id != *stage_) {
        return staged;
    }
    const qsizetype at = lines_.indexOf(*staged);
    // With the stage line at index 5, a `back_` of 2 shows index 3, and a `back_` of 9 is held at
    // index 0.
    return lines_.at(std::max<qsizetype>(0, at - back_));
}

std::optional<Prompter::Line> Prompter::next() const {
    if (!waiting_) {
        return std::nullopt;
    }
    for (const Line& line : lines_) {
        if (line.id == *waiting_) {
            return line;
        }
    }
    // The waiting id names a line that has left the strip, so there is nothing to show next.
    return std::nullopt;
}

Prompter::Explained Prompter::explained(const QString& text) {
    return Explanations::explained(text);
}

void Prompter::setContext(const QList<QUrl>& value) {
    // The comparison includes the order, so the same files in another order count as a change and
    // are indexed again.
    if (context_ == value) {
        return;
    }
    context_ = value;
    emit contextChanged();
    files_->indexFiles();
}

void Prompter::addContext(const QList<QUrl>& files) {
    files_->addContext(files);
}

void Prompter::setWork(const std::optional<PrompterWork>& value) {
    // Copied before assign() overwrites `work_`, so that the old and new file lists can be
    // compared. Work that changes in other ways still notifies but does not index the files again.
    const QList<QUrl> before = work_ ? work_->files : QList<QUrl>();
    assign(work_, value, &Prompter::workChanged);
    if ((value ? value->files : QList<QUrl>()) != before) {
        files_->indexFiles();
    }
}

void Prompter::indexFiles() {
    files_->indexFiles();
}

QList<QUrl> Prompter::allFiles() const {
    QList<QUrl> files = work_ ? work_->files : QList<QUrl>();
    for (const QUrl& file : context_) {
        // The check runs against the list built so far, so a file in both lists, or twice in
        // `context_`, is added once. Work files a, b and context files b, c give a, b, c.
        if (!files.contains(file)) {
            files.append(file);
        }
    }
    return files;
}

const std::optional<CallLibrary>& Prompter::library() const {
    return files_->library();
}

const std::shared_ptr<MeaningIndex>& Prompter::meaning() const {
    return files_->meaning();
}

QCoro::Task<CallLibrary> Prompter::currentLibrary() {
    QCoro::Task<CallLibrary> reading = files_->currentLibrary();
    co_return co_await std::move(reading);
}

void Prompter::send(Kind kind, const QString& text, const std::optional<QString>& question, const QStringList& images) {
    messages_->send(kind, text, question, images);
}

void Prompter::streamed(int turn, const QString& text, bool final) {
    answers_->streamed(turn, text, final);
}

std::optional<Prompter::Line> Prompter::onStage() const {
    return staging_->onStage();
}

void Prompter::showNext() {
    staging_->showNext();
}

// Script parts, the read-along rows and answers during a talk

void Prompter::nextScriptPart() {
    scriptMode_->next();
}

void Prompter::showPart(int index) {
    scriptMode_->showPart(index);
}

void Prompter::backToScript() {
    scriptMode_->backToScript();
}

QList<Prompter::FocusRow> Prompter::focusRows() const {
    return focusRows_->rows();
}

void Prompter::focusAdvance() {
    focusRows_->advance();
}

bool Prompter::canAnswerInTalk() const {
    return talkAnswers_->canAnswer();
}

void Prompter::answerTheRoom() {
    talkAnswers_->answerTheRoom();
}

void Prompter::readerVoiceMoved() {
    voiceAt_ = platform::Clock::shared().now();
}

// The session

QString Prompter::makeWorkingFolder() const {
    // The base folder is the one from the `home` hook when that is set, else the platform's data
    // folder, else the system's temporary folder, so there is a path to return in each case.
    QString base;
    if (home) {
        base = home().toLocalFile();
    } else if (const auto data = platform::Places::data(); data.ok()) {
        base = data.value();
    } else {
        base = QDir::tempPath();
    }
    const QString folder = QDir(base).filePath(AgentLeftovers::workingFolderName);
    // The agents get the folder even when it could not be made: they say
    // what is wrong when they start.
    const auto made = platform::Places::ensurePrivateDir(folder);
    if (!made.ok()) {
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the working folder could not be made (") +
                                            made.error().message + u')';
    }
    return folder;
}

namespace {

// Lets a back-end go without deleting it under its own feet: the call that
// reports its end may still be running inside it.
void discard(std::unique_ptr<PrompterAI> backEnd) {
    // An empty pointer is accepted, because wire() passes the previous back-end even when there
    // was none.
    if (!backEnd) {
        return;
    }
    backEnd->stop();
    backEnd.release()->deleteLater();
}

// Gives the provider only for an agent error that asks for a sign-in; another kind of failure
// gives none.
std::optional<ProviderKind> signInOf(const AIFailure& failure) {
    if (const auto* agent = std::get_if<PrompterAIError>(&failure)) {
        if (agent->kind() == PrompterAIError::Kind::signInNeeded) {
            return agent->provider();
        }
    }
    return std::nullopt;
}

}  // namespace

QCoro::Task<> Prompter::start() {
    // A second call during a start or a session returns without touching the status or the attempt
    // number.
    if (active_ || starting_) {
        co_return;
    }
    const quint64 attempt = ++attempt_;
    const QPointer<Prompter> self(this);
    // `self` is tested first because the object may have been deleted during the wait, and
    // `attempt_` is a member of it. Use this after a co_await before touching any member.
    const auto gone = [&] { return !self || attempt_ != attempt; };
    setStarting(true);
    setStatus(PrompterStatus::starting());
    scribeDown_ = false;

    // A script needs no call rules and no back-end from launch(). Its mode gets the attempt
    // number, and `starting_` is cleared here only if this start is still the current one.
    if (mode_ == PrompterMode::script) {
        co_await scriptMode_->start(attempt);
        if (!gone()) {
            setStarting(false);
        }
        co_return;
    }

    // A copy, so that picking another model during the waits below does not change what this start
    // tries or compares against.
    const PrompterModel chosen = model_;
    // Named tasks: GCC 12 destroys a temporary in a co_await operand twice.
    QCoro::Task<bool> preparing = prepareCall(attempt, chosen);
    if (!co_await std::move(preparing)) {
        // False means the start was overtaken. `starting_` is left alone, since it may already
        // belong to a newer start.
        co_return;
    }
    QCoro::Task<std::optional<Launched>> launching = launch(attempt, chosen);
    std::optional<Launched> launched = co_await std::move(launching);
    // None means either that this start was overtaken or that no model could start; in the second
    // case launch() has already set the status and cleared `starting_`.
    if (!launched) {
        co_return;
    }
    // Read before `launched` is moved into beginCall(), for the log line at the end.
    const PrompterModel startedAs = launched->model;
    beginCall(std::move(*launched), chosen);
    if (listen_) {
        co_await hearing_->startListening();
        // The session is already active at this point, so a stop() during the wait ends it fully;
        // going on would start watching the screen after the call.
        if (gone()) {
            co_return;
        }
    }
    if (watch_) {
        looks_->startWatching();
    }
    // A status left by the fallback or by the start of listening is more useful than the default
    // one and stays. The start-up check runs only when there was no such status.
    if (!status_) {
        setStatus(listen_ ? PrompterStatus::listening() : PrompterStatus::notListening());
        checkUp();
    }
    const auto yesNo = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    qCInfo(lcPrompter).noquote() << (QStringLiteral(
                                         "prompter started (%1, %2, %3, listen %4, watch %5, %6 files, brief %7 chars)")
                                         .arg(language_, startedAs.rawValue(),
                                              instant_ ? QStringLiteral("instant") : QStringLiteral("assist"),
                                              yesNo(listen_), yesNo(watch_))
                                         .arg(context_.size())
                                         .arg(brief_.size()));
}

// Returns false only when the start was overtaken while the files were read. Members used by the
// next step, `dir_` and `callRules_`, are set before it returns true.
QCoro::Task<bool> Prompter::prepareCall(quint64 attempt, PrompterModel chosen) {
    const QPointer<Prompter> self(this);
    remember();
    keepBrief();
    remember();
    dir_ = makeWorkingFolder();
    setStatus(PrompterStatus::startingModel(PrompterFallback::title(chosen)));

    const CallLibrary library = co_await files_->currentLibrary();
    if (!self || attempt_ != attempt) {
        co_return false;
    }
    // Cleared for the new call, so that no passage counts as sent from an earlier one.
    book_.passagesSent.clear();
    qCInfo(lcPrompter).noquote() << (QStringLiteral("prompter files: %1, %2 chars, %3 passages, %4")
                                         .arg(library.documents().size())
                                         .arg(library.characters())
                                         .arg(library.passages().size())
                                         .arg(library.budget() < library.characters() ? QStringLiteral("searched")
                                                                                      : QStringLiteral("whole")));
    const std::optional<QString> cuesIn =
        cuesMine_ ? std::optional<QString>(PrompterLanguage::name(mine_)) : std::nullopt;
    // Written once and kept until stop(), so each model that launch() tries gets the same rules.
    callRules_ = PrompterRules::rules({.language = language_,
                                       .pair = pair(),
                                       .brief = brief_,
                                       .files = library.promptText(),
                                       .cuesIn = cuesIn,
                                       .talk = talk_,
                                       .whoIAm = whoIAm_,
                                       .work = work_});
    book_.callLog.clear();
    aiDown_ = false;
    co_return true;
}

// Tries the chosen model first and then the others, one at a time. `reason` keeps the first
// failure only, which is the chosen model's, so the user reads why their own choice did not start.
QCoro::Task<std::optional<Prompter::Launched>> Prompter::launch(quint64 attempt, PrompterModel chosen) {
    const QPointer<Prompter> self(this);
    QList<PrompterModel> candidates{chosen};
    candidates.append(PrompterFallback::others(chosen));
    std::optional<QString> reason;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const PrompterModel candidate = candidates.at(i);
        std::unique_ptr<PrompterAI> backEnd = candidate.make();
        // Set before the wait so that cancelStart() and the destructor can stop this back-end,
        // which only this coroutine owns. As a QPointer it becomes null if the back-end is
        // deleted.
        launching_ = backEnd.get();
        const platform::Outcome<AIFailure> outcome = co_await backEnd->start(callRules_, dir_);
        // `launching_` is not reset on this path: the object may be gone, or the pointer may
        // already belong to a newer start.
        if (!self || attempt_ != attempt) {
            discard(std::move(backEnd));
            co_return std::nullopt;
        }
        launching_ = nullptr;
        if (outcome.ok()) {
            co_return Launched{std::move(backEnd), candidate, reason};
        }
        discard(std::move(backEnd));
        // Only the chosen model raises the sign-in notice; a fallback that lacks a sign-in is
        // merely logged.
        if (candidate == chosen) {
            if (const auto provider = signInOf(outcome.error())) {
                setSignInNeeded(*provider);
            }
        }
        const QString description = describe(outcome.error());
        if (!reason) {
            reason = shortSentence(outcome.error(), PrompterFallback::title(candidate));
        }
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + candidate.rawValue() +
                                            QStringLiteral(" couldn't start (") + description + u')';
        // Reached only after the last candidate failed. With three candidates that is `i` equal to
        // 2; before that the loop goes on and `starting_` stays true.
        if (i + 1 == candidates.size()) {
            setStatus(PrompterStatus::couldNotStart(*reason));
            setStarting(false);
        }
    }
    co_return std::nullopt;
}

void Prompter::beginCall(Launched launched, PrompterModel chosen) {
    const PrompterModel startedAs = launched.model;
    if (startedAs != chosen) {
        setStatus(PrompterStatus::fellBack(launched.reason.value_or(QString()), PrompterFallback::title(startedAs)));
    }
    // The back-end is attached before `active` turns true, so whoever reacts to activeChanged
    // finds it in place.
    wire(std::move(launched.backEnd), startedAs);
    forgetTurns();
    setLines({});
    makeRoom();
    // Active is set before starting is cleared, so there is no moment with both false in which
    // another start() would be let in.
    setActive(true);
    setStarting(false);
    positionPanel(false);
    // After a fallback the status stays, because it tells the user which model answers instead.
    if (startedAs == chosen) {
        setStatus(std::nullopt);
    }
}

void Prompter::startSession() {
    // The task runs on by itself; what it comes to is the status.
    start();
}

// Attaches a back-end and replaces the one before it. The callbacks hold QPointers, so one that
// arrives after the session object was deleted does nothing.
void Prompter::wire(std::unique_ptr<PrompterAI> backEnd, PrompterModel model) {
    const QPointer<Prompter> self(this);
    const QPointer<PrompterAI> wired(backEnd.get());
    // Builds the callbacks for text and for the end of an answer, which differ only in the `final`
    // flag.
    const auto answer = [self](bool final) {
        return [self, final](int turn, const QString& text) {
            if (!self) {
                return;
            }
            // Turn -1 is the start-up check. Its answer goes to the check alone and does not
            // become a row in the strip.
            if (turn == -1) {
                self->checkAnswered(text, final);
            } else {
                self->answers_->streamed(turn, text, final);
            }
        };
    };
    backEnd->onText = answer(false);
    backEnd->onDone = answer(true);
    backEnd->onFail = [self, wired](const QString& text) {
        // Only the back-end attached now may report a failure. One that was replaced or let go is
        // ignored, so its late failure cannot mark its successor as down.
        if (!self || !wired || self->ai_.get() != wired.data()) {
            return;
        }
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the AI failed in the call (") + text + u')';
        self->backEndDown();
        // The held call instruction goes with the rescue's next message, not
        // when some later answer ends.
        self->book_.callWaiting = false;
        // The bridge is for a question still in last place: if `asked` holds turn 7 and the newest
        // is 8, it is skipped and only the rescue runs.
        if (self->book_.asked && self->book_.asked->turn == self->book_.newest) {
            self->rescue_->bridge(self->book_.newest);
        }
        self->rescue_->rescue(QStringLiteral("it failed"));
    };
    // The move empties `ai_` before the old back-end is stopped, so a failure it reports while
    // stopping no longer matches in `onFail` and starts no rescue.
    discard(std::move(ai_));
    ai_ = std::move(backEnd);
    aiModel_ = model;
    setRunning(model);
}

// `ai_` stays attached, since this can run inside that back-end's own failure callback.
void Prompter::backEndDown() {
    aiDown_ = true;
    setRunning(std::nullopt);
}

void Prompter::cancelStart() {
    // Moved on before the back-end is stopped, so that launch(), once it resumes, sees it was
    // overtaken and does not try the next model.
    ++attempt_;
    setStarting(false);
    if (launching_) {
        launching_->stop();
        // Only the pointer is dropped. launch() still owns the back-end and discards it when its
        // wait ends.
        launching_ = nullptr;
    }
    setStatus(std::nullopt);
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter start cancelled");
}

void Prompter::stop() {
    // Before beginCall() there is only a start to cancel and the next check returns. After it the
    // session is active, even if listening is still being set up, and the full stop below runs.
    if (starting_) {
        cancelStart();
    }
    if (!active_) {
        return;
    }
    // Makes a start() that is still waiting for listening to begin give up instead of going on
    // with an ended call.
    ++attempt_;
    // Done while the content is still that of the call, because the changes below may animate.
    makeRoom();
    setActive(false);
    looks_->stopWatching();
    hearing_->stopListening();
    if (mode_ == PrompterMode::script && onPart) {
        onPart(std::nullopt);
    }
    scriptMode_->end();
    setTalkAnswer(std::nullopt);
    rescue_->endRescue();
    book_.asked.reset();
    book_.standIn.reset();
    book_.earlierStandIns.clear();
    callRules_.clear();
    book_.callLog.clear();
    aiDown_ = false;
    discard(std::move(ai_));
    aiModel_.reset();
    setRunning(std::nullopt);
    setThinking(false);
    // An explanation answers what was said in this call; the next one
    // begins without it.
    setExplanation(std::nullopt);
    setExplaining(false);
    setExplainsUnder(false);
    // Cleared before preflightAfterCall() further down, which may put a status of its own on the
    // panel.
    setStatus(std::nullopt);
    setDocked(false);
    setOpen(std::nullopt);
    setStage(std::nullopt);
    setWaiting(std::nullopt);
    // Cleared here because forgetTurns() does not touch these at the next call.
    book_.settled.clear();
    book_.answering.reset();
    book_.callWaiting = false;
    // A check still pending from this call must not write to the panel after it has ended.
    checkWatch_.cancel();
    readyRevert_.cancel();
    // What would keep the next call from being heard is still true.
    preflightAfterCall();
    // Placed last, after docking and the open side were reset, so the frame is worked out for the
    // panel at rest.
    positionPanel(false);
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter stopped");
}

void Prompter::theySaidForTest(const QString& text) {
    // Recorded first, so the phrase is in the transcript when the AI is asked about it.
    callTranscript_->recordThem(text);
    turnTaking_->askCall();
}

void Prompter::hide() {
    // A hidden panel stays as it is; the settings are saved all the same.
    if (!shown_ && !active_ && !starting_) {
        remember();
        return;
    }
    if (active_ || starting_) {
        stop();
    }
    remember();
    setShown(false);
    platform::Clock& clock = platform::Clock::shared();
    // Timers from an earlier hide are dropped, so the delays below count from this one.
    hideFade_.cancel();
    hideOrderOut_.cancel();
    // Only the island fades: it begins at 300 ms and takes 100 ms, so it is done at 400 ms, just
    // before the panel is taken off the screen at 420 ms.
    if (placement_ == PrompterPlacement::island) {
        hideFade_ = clock.after(300ms, this, [this] {
            if (!shown_ && panel_) {
                panel_->setOpacity(0, 100ms);
            }
        });
    }
    hideOrderOut_ = clock.after(420ms, this, [this] {
        // The panel may have been shown again during the delay; it must then keep its state and
        // its pointer tick.
        if (shown_) {
            return;
        }
        setDocked(false);
        setOpen(std::nullopt);
        stopWatchingPointer();
        // No panel exists before the first show(), and a start or a session can be hidden without
        // one.
        if (panel_) {
            panel_->orderOut();
        }
    });
}

// Spoken answers and screen looks

void Prompter::setSpeakAsMe(bool value) {
    voice_->set(value);
}

QString Prompter::voiceTitle() const {
    return voice_->title();
}

void Prompter::commentOnScreen() {
    looks_->commentOnScreen();
}

// Explanations and private questions

void Prompter::explain() {
    explanations_->explain();
}

void Prompter::closeExplanation() {
    explanations_->closeExplanation();
}

void Prompter::ask(const QString& question) {
    explanations_->ask(question);
}
