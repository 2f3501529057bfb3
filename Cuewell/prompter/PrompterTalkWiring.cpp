// The call session's collaborators of a talk read aloud, each handed its
// faces onto the session.

#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "Cuewell/prompter/ScriptMode.h"
#include "Cuewell/prompter/TalkAnswers.h"
#include "Platform/clock/Clock.h"

// Each fact is a lambda asked anew at every use, so the script mode sees the session's present
// values and keeps no copies that could grow old. All of them hold `this`, so the session must
// outlive the object made here.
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
    // Only whether a key is there is passed on, not the key.
    facts.hasScribeKey = [this] { return hearing_->scribeKey().has_value(); };
    facts.micOn = [this] { return micOn_; };
    facts.statusKind = [this] { return PrompterStatus::kindOf(status_); };
    // The return type is written out because a lambda would otherwise deduce a plain QList and
    // return a copy at each call.
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.scriptPart = [this] { return scriptPart_; };
    facts.talkAnswer = [this] { return talkAnswer_; };
    facts.answersInTalk = [this] { return answersInTalk_; };
    return std::make_unique<ScriptMode>(this, std::move(facts), scriptModeCalls());
}

// The way back: what the script mode changes goes through the session's own setters or on to a
// neighbouring collaborator. `reader_`, `talkAnswers_` and `hearing_` are looked up when a call is
// made, not when it is wired, so the collaborators can refer to each other whatever order they are
// built in; each must exist by the time a call reaches it.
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
    // A session without an `onPart` handler is allowed; the part is then reported to nobody.
    calls.partShown = [this](std::optional<int> part) {
        if (onPart) {
            onPart(part);
        }
    };
    // The reader's `settled` fact looks in this same record, which is how it learns that an answer
    // has its full text.
    calls.settle = [this](const QUuid& line, const QDateTime& at) { book_.settled.insert(line, at); };
    calls.forgetSettled = [this] { book_.settled.clear(); };
    calls.forgetTurns = [this] { forgetTurns(); };
    calls.listen = [this] { assign(listen_, true, &Prompter::listenChanged); };
    calls.setActive = [this] { setActive(true); };
    calls.makeRoom = [this] { makeRoom(); };
    calls.positionPanel = [this] { positionPanel(false); };
    calls.scriptStarted = [this] { reader_->scriptStarted(); };
    // After this the next result of each source anchors at the staged line's current `read`, not
    // at where the source's task began.
    calls.forgetBases = [this] { reader_->forgetBases(); };
    calls.forgetRoom = [this] { talkAnswers_->forgetRoom(); };
    calls.readyForQuestions = [this] { talkAnswers_->readyForQuestions(); };
    calls.authorize = [this] { return hearing_->engines().authorize(); };
    calls.takeScribeKey = [this](std::function<bool()> gone) { return hearing_->takeScribeKey(std::move(gone)); };
    calls.hearBothSides = [this] { hearing_->hearBothSides(); };
    calls.startMicrophone = [this] { hearing_->microphone().start(); };
    calls.stopMicrophone = [this] { hearing_->microphone().stop(); };
    // Resetting the key makes the reader's next `expectWords` see a difference in a script, so the
    // ear is told the script's words again.
    calls.forgetExpected = [this] { hearing_->setExpecting(QString()); };
    return calls;
}

// The reader and the script mode drive each other: the reader reports the part reached through
// `showScriptPart`, and `scriptPart_` as the session then holds it decides how the next result is
// judged.
std::unique_ptr<ReaderFollowing> Prompter::makeReader() {
    ReaderFollowing::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.spoken = [this] { return spoken_; };
    // Here the written return type is vital: the fact is declared to return a reference, and a
    // lambda returning a copy would leave it pointing at a destroyed temporary.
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
    // The script mode keeps the follower in an optional; the reader gets a bare pointer, null
    // while there is none. It owns nothing and must ask again each time, since the pointer dies
    // with the optional's content.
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
    // Stored where the `expecting` fact reads it, so the reader can tell whether the ear already
    // has these words.
    calls.setExpecting = [this](const QString& key) { hearing_->setExpecting(key); };
    calls.showScriptPart = [this](int part) { scriptMode_->showScriptPart(part); };
    return std::make_unique<ReaderFollowing>(this, std::move(facts), std::move(calls));
}

// Works like the other two makers, but these calls can also replace the session's back-end and
// begin a new conversation on it.
std::unique_ptr<TalkAnswers> Prompter::makeTalkAnswers() {
    TalkAnswers::Facts facts;
    facts.active = [this] { return active_; };
    facts.mode = [this] { return mode_; };
    facts.model = [this] { return model_; };
    // A borrowed pointer; `ai_` stays the owner. It must not be kept across `adopt`, which hands
    // the session another back-end.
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
    // Sets `dir_` and returns the same value, so the session and the talk's answers use one
    // folder.
    calls.makeFolder = [this] { return dir_ = makeWorkingFolder(); };
    calls.currentLibrary = [this] { return currentLibrary(); };
    // Drops what was recorded for the conversation before, so no passage counts as already sent to
    // the new one, and takes the back-end as working again. `unsent` is left alone here;
    // `forgetUnsent` clears it separately.
    calls.newConversation = [this](const QString& rules) {
        book_.passagesSent.clear();
        callRules_ = rules;
        book_.callLog.clear();
        aiDown_ = false;
    };
    // Ownership moves through the call into `wire`; the caller's pointer is empty afterwards.
    calls.adopt = [this](std::unique_ptr<PrompterAI> backEnd, PrompterModel model) { wire(std::move(backEnd), model); };
    calls.setStatus = [this](const std::optional<QString>& status) { setStatus(status); };
    calls.forgetUnsent = [this] { book_.unsent.clear(); };
    calls.note = [this](const QString& line) { note(line); };
    calls.send = [this](PrompterKind kind, const QString& text) { send(kind, text); };
    calls.hearOneLanguage = [this] { hearing_->hearOneLanguage(); };
    calls.startSystemAudio = [this] { return hearing_->startSystemAudio(); };
    return std::make_unique<TalkAnswers>(this, std::move(facts), std::move(calls));
}
