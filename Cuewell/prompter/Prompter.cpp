#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/ai/AgentLeftovers.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/hearing/EchoGate.h"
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
#include "Cuewell/prompter/PrompterPreflight.h"
#include "Cuewell/prompter/PrompterRules.h"
#include "Cuewell/prompter/PrompterSignIn.h"
#include "Cuewell/prompter/PrompterStage.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "Cuewell/prompter/ScreenLooks.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "Cuewell/prompter/SpokenAnswers.h"
#include "Cuewell/prompter/TalkAnswers.h"
#include "Cuewell/prompter/TurnTaking.h"
#include "HelvaneKit/following/MeaningIndex.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/places/Places.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// The key of one of the session's settings.
QString prompterSettingKey(const char* name) {
    return QStringLiteral("prompter.") + QLatin1String(name);
}

}  // namespace

Prompter::Prompter(QObject* parent) : Prompter(platform::Defaults::standard(), parent) {}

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
    connect(this, &Prompter::heartbeat, this, [this] { staging_->checkStage(); });
    focusStepAt_ = platform::Clock::shared().now();
    pinned_ = defaults_.flag(QStringLiteral("prompter.pinnedBottom"));
    whoIAm_ = defaults_.string(QStringLiteral("prompter.whoIAm"));
    mine_ = PrompterHost::languages.mine;
    other_ = PrompterHost::languages.other;
}

// The collaborators of the call session, each handed its faces: the facts it
// reads and the changes and calls it makes, bound to the one owner of that
// rule or value.

std::unique_ptr<TurnTaking> Prompter::makeTurnTaking() {
    TurnTaking::Facts facts;
    facts.active = [this] { return active_; };
    facts.listening = [this] { return listen_; };
    facts.mode = [this] { return mode_; };
    facts.heard = [this] { return heard_; };
    facts.instant = [this] { return instant_; };
    facts.spoken = [this] { return spoken_; };
    facts.lastSound = [this] { return hearing_->gate()->lastSound(); };
    facts.voiceSpeaking = [this] { return voice_->speakingLine().has_value(); };
    facts.answeringSince = [this] {
        return book_.answering ? std::optional<QDateTime>(book_.answering->since) : std::nullopt;
    };
    TurnTaking::Calls calls;
    calls.setHeard = [this](const QString& text) { setHeard(text); };
    calls.hushVoice = [this] { voice_->hush(); };
    calls.recordThem = [this](const QString& text) { callTranscript_->recordThem(text); };
    calls.holdQuestion = [this] { book_.callWaiting = true; };
    calls.freshShot = [this] { return looks_->freshShot(); };
    calls.send = [this](PrompterKind kind, const QString& text, const QStringList& images) {
        send(kind, text, std::nullopt, images);
    };
    return std::make_unique<TurnTaking>(this, std::move(facts), std::move(calls));
}

std::unique_ptr<Explanations> Prompter::makeExplanations() {
    Explanations::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.heard = [this] { return heard_; };
    facts.mine = [this] { return mine_; };
    facts.spoken = [this] { return spoken_; };
    facts.open = [this] { return explanation_.has_value(); };
    facts.onStage = [this] { return onStage(); };
    facts.settledAt = [this](const QUuid& line) { return settledAt(line); };
    facts.beingWritten = [this](const QUuid& line) {
        return std::find(book_.lineOf.cbegin(), book_.lineOf.cend(), line) != book_.lineOf.cend();
    };
    Explanations::Calls calls;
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
    facts.backEndFree = [this] { return ai_ && !ai_->busy(); };
    return std::make_unique<ScreenLooks>(
        std::move(facts), [this](const QString& status) { setStatus(status); },
        [this](const QString& instruction, const QStringList& images) {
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
    calls.report = [this](const FileSizes& sizes, const QSet<QUrl>& unreadable, const QString& summary) {
        setFileSizes(sizes);
        setUnreadable(unreadable);
        setFilesSummary(summary);
    };
    return std::make_unique<CallFiles>(this, std::move(facts), std::move(calls));
}

std::unique_ptr<FocusRows> Prompter::makeFocusRows() {
    FocusRows::Facts facts;
    facts.onStage = [this] { return onStage(); };
    facts.next = [this] { return next(); };
    facts.shownLine = [this] { return shownLine(); };
    facts.back = [this] { return back_; };
    facts.focusStep = [this] { return focusStep_; };
    facts.focusStepAt = [this] { return focusStepAt_; };
    facts.voiceAt = [this] { return voiceAt_; };
    facts.micOn = [this] { return micOn_; };
    facts.waiting = [this] { return waiting_.has_value(); };
    FocusRows::Calls calls;
    calls.setFocusStep = [this](int step) { stepFocusTo(step); };
    calls.showNext = [this] { showNext(); };
    return std::make_unique<FocusRows>(std::move(facts), std::move(calls));
}

std::unique_ptr<PrompterStage> Prompter::makeStage() {
    PrompterStage::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.stage = [this] { return stage_; };
    facts.waiting = [this] { return waiting_; };
    facts.voiceAt = [this] { return voiceAt_; };
    facts.settledAt = [this](const QUuid& line) { return settledAt(line); };
    facts.back = [this] { return back_; };
    facts.focus = [this] { return focus_; };
    facts.panel = [this] {
        return panel_ ? std::optional<PrompterStage::PanelAt>(
                            {pointerForTest.value_or(panel_->pointer().at), panel_->frame()})
                      : std::nullopt;
    };
    PrompterStage::Calls calls;
    calls.setStage = [this](const std::optional<QUuid>& line) { setStage(line); };
    calls.setWaiting = [this](const std::optional<QUuid>& line) { setWaiting(line); };
    calls.setFocusStep = [this](int step) { stepFocusTo(step); };
    calls.setBack = [this](int back) { setBack(back); };
    calls.checkMicrophone = [this] { hearing_->microphone().check(); };
    calls.expectWords = [this] { reader_->expectWords(); };
    calls.moveGuess = [this] { reader_->moveGuess(); };
    calls.checkTurn = [this] { turnTaking_->checkTurn(); };
    calls.stepFocus = [this] { focusRows_->step(); };
    return std::make_unique<PrompterStage>(std::move(facts), std::move(calls));
}

std::unique_ptr<CallTranscript> Prompter::makeCallTranscript() {
    CallTranscript::Facts facts;
    facts.mode = [this] { return mode_; };
    facts.heard = [this] { return heard_; };
    facts.spoken = [this] { return spoken_; };
    facts.onStage = [this] { return onStage(); };
    facts.talkAnswerAt = [this] { return talkAnswer_ ? std::optional<QDateTime>(talkAnswerAt_) : std::nullopt; };
    facts.microphone = [this]() -> const Microphone& { return hearing_->microphone(); };
    facts.coupling = [this] { return hearing_->gate()->coupling(); };
    facts.callSound = [this] { return hearing_->gate()->lastSound(); };
    CallTranscript::Calls calls;
    calls.note = [this](const QString& line) { note(line); };
    calls.closeTurn = [this](const QString& text) { turnTaking_->closeTurn(text); };
    calls.askedAlready = [this](const QString& text) { return turnTaking_->askedAlready(text); };
    calls.finalSegment = [this](const QString& text) { turnTaking_->finalSegment(text); };
    calls.answerInTalk = [this] { talkAnswers_->answerInTalk(); };
    calls.burn = [this](const QString& text, int task) { reader_->burn(text, task, ReadingSource::scribe); };
    return std::make_unique<CallTranscript>(this, std::move(facts), std::move(calls));
}

std::unique_ptr<SpokenAnswers> Prompter::makeSpokenAnswers() {
    SpokenAnswers::Facts facts;
    facts.speakAsMe = [this] { return speakAsMe_; };
    facts.voiceProblem = [this] { return voiceProblem_; };
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.spoken = [this] { return spoken_; };
    SpokenAnswers::Calls calls;
    calls.setSpeakAsMe = [this](bool on) { assign(speakAsMe_, on, &Prompter::speakAsMeChanged); };
    calls.setVoiceProblem = [this](const std::optional<QString>& problem) { setVoiceProblem(problem); };
    calls.setLines = [this](const QList<PrompterLine>& lines) { setLines(lines); };
    calls.note = [this](const QString& line) { note(line); };
    return std::make_unique<SpokenAnswers>(defaults_, std::move(facts), std::move(calls));
}

std::unique_ptr<PrompterMessages> Prompter::makeMessages() {
    PrompterMessages::Facts facts;
    facts.backEnd = [this] { return ai_.get(); };
    facts.aiDown = [this] { return aiDown_; };
    facts.stage = [this] { return stage_; };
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
    calls.replaceText = [this](qsizetype index, const QString& text) {
        lines_[index].text = text;
        emit linesChanged();
    };
    calls.setStage = [this](const std::optional<QUuid>& line) { setStage(line); };
    calls.setWaiting = [this](const std::optional<QUuid>& line) { setWaiting(line); };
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
    facts.running = [this] { return running_; };
    facts.backEnd = [this] { return ai_.get(); };
    facts.aiDown = [this] { return aiDown_; };
    facts.callRules = [this] { return callRules_; };
    facts.folder = [this] { return dir_; };
    facts.recentThem = [this]() -> const QList<CallTranscript::Said>& { return callTranscript_->recentThem(); };
    facts.library = [this]() -> const std::optional<CallLibrary>& { return files_->library(); };
    BackEndRescue::Calls calls;
    calls.showRow = [this](int turn, const QString& text) { answers_->show(turn, text); };
    calls.streamed = [this](int turn, const QString& text, bool final) { answers_->streamed(turn, text, final); };
    calls.setStatus = [this](const std::optional<QString>& status) { setStatus(status); };
    calls.adopt = [this](std::unique_ptr<PrompterAI> winner, PrompterModel model) {
        aiDown_ = false;
        wire(std::move(winner), model);
    };
    return std::make_unique<BackEndRescue>(this, book_, std::move(facts), std::move(calls));
}

std::unique_ptr<CallHearing> Prompter::makeHearing() {
    CallHearing::Facts facts;
    facts.active = [this] { return active_; };
    facts.listen = [this] { return listen_; };
    facts.mode = [this] { return mode_; };
    facts.engine = [this] { return engine_; };
    facts.instant = [this] { return instant_; };
    facts.pair = [this] { return pair(); };
    facts.isAuto = [this] { return isAuto(); };
    facts.language = [this] { return language_; };
    facts.spoken = [this] { return spoken_; };
    facts.mine = [this] { return mine_; };
    facts.scribeDown = [this] { return scribeDown_; };
    facts.micOn = [this] { return micOn_; };
    facts.statusKind = [this] { return PrompterStatus::kindOf(status_); };
    CallHearing::Calls calls;
    calls.setStatus = [this](const std::optional<QString>& status) { setStatus(status); };
    calls.turnListenOff = [this] { turnListenOff(); };
    calls.setSpoken = [this](const QString& language) { setSpoken(language); };
    calls.setHeard = [this](const QString& text) { setHeard(text); };
    calls.setScribeDown = [this] { scribeDown_ = true; };
    calls.remember = [this] { remember(); };
    calls.note = [this](const QString& line) { note(line); };
    calls.theySaid = [this](const QString& text) { callTranscript_->theySaid(text); };
    calls.callPartial = [this](const QString& text) { turnTaking_->callPartial(text); };
    calls.iSaid = [this](const QString& text) { callTranscript_->iSaid(text); };
    calls.iSpeak = [this](std::chrono::nanoseconds late) { callTranscript_->iSpeak(late); };
    calls.scribeSaid = [this](const QString& text) { callTranscript_->scribeSaid(text); };
    calls.scribeHears = [this](const QString& text) { callTranscript_->scribeHears(text); };
    calls.burn = [this](const QString& text, int task, ReadingSource source) { reader_->burn(text, task, source); };
    calls.expectWords = [this] { reader_->expectWords(); };
    Microphone::Facts heard;
    heard.active = facts.active;
    heard.listen = facts.listen;
    heard.micOn = facts.micOn;
    heard.statusKind = facts.statusKind;
    heard.micAt = [this] { return micAt_; };
    heard.testInput = [this] { return testMic; };
    Microphone::Calls meter;
    meter.setMicOn = [this](bool on) { setMicOn(on); };
    meter.setMicLevel = [this](float level) { setMicLevel(level); };
    meter.setMicVoice = [this](bool voice) { setMicVoice(voice); };
    meter.setMicAt = [this](std::chrono::nanoseconds at) { micAt_ = at; };
    meter.setStatus = calls.setStatus;
    return std::make_unique<CallHearing>(this, std::move(facts), std::move(calls), std::move(heard), std::move(meter));
}

std::unique_ptr<ReaderFollowing> Prompter::makeReader() {
    ReaderFollowing::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.spoken = [this] { return spoken_; };
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.stage = [this] { return stage_; };
    facts.onStage = [this] { return onStage(); };
    facts.next = [this] { return next(); };
    facts.scriptPart = [this] { return scriptPart_; };
    facts.talkAnswer = [this] { return talkAnswer_; };
    facts.talkAnswerAt = [this] { return talkAnswerAt_; };
    facts.settled = [this](const QUuid& line) { return book_.settled.contains(line); };
    facts.micOn = [this] { return micOn_; };
    facts.micVoice = [this] { return micVoice_; };
    facts.micAt = [this] { return micAt_; };
    facts.userVoiceAt = [this] { return hearing_->microphone().userVoiceAt(); };
    facts.readEar = [this] { return hearing_->readEar(); };
    facts.expecting = [this] { return hearing_->expecting(); };
    facts.follower = [this] {
        std::optional<ScriptFollower>& follower = scriptMode_->follower();
        return follower ? &*follower : nullptr;
    };
    facts.partLine = [this](int part) { return scriptMode_->madeLine(part); };
    facts.scriptWords = [this] { return scriptMode_->expected(); };
    ReaderFollowing::Calls calls;
    calls.setLines = [this](const QList<PrompterLine>& lines) { setLines(lines); };
    calls.voiceMoved = [this](const QDateTime& at) { voiceAt_ = at; };
    calls.heardInRoom = [this](const QString& text, int task) { talkAnswers_->heardInRoom(text, task); };
    calls.setTalkAnswer = [this](const std::optional<QUuid>& line) { setTalkAnswer(line); };
    calls.backToScript = [this] { backToScript(); };
    calls.setExpecting = [this](const QString& key) { hearing_->setExpecting(key); };
    calls.showScriptPart = [this](int part) { scriptMode_->showScriptPart(part); };
    return std::make_unique<ReaderFollowing>(this, std::move(facts), std::move(calls));
}

std::unique_ptr<ScriptMode> Prompter::makeScriptMode() {
    ScriptMode::Facts facts;
    facts.attempt = [this] { return attempt_; };
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.script = [this] { return script_; };
    facts.outline = [this] { return outline; };
    facts.context = [this] { return context_; };
    facts.pair = [this] { return pair(); };
    facts.language = [this] { return language_; };
    facts.mine = [this] { return mine_; };
    facts.spoken = [this] { return spoken_; };
    facts.scriptLanguage = [this] { return scriptLanguage(); };
    facts.engine = [this] { return engine_; };
    facts.scribeDown = [this] { return scribeDown_; };
    facts.hasScribeKey = [this] { return hearing_->scribeKey().has_value(); };
    facts.micOn = [this] { return micOn_; };
    facts.statusKind = [this] { return PrompterStatus::kindOf(status_); };
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.scriptPart = [this] { return scriptPart_; };
    facts.talkAnswer = [this] { return talkAnswer_; };
    facts.answersInTalk = [this] { return answersInTalk_; };
    return std::make_unique<ScriptMode>(this, std::move(facts), scriptModeCalls());
}

ScriptMode::Calls Prompter::scriptModeCalls() {
    ScriptMode::Calls calls;
    calls.setStatus = [this](const std::optional<QString>& status) { setStatus(status); };
    calls.setScript = [this](const QString& text) { setScript(text); };
    calls.setSpoken = [this](const QString& language) { setSpoken(language); };
    calls.setScriptPartCount = [this](int count) { setScriptPartCount(count); };
    calls.setScriptPart = [this](int part) { setScriptPart(part); };
    calls.setLines = [this](const QList<PrompterLine>& lines) { setLines(lines); };
    calls.setStage = [this](const std::optional<QUuid>& line) { setStage(line); };
    calls.setWaiting = [this](const std::optional<QUuid>& line) { setWaiting(line); };
    calls.setTalkAnswer = [this](const std::optional<QUuid>& line) { setTalkAnswer(line); };
    calls.setBack = [this](int back) { setBack(back); };
    calls.setFocusStep = [this](int step) { setFocusStep(step); };
    calls.focusNow = [this] { focusStepAt_ = platform::Clock::shared().now(); };
    calls.partShown = [this](std::optional<int> part) {
        if (onPart) {
            onPart(part);
        }
    };
    calls.settle = [this](const QUuid& line, const QDateTime& at) { book_.settled.insert(line, at); };
    calls.forgetSettled = [this] { book_.settled.clear(); };
    calls.forgetTurns = [this] { forgetTurns(); };
    calls.listen = [this] { assign(listen_, true, &Prompter::listenChanged); };
    calls.setActive = [this] { setActive(true); };
    calls.makeRoom = [this] { makeRoom(); };
    calls.positionPanel = [this] { positionPanel(false); };
    calls.scriptStarted = [this] { reader_->scriptStarted(); };
    calls.forgetBases = [this] { reader_->forgetBases(); };
    calls.forgetRoom = [this] { talkAnswers_->forgetRoom(); };
    calls.readyForQuestions = [this] { talkAnswers_->readyForQuestions(); };
    calls.authorize = [this] { return hearing_->engines().authorize(); };
    calls.elevenKey = [this] { return hearing_->engines().elevenKey(); };
    calls.setScribeKey = [this](const std::optional<QString>& key) { hearing_->setScribeKey(key); };
    calls.hearBothSides = [this] { hearing_->hearBothSides(); };
    calls.startMicrophone = [this] { hearing_->microphone().start(); };
    calls.stopMicrophone = [this] { hearing_->microphone().stop(); };
    calls.forgetExpected = [this] { hearing_->setExpecting(QString()); };
    return calls;
}

std::unique_ptr<TalkAnswers> Prompter::makeTalkAnswers() {
    TalkAnswers::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.model = [this] { return model_; };
    facts.backEnd = [this] { return ai_.get(); };
    facts.spoken = [this] { return spoken_; };
    facts.pair = [this] { return pair(); };
    facts.brief = [this] { return brief_; };
    facts.script = [this] { return script_; };
    facts.talk = [this] { return talk_; };
    facts.whoIAm = [this] { return whoIAm_; };
    facts.work = [this] { return work_; };
    facts.status = [this] { return status_; };
    facts.recentThem = [this]() -> const QList<CallTranscript::Said>& { return callTranscript_->recentThem(); };
    facts.hasScribeKey = [this] { return hearing_->scribeKey().has_value(); };
    facts.supports = [this](const QString& language) { return hearing_->engines().supports(language); };
    facts.capturesCall = [this] { return hearing_->capturesCall(); };
    TalkAnswers::Calls calls;
    calls.makeFolder = [this] { return dir_ = makeWorkingFolder(); };
    calls.currentLibrary = [this] { return currentLibrary(); };
    calls.newConversation = [this](const QString& rules) {
        book_.passagesSent.clear();
        callRules_ = rules;
        book_.callLog.clear();
        aiDown_ = false;
    };
    calls.adopt = [this](std::unique_ptr<PrompterAI> backEnd, PrompterModel model) { wire(std::move(backEnd), model); };
    calls.setStatus = [this](const std::optional<QString>& status) { setStatus(status); };
    calls.forgetUnsent = [this] { book_.unsent.clear(); };
    calls.note = [this](const QString& line) { note(line); };
    calls.send = [this](PrompterKind kind, const QString& text) { send(kind, text); };
    calls.hearOneLanguage = [this] { hearing_->hearOneLanguage(); };
    calls.startSystemAudio = [this] { return hearing_->startSystemAudio(); };
    return std::make_unique<TalkAnswers>(this, std::move(facts), std::move(calls));
}

std::unique_ptr<PanelPointer> Prompter::makePointer() {
    PanelPointer::Facts facts;
    facts.active = [this] { return active_; };
    facts.shown = [this] { return shown_; };
    facts.mode = [this] { return mode_; };
    facts.panel = [this] { return panel_.get(); };
    facts.screen = [this] { return screen(); };
    facts.pointerForTest = [this] { return pointerForTest; };
    facts.pinned = [this] { return pinned_; };
    facts.docked = [this] { return docked_; };
    facts.open = [this] { return open_; };
    facts.water = [this] { return water_; };
    facts.top = [this] { return top_; };
    facts.body = [this] { return body(); };
    facts.cut = [this] { return cut(); };
    facts.notchWidth = [this] { return notchWidth_; };
    facts.focus = [this] { return focus_; };
    facts.explanationUnder = [this] { return explanation_.has_value() && explainsUnder_; };
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.stage = [this] { return stage_; };
    facts.back = [this] { return back_; };
    PanelPointer::Calls calls;
    calls.heartbeat = [this] { emit heartbeat(); };
    calls.setWater = [this](const std::optional<QPointF>& point) { setWater(point); };
    calls.setOpen = [this](const std::optional<Side>& side) { setOpen(side); };
    calls.setDocked = [this](bool bottom) { setDocked(bottom); };
    calls.setPinned = [this](bool bottom) { setPinned(bottom); };
    calls.setBack = [this](int back) { setBack(back); };
    calls.positionPanel = [this](bool animated) { positionPanel(animated); };
    return std::make_unique<PanelPointer>(this, defaults_, std::move(facts), std::move(calls));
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
    focusStepAt_ = platform::Clock::shared().now();
}

std::optional<QDateTime> Prompter::settledAt(const QUuid& line) const {
    const auto at = book_.settled.constFind(line);
    return at == book_.settled.cend() ? std::nullopt : std::optional<QDateTime>(*at);
}

Prompter::~Prompter() {
    ++attempt_;
    rescue_->endRescue();
    // A start still under way gives up when its back-end answers the stop.
    if (launching_) {
        launching_->stop();
    }
    if (ai_) {
        ai_->stop();
    }
}

void Prompter::setActive(bool value) {
    assign(active_, value, &Prompter::activeChanged);
}

void Prompter::setStarting(bool value) {
    assign(starting_, value, &Prompter::startingChanged);
}

void Prompter::setShown(bool value) {
    assign(shown_, value, &Prompter::shownChanged);
}

void Prompter::setStatus(const std::optional<QString>& value) {
    assign(status_, value, &Prompter::statusChanged);
}

void Prompter::setThinking(bool value) {
    assign(thinking_, value, &Prompter::thinkingChanged);
}

void Prompter::setRunning(const std::optional<PrompterModel>& value) {
    assign(running_, value, &Prompter::runningChanged);
}

void Prompter::setSignInNeeded(const std::optional<ProviderKind>& value) {
    assign(signInNeeded_, value, &Prompter::signInNeededChanged);
}

void Prompter::setLines(const QList<PrompterLine>& value) {
    assign(lines_, value, &Prompter::linesChanged);
}

void Prompter::setHeard(const QString& value) {
    assign(heard_, value, &Prompter::heardChanged);
}

void Prompter::setExplanation(const std::optional<QString>& value) {
    assign(explanation_, value, &Prompter::explanationChanged);
}

void Prompter::setExplaining(bool value) {
    assign(explaining_, value, &Prompter::explainingChanged);
}

void Prompter::setExplainsUnder(bool value) {
    assign(explainsUnder_, value, &Prompter::explainsUnderChanged);
}

void Prompter::setUnreadable(const QSet<QUrl>& value) {
    assign(unreadable_, value, &Prompter::unreadableChanged);
}

void Prompter::setFileSizes(const FileSizes& value) {
    assign(fileSizes_, value, &Prompter::fileSizesChanged);
}

void Prompter::setFilesSummary(const QString& value) {
    assign(filesSummary_, value, &Prompter::filesSummaryChanged);
}

void Prompter::setInstant(bool value) {
    assign(instant_, value, &Prompter::instantChanged);
}

void Prompter::setBrief(const QString& value) {
    assign(brief_, value, &Prompter::briefChanged);
}

void Prompter::setBriefs(const QStringList& value) {
    assign(briefs_, value, &Prompter::briefsChanged);
}

void Prompter::setTalk(const QString& value) {
    assign(talk_, value, &Prompter::talkChanged);
}

void Prompter::setCuesMine(bool value) {
    assign(cuesMine_, value, &Prompter::cuesMineChanged);
}

void Prompter::setEngine(HearingEngine value) {
    assign(engine_, value, &Prompter::engineChanged);
}

void Prompter::setHasElevenKey(bool value) {
    assign(hasElevenKey_, value, &Prompter::hasElevenKeyChanged);
}

void Prompter::setAnswersInTalk(bool value) {
    assign(answersInTalk_, value, &Prompter::answersInTalkChanged);
}

void Prompter::setLanguage(const QString& value) {
    assign(language_, value, &Prompter::languageChanged);
}

void Prompter::setSpoken(const QString& value) {
    assign(spoken_, value, &Prompter::spokenChanged);
}

void Prompter::setMicLevel(float value) {
    assign(micLevel_, value, &Prompter::micLevelChanged);
}

void Prompter::setMicOn(bool value) {
    assign(micOn_, value, &Prompter::micOnChanged);
}

void Prompter::setMicVoice(bool value) {
    assign(micVoice_, value, &Prompter::micVoiceChanged);
}

void Prompter::setVoiceProblem(const std::optional<QString>& value) {
    assign(voiceProblem_, value, &Prompter::voiceProblemChanged);
}

void Prompter::setScript(const QString& value) {
    assign(script_, value, &Prompter::scriptChanged);
}

void Prompter::setScriptPart(int value) {
    assign(scriptPart_, value, &Prompter::scriptPartChanged);
}

void Prompter::setScriptPartCount(int value) {
    assign(scriptPartCount_, value, &Prompter::scriptPartCountChanged);
}

void Prompter::setBack(int value) {
    assign(back_, value, &Prompter::backChanged);
}

void Prompter::setFocusStep(int value) {
    assign(focusStep_, value, &Prompter::focusStepChanged);
}

void Prompter::setStage(const std::optional<QUuid>& value) {
    assign(stage_, value, &Prompter::stageChanged);
}

void Prompter::setWaiting(const std::optional<QUuid>& value) {
    assign(waiting_, value, &Prompter::waitingChanged);
}

void Prompter::setTalkAnswer(const std::optional<QUuid>& value) {
    assign(talkAnswer_, value, &Prompter::talkAnswerChanged);
}

void Prompter::setTop(double value) {
    assign(top_, value, &Prompter::topChanged);
}

void Prompter::setNotchWidth(double value) {
    assign(notchWidth_, value, &Prompter::notchWidthChanged);
}

void Prompter::setPlacement(const PrompterPlacement& value) {
    assign(placement_, value, &Prompter::placementChanged);
}

void Prompter::setDocked(bool value) {
    assign(docked_, value, &Prompter::dockedChanged);
}

void Prompter::setPinned(bool value) {
    assign(pinned_, value, &Prompter::pinnedChanged);
}

void Prompter::setOpen(const std::optional<Side>& value) {
    assign(open_, value, &Prompter::openChanged);
}

void Prompter::setWater(const std::optional<QPointF>& value) {
    assign(water_, value, &Prompter::waterChanged);
}

void Prompter::setModel(PrompterModel value) {
    if (model_ == value) {
        return;
    }
    model_ = value;
    emit modelChanged();
    setSignInNeeded(std::nullopt);
}

void Prompter::note(const QString& line) {
    book_.unsent.append(line);
    book_.callLog.append(line);
    constexpr qsizetype keptInCall = 60;
    constexpr qsizetype keptUnsent = 40;
    if (book_.callLog.size() > keptInCall) {
        book_.callLog.remove(0, book_.callLog.size() - keptInCall);
    }
    if (book_.unsent.size() > keptUnsent) {
        book_.unsent.remove(0, book_.unsent.size() - keptUnsent);
    }
}

void Prompter::keepBrief() {
    const QString kept = brief_.trimmed();
    if (kept.isEmpty()) {
        return;
    }
    constexpr qsizetype keptBriefs = 12;
    QStringList earlier{kept};
    for (const QString& old : std::as_const(briefs_)) {
        if (old.trimmed() != kept) {
            earlier.append(old);
        }
    }
    setBriefs(earlier.mid(0, keptBriefs));
}

QString Prompter::briefAsks() const {
    if (work_) {
        return QStringLiteral("What's this one for? Who's there and what you want out of it. ") + work_->name +
               QStringLiteral(" it already knows.");
    }
    if (!whoIAm_.isEmpty()) {
        return QStringLiteral("Brief it: who you're meeting and why, what you want out of it, how to answer (prices, "
                              "limits, tone). Who you are it already knows.");
    }
    return QStringLiteral("Brief it: who you are, who you're meeting and why, what you want out of it, how to answer "
                          "(prices, limits, tone). It's kept for next time.");
}

std::optional<Prompter::Line> Prompter::shownLine() const {
    const std::optional<Line> staged = onStage();
    if (back_ == 0 || !stage_ || !staged || staged->id != *stage_) {
        return staged;
    }
    const qsizetype at = lines_.indexOf(*staged);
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
    return std::nullopt;
}

QStringList Prompter::pair() const {
    QStringList languages{mine_};
    if (other_) {
        languages.append(*other_);
    }
    return languages;
}

bool Prompter::isAuto() const {
    return language_ == QStringLiteral("auto") && other_.has_value();
}

QString Prompter::languageTitle() const {
    if (isAuto()) {
        QStringList codes;
        for (const QString& language : pair()) {
            codes.append(QLocale(QLocale::English).toUpper(PrompterLanguage::code(language)));
        }
        return QStringLiteral("Auto ") + codes.join(u'/');
    }
    const QString chosen = language_ == QStringLiteral("auto") ? mine_ : language_;
    return PrompterLanguage::native(chosen, false);
}

double Prompter::body() const {
    if (active_) {
        double height = focus_ ? 196 : 142;
        if (explanation_ && !explanation_->isEmpty()) {
            height += explainsUnder_ ? 96 : 40;
        }
        return height;
    }
    if (mode_ == PrompterMode::script && !PrompterHost::deck) {
        return 168;
    }
    return PrompterHost::tidy ? 272 : 240;
}

double Prompter::strip() const {
    if (placement_ == PrompterPlacement::island) {
        return body();
    }
    return docked_ ? body() + 6 : top_ + body();
}

double Prompter::inset() const {
    if (placement_ == PrompterPlacement::island) {
        return 14;
    }
    return docked_ ? 12 : top_ + 6;
}

double Prompter::cut() const {
    if (!open_ || docked_) {
        return 0;
    }
    const double side = (focus_ && active_) ? 190 : 410;
    const double housing = placement_ == PrompterPlacement::island ? 60 : notchWidth_ / 2 + 14 + 8;
    return std::max(0.0, side - housing);
}

QSizeF Prompter::closedSize() const {
    if (placement_ == PrompterPlacement::island) {
        return {180, 36};
    }
    return {notchWidth_ + 28, docked_ ? 8.0 : top_};
}

Prompter::Explained Prompter::explained(const QString& text) {
    Explained parts;
    const auto rest = [](const QString& line, qsizetype label) { return line.mid(label).trimmed(); };
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const QString upper = line.toUpper();
        if (upper.startsWith(QStringLiteral("WANT:"))) {
            parts.want = rest(line, 5);
        } else if (upper.startsWith(QStringLiteral("WHY:"))) {
            parts.why = rest(line, 4);
        } else if (upper.startsWith(QStringLiteral("SAY:"))) {
            QString say = rest(line, 4);
            const auto isQuote = [](QChar c) { return c == u'"' || c == u'\u201C' || c == u'\u201D'; };
            while (!say.isEmpty() && isQuote(say.front())) {
                say.remove(0, 1);
            }
            while (!say.isEmpty() && isQuote(say.back())) {
                say.chop(1);
            }
            parts.say = say;
        } else if (QStringLiteral("WANT").startsWith(upper) || QStringLiteral("WHY").startsWith(upper) ||
                   QStringLiteral("SAY").startsWith(upper)) {
            // A label still being written while the answer streams.
            continue;
        } else if (parts.want.isEmpty()) {
            parts.want = line;
        } else {
            parts.why += (parts.why.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    return parts;
}

void Prompter::show() {
    restore();
    if (!panel_ && PrompterHost::makePanel) {
        panel_ = PrompterHost::makePanel(*this);
        if (panel_) {
            panel_->onButton = [this](PrompterPanel::Button button, QPointF at, bool onText) {
                return drag(button, at, onText);
            };
            panel_->onScroll = [this](double delta) { return scroll(delta); };
        }
    }
    if (!panel_) {
        return;
    }
    setDocked(false);
    setOpen(std::nullopt);
    panel_->setIgnoresMouseEvents(false);
    positionPanel(false);
    watchPointer();
    preflight();
    const bool island = placement_ == PrompterPlacement::island;
    panel_->setOpacity(island ? 0 : 1);
    panel_->orderFront();
    // The view grows from its closed outline once the panel is on screen.
    platform::Clock::shared().after(platform::Milliseconds(0), this, [this] { setShown(true); });
    if (island) {
        constexpr platform::Milliseconds fadeIn{120};
        panel_->setOpacity(1, fadeIn);
    }
}

std::optional<PanelScreen> Prompter::screen() const {
    if (!panel_) {
        return std::nullopt;
    }
    const QList<PanelScreen> screens = panel_->screens();
    for (const PanelScreen& candidate : screens) {
        if (candidate.safeAreaTop > 0) {
            return candidate;
        }
    }
    for (const PanelScreen& candidate : screens) {
        if (candidate.main) {
            return candidate;
        }
    }
    return std::nullopt;
}

double Prompter::openWidth() const {
    return focus_ && active_ ? 380 : 820;
}

QRectF Prompter::place(const QSizeF& size, const QRectF& screenFrame) const {
    const double x = screenFrame.center().x() - size.width() / 2;
    double y = screenFrame.top();
    if (placement_ == PrompterPlacement::island) {
        if (docked_) {
            y = screenFrame.bottom() - 14 - size.height();
        } else {
            const std::optional<PanelScreen> onScreen = screen();
            const double gap = onScreen && onScreen->safeAreaTop > 0 ? onScreen->safeAreaTop + 4 : 5;
            y = screenFrame.top() + gap;
        }
    } else if (docked_) {
        y = screenFrame.bottom() - size.height();
    }
    return {QPointF(x, y), size};
}

void Prompter::positionPanel(bool animated) {
    const std::optional<PanelScreen> onScreen = screen();
    if (!panel_ || !onScreen) {
        return;
    }
    setTop(PrompterPlacement::housingHeight(*onScreen));
    const QString choice = PrompterHost::placement ? PrompterHost::placement() : QString();
    const PrompterPlacement chosen = PrompterPlacement::choose(choice, *onScreen);
    setNotchWidth(PrompterPlacement::housingWidth(*onScreen));
    setPlacement(chosen);
    if (loggedPlacement_ != chosen) {
        loggedPlacement_ = chosen;
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + chosen.rawValue() + QStringLiteral(" on ") +
                                            onScreen->name + QStringLiteral(" (") +
                                            PrompterPlacement::describe(*onScreen) + QStringLiteral(")");
    }
    const QRectF frame = place(QSizeF(openWidth(), strip()), onScreen->frame);
    mover_->move(*panel_, frame, animated, docked_, shown_);
}

void Prompter::makeRoom() {
    const std::optional<PanelScreen> onScreen = screen();
    if (!panel_ || !onScreen || !panel_->isVisible() || !shown_) {
        return;
    }
    const double room = placement_ == PrompterPlacement::island || docked_ ? 298 : top_ + 196 + 96;
    constexpr double widest = 820;
    mover_->makeRoom(*panel_, place(QSizeF(widest, std::max(strip(), room)), onScreen->frame));
}

Prompter::GiveWay Prompter::giveWay() const {
    return pointer_->giveWay();
}

void Prompter::watchPointer() {
    pointer_->watch();
}

void Prompter::stopWatchingPointer() {
    pointer_->stopWatching();
}

void Prompter::pointerMoved() {
    pointer_->tick();
}

bool Prompter::overWords(const QPointF& point, const QRectF& frame) const {
    return pointer_->overWords(point, frame);
}

void Prompter::flow() {
    pointer_->flow();
}

void Prompter::yield(std::optional<Side> side) {
    pointer_->yield(side);
}

void Prompter::dock(bool bottom) {
    pointer_->dock(bottom);
}

void Prompter::pin(bool bottom) {
    pointer_->pin(bottom);
}

bool Prompter::drag(PrompterPanel::Button button, const QPointF& at, bool onText) {
    return pointer_->drag(button, at, onText);
}

bool Prompter::scroll(double delta) {
    return pointer_->scroll(delta);
}

// Settings

void Prompter::setMine(const QString& value) {
    assign(mine_, value, &Prompter::mineChanged);
}

void Prompter::setOther(const std::optional<QString>& value) {
    assign(other_, value, &Prompter::otherChanged);
}

void Prompter::turnListenOff() {
    assign(listen_, false, &Prompter::listenChanged);
}

void Prompter::setContext(const QList<QUrl>& value) {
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

void Prompter::restore() {
    if (restored_) {
        return;
    }
    restored_ = true;
    const auto key = prompterSettingKey;
    const auto readFlag = [&](const char* name, void (Prompter::*apply)(bool)) {
        if (defaults_.contains(key(name))) {
            (this->*apply)(defaults_.flag(key(name)));
        }
    };
    readFlag("instant", &Prompter::setInstant);
    if (defaults_.contains(key("listen"))) {
        assign(listen_, defaults_.flag(key("listen")), &Prompter::listenChanged);
    }
    if (defaults_.contains(key("watch"))) {
        assign(watch_, defaults_.flag(key("watch")), &Prompter::watchChanged);
    }
    if (const auto stored = PrompterModel::fromRawValue(defaults_.string(key("model")))) {
        assign(model_, *stored, &Prompter::modelChanged);
    }
    if (defaults_.contains(key("focus"))) {
        assign(focus_, defaults_.flag(key("focus")), &Prompter::focusChanged);
    }
    readFlag("talkAnswers", &Prompter::setAnswersInTalk);
    setCuesMine(defaults_.flag(key("cuesTurkish")));
    if (defaults_.contains(key("mine"))) {
        setMine(defaults_.string(key("mine")));
        setOther(defaults_.contains(key("other")) ? std::optional<QString>(defaults_.string(key("other")))
                                                  : std::nullopt);
    }
    if (promptersets::engineFromRawValue(defaults_.string(key("engine"))) == HearingEngine::elevenlabs) {
        setEngine(HearingEngine::elevenlabs);
    }
    lookForElevenKey();
    if (PrompterHost::myVoice && defaults_.flag(key("speakAsMe")) && !speakAsMe_) {
        voice_->set(true);
    }
    if (defaults_.contains(key("spoken"))) {
        setSpoken(defaults_.string(key("spoken")));
    }
    if (defaults_.contains(key("language"))) {
        setLanguage(defaults_.string(key("language")));
    }
    const QStringList languages = pair();
    if (!languages.contains(language_)) {
        const bool keepAuto = language_ == QStringLiteral("auto") && other_;
        if (!keepAuto) {
            setLanguage(other_ ? QStringLiteral("auto") : mine_);
        }
    }
    if (!languages.contains(spoken_)) {
        setSpoken(languages.front());
    }
    restoreTexts();
}

void Prompter::restoreTexts() {
    if (brief_.isEmpty()) {
        setBrief(defaults_.string(prompterSettingKey("brief")));
    }
    if (talk_.isEmpty()) {
        setTalk(defaults_.string(prompterSettingKey("talk")));
    }
    setBriefs(defaults_.strings(prompterSettingKey("briefs")));
    QList<QUrl> files = context_;
    for (const QString& path : defaults_.strings(prompterSettingKey("files"))) {
        const QUrl file = QUrl::fromLocalFile(path);
        if (QFileInfo(path).isFile() && !files.contains(file)) {
            files.append(file);
        }
    }
    setContext(files);
}

void Prompter::remember() {
    if (!restored_) {
        return;
    }
    const auto key = prompterSettingKey;
    defaults_.set(key("instant"), instant_);
    defaults_.set(key("listen"), listen_);
    defaults_.set(key("watch"), watch_);
    defaults_.set(key("model"), model_.rawValue());
    defaults_.set(key("language"), language_);
    defaults_.set(key("focus"), focus_);
    defaults_.set(key("talkAnswers"), answersInTalk_);
    defaults_.set(key("cuesTurkish"), cuesMine_);
    defaults_.set(key("mine"), mine_);
    if (other_) {
        defaults_.set(key("other"), *other_);
    } else {
        defaults_.remove(key("other"));
    }
    defaults_.set(key("spoken"), spoken_);
    defaults_.set(key("engine"), promptersets::rawValue(engine_));
    defaults_.set(key("brief"), brief_);
    defaults_.set(key("briefs"), briefs_);
    defaults_.set(key("talk"), talk_);
    QStringList paths;
    for (const QUrl& file : std::as_const(context_)) {
        paths.append(file.toLocalFile());
    }
    defaults_.set(key("files"), paths);
    if (!defaults_.stored()) {
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the settings could not be saved to ") +
                                            defaults_.filePath();
    }
}

void Prompter::setMode(PrompterMode value) {
    if (mode_ == value) {
        return;
    }
    makeRoom();
    mode_ = value;
    emit modeChanged();
    positionPanel(false);
}

void Prompter::setListen(bool value) {
    assign(listen_, value, &Prompter::listenChanged);
    remember();
    if (!active_ || mode_ != PrompterMode::meeting) {
        return;
    }
    if (value) {
        hearing_->startListening();
    } else {
        hearing_->stopListening();
    }
}

void Prompter::setWatch(bool value) {
    assign(watch_, value, &Prompter::watchChanged);
    remember();
    if (!active_ || mode_ != PrompterMode::meeting) {
        return;
    }
    if (value) {
        looks_->startWatching();
    } else {
        looks_->stopWatching();
    }
}

void Prompter::setFocus(bool value) {
    makeRoom();
    assign(focus_, value, &Prompter::focusChanged);
    setFocusStep(0);
    focusStepAt_ = platform::Clock::shared().now();
    remember();
    positionPanel(true);
}

void Prompter::setWhoIAm(const QString& value) {
    const QString text = value.trimmed();
    assign(whoIAm_, text, &Prompter::whoIAmChanged);
    defaults_.set(QStringLiteral("prompter.whoIAm"), text);
}

QCoro::Task<> Prompter::lookForElevenKey() {
    const QPointer<Prompter> self(this);
    const bool stored = (co_await PrompterKeys::get(QStringLiteral("elevenlabs"))).has_value();
    if (self) {
        setHasElevenKey(stored);
    }
}

void Prompter::saveElevenKey(const QString& typed) {
    const QString key = typed.trimmed();
    if (key.isEmpty()) {
        return;
    }
    keepElevenKey(key);
}

QCoro::Task<> Prompter::keepElevenKey(QString key) {
    const QPointer<Prompter> self(this);
    const bool saved = co_await PrompterKeys::set(QStringLiteral("elevenlabs"), key);
    if (!self) {
        co_return;
    }
    setHasElevenKey(saved);
    setStatus(saved ? PrompterStatus::keySaved() : PrompterStatus::keyRefused());
}

void Prompter::signIn() {
    if (!signInNeeded_) {
        return;
    }
    const ProviderKind provider = *signInNeeded_;
    setStatus(PrompterStatus::signInOpens(provider));
    QPointer<Prompter> self(this);
    PrompterSignIn::begin(provider, [self, provider](bool signedIn, std::optional<QString> message) {
        if (!self) {
            return;
        }
        if (signedIn) {
            self->setStatus(PrompterStatus::signedIn(provider));
            self->setSignInNeeded(std::nullopt);
        } else {
            self->setStatus(message);
        }
    });
}

// Call languages

void Prompter::setLanguages(const QString& mine, const std::optional<QString>& other) {
    setMine(mine);
    std::optional<QString> second = other;
    if (second && PrompterLanguage::code(*second) == PrompterLanguage::code(mine)) {
        second.reset();
    }
    setOther(second);
    setLanguage(second ? QStringLiteral("auto") : mine);
    setSpoken(mine);
    if (!second) {
        setCuesMine(false);
    }
    remember();
}

void Prompter::nextLanguage() {
    QStringList cycle = pair();
    if (mode_ != PrompterMode::script && other_) {
        cycle.append(QStringLiteral("auto"));
    }
    const qsizetype at = cycle.indexOf(language_);
    const QString choice = at < 0 ? cycle.front() : cycle.at((at + 1) % cycle.size());
    setLanguage(choice);
    if (choice != QStringLiteral("auto")) {
        setSpoken(choice);
    }
    remember();
}

std::optional<QString> Prompter::scriptLanguage() const {
    constexpr qsizetype fewestWords = 3;
    constexpr qsizetype lookedAt = 2000;
    // Only the opening is looked at, so a long script costs no more than a
    // short one: the setup card asks on every change of the script.
    const QString opening = script_.left(lookedAt);
    if (ReadAlong::plainWords(opening).size() < fewestWords) {
        return std::nullopt;
    }
    return PrompterLanguage::of(opening, pair());
}

// The session

QString Prompter::checkMessage() {
    return QStringLiteral("→ CHECK: a test before the call begins. Reply only: ready");
}

QString Prompter::makeWorkingFolder() const {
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
    if (!backEnd) {
        return;
    }
    backEnd->stop();
    backEnd.release()->deleteLater();
}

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
    if (active_ || starting_) {
        co_return;
    }
    const quint64 attempt = ++attempt_;
    const QPointer<Prompter> self(this);
    const auto gone = [&] { return !self || attempt_ != attempt; };
    setStarting(true);
    setStatus(PrompterStatus::starting());
    scribeDown_ = false;

    if (mode_ == PrompterMode::script) {
        co_await scriptMode_->start(attempt);
        if (!gone()) {
            setStarting(false);
        }
        co_return;
    }

    remember();
    keepBrief();
    remember();
    dir_ = makeWorkingFolder();
    const PrompterModel chosen = model_;
    setStatus(PrompterStatus::startingModel(PrompterFallback::title(chosen)));

    const CallLibrary library = co_await files_->currentLibrary();
    if (gone()) {
        co_return;
    }
    book_.passagesSent.clear();
    qCInfo(lcPrompter).noquote() << (QStringLiteral("prompter files: %1, %2 chars, %3 passages, %4")
                                         .arg(library.documents().size())
                                         .arg(library.characters())
                                         .arg(library.passages().size())
                                         .arg(library.budget() < library.characters() ? QStringLiteral("searched")
                                                                                      : QStringLiteral("whole")));
    const std::optional<QString> cuesIn =
        cuesMine_ ? std::optional<QString>(PrompterLanguage::name(mine_)) : std::nullopt;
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

    QList<PrompterModel> candidates{chosen};
    candidates.append(PrompterFallback::others(chosen));
    std::optional<QString> reason;
    std::unique_ptr<PrompterAI> started;
    PrompterModel startedAs = chosen;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const PrompterModel candidate = candidates.at(i);
        std::unique_ptr<PrompterAI> backEnd = candidate.make();
        launching_ = backEnd.get();
        const platform::Outcome<AIFailure> outcome = co_await backEnd->start(callRules_, dir_);
        if (gone()) {
            discard(std::move(backEnd));
            co_return;
        }
        launching_ = nullptr;
        if (outcome.ok()) {
            started = std::move(backEnd);
            startedAs = candidate;
            break;
        }
        discard(std::move(backEnd));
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
        if (i + 1 == candidates.size()) {
            setStatus(PrompterStatus::couldNotStart(*reason));
            setStarting(false);
            co_return;
        }
    }

    if (startedAs != chosen) {
        setStatus(PrompterStatus::fellBack(reason.value_or(QString()), PrompterFallback::title(startedAs)));
    }
    wire(std::move(started), startedAs);
    forgetTurns();
    setLines({});
    makeRoom();
    setActive(true);
    setStarting(false);
    positionPanel(false);
    if (startedAs == chosen) {
        setStatus(std::nullopt);
    }
    if (listen_) {
        co_await hearing_->startListening();
        if (gone()) {
            co_return;
        }
    }
    if (watch_) {
        looks_->startWatching();
    }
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

void Prompter::startSession() {
    // The task runs on by itself; what it comes to is the status.
    start();
}

void Prompter::wire(std::unique_ptr<PrompterAI> backEnd, PrompterModel model) {
    const QPointer<Prompter> self(this);
    const QPointer<PrompterAI> wired(backEnd.get());
    const auto answer = [self](bool final) {
        return [self, final](int turn, const QString& text) {
            if (!self) {
                return;
            }
            if (turn == -1) {
                self->checkAnswered();
            } else {
                self->answers_->streamed(turn, text, final);
            }
        };
    };
    backEnd->onText = answer(false);
    backEnd->onDone = answer(true);
    backEnd->onFail = [self, wired](const QString& text) {
        if (!self || !wired || self->ai_.get() != wired.data()) {
            return;
        }
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the AI failed in the call (") + text + u')';
        self->aiDown_ = true;
        // The held call instruction goes with the rescue's next message, not
        // when some later answer ends.
        self->book_.callWaiting = false;
        if (self->book_.asked && self->book_.asked->turn == self->book_.newest) {
            self->rescue_->bridge(self->book_.newest);
        }
        self->rescue_->rescue(QStringLiteral("it failed"));
    };
    discard(std::move(ai_));
    ai_ = std::move(backEnd);
    setRunning(model);
}

void Prompter::cancelStart() {
    ++attempt_;
    setStarting(false);
    if (launching_) {
        launching_->stop();
        launching_ = nullptr;
    }
    setStatus(std::nullopt);
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter start cancelled");
}

void Prompter::checkUp() {
    if (!ai_) {
        return;
    }
    platform::Clock& clock = platform::Clock::shared();
    checkSent_ = clock.uptime();
    checkTook_.reset();
    ai_->send(-1, checkMessage(), {});
    const std::optional<QString> previous = status_;
    setStatus(PrompterStatus::checking());
    const QPointer<PrompterAI> tested(ai_.get());
    auto tick = std::make_shared<int>(0);
    checkWatch_.cancel();
    readyRevert_.cancel();
    checkWatch_ = clock.every(50ms, this, [this, tick, tested, previous] { checkTick((*tick)++, tested, previous); });
}

void Prompter::checkAnswered() {
    if (checkSent_ && !checkTook_) {
        const std::chrono::duration<double> took = platform::Clock::shared().uptime() - *checkSent_;
        checkTook_ = took.count();
    }
}

void Prompter::checkTick(int tick, const QPointer<PrompterAI>& tested, const std::optional<QString>& previous) {
    constexpr int lastTick = 59;
    constexpr std::chrono::milliseconds reportAfterAnswer{1500};
    if (!active_ || !tested || ai_.get() != tested.data() || book_.newest != 0) {
        checkWatch_.cancel();
        if (PrompterStatus::kindOf(status_) == PrompterStatus::Kind::checking) {
            setStatus(previous);
        }
        return;
    }
    if (tick < lastTick) {
        if (!checkTook_) {
            return;
        }
        if (platform::Clock::shared().uptime() - *checkSent_ <= reportAfterAnswer) {
            return;
        }
    }
    checkWatch_.cancel();
    reportCheck(previous);
}

void Prompter::reportCheck(const std::optional<QString>& previous) {
    const QString title = PrompterFallback::title(running_.value_or(model_));
    const auto now = platform::Clock::shared().uptime();
    const bool microphoneOk =
        !listen_ || !hearing_->bothSides() || (micOn_ && micAt_ && now - *micAt_ < std::chrono::seconds(1));
    const QString answer =
        checkTook_ ? QString::number(*checkTook_, 'f', 1) + QStringLiteral(" s") : QStringLiteral("no answer");
    qCInfo(lcPrompter).noquote() << (QStringLiteral("prompter check: AI ") + answer + QStringLiteral(", microphone ") +
                                     (microphoneOk ? QStringLiteral("ok") : QStringLiteral("silent")) +
                                     QStringLiteral(", call ") +
                                     (hearing_->capturesCall() ? QStringLiteral("ok") : QStringLiteral("off")));
    if (!checkTook_) {
        aiDown_ = true;
        setStatus(PrompterStatus::notAnswering(title));
        rescue_->rescue(QStringLiteral("no answer in the check"));
        return;
    }
    if (!microphoneOk) {
        setStatus(PrompterStatus::silentMicrophone());
        return;
    }
    setStatus(PrompterStatus::ready(title, std::chrono::duration<double>(*checkTook_), listen_));
    readyRevert_ = platform::Clock::shared().after(5s, this, [this, previous] {
        if (active_ && PrompterStatus::kindOf(status_) == PrompterStatus::Kind::ready) {
            setStatus(previous);
        }
    });
}

void Prompter::preflight() {
    if (active_ || mode_ != PrompterMode::meeting || !listen_ || status_) {
        return;
    }
    const bool cloud = engine_ == HearingEngine::elevenlabs && hasElevenKey_;
    const QStringList heard = isAuto() ? pair() : QStringList{spoken_};
    if (const auto problem = PrompterPreflight::problem(PrompterHost::appName, heard, cloud)) {
        setStatus(*problem);
    }
}

void Prompter::stop() {
    if (starting_) {
        cancelStart();
    }
    if (!active_) {
        return;
    }
    ++attempt_;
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
    setRunning(std::nullopt);
    setThinking(false);
    setStatus(std::nullopt);
    setDocked(false);
    setOpen(std::nullopt);
    setStage(std::nullopt);
    setWaiting(std::nullopt);
    book_.settled.clear();
    book_.answering.reset();
    book_.callWaiting = false;
    checkWatch_.cancel();
    readyRevert_.cancel();
    positionPanel(false);
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter stopped");
}

void Prompter::behindForTest() {
    if (panel_) {
        panel_->putBehindWindows();
    }
}

void Prompter::waterForTest(const std::optional<QPointF>& point) {
    setWater(point);
}

void Prompter::theySaidForTest(const QString& text) {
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
    hideFade_.cancel();
    hideOrderOut_.cancel();
    if (placement_ == PrompterPlacement::island) {
        hideFade_ = clock.after(300ms, this, [this] {
            if (!shown_ && panel_) {
                panel_->setOpacity(0, 100ms);
            }
        });
    }
    hideOrderOut_ = clock.after(420ms, this, [this] {
        if (shown_) {
            return;
        }
        setDocked(false);
        setOpen(std::nullopt);
        stopWatchingPointer();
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
