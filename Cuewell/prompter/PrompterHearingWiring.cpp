// The call session's collaborators that hear the call and take its turns,
// each handed its faces onto the session.

#include "Cuewell/prompter/Prompter.h"

#include "Cuewell/hearing/EchoGate.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/ReaderFollowing.h"
#include "Cuewell/prompter/ScreenLooks.h"
#include "Cuewell/prompter/SpokenAnswers.h"
#include "Cuewell/prompter/TalkAnswers.h"
#include "Cuewell/prompter/TurnTaking.h"

// Each lambda holds the session pointer and reads its field when called, not when made, so the
// hearing sees the state of that moment. The collaborators named in the bodies are looked up just
// as late: they may be built in any order, as long as none of these calls runs before its target
// exists or after the session is gone.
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
    // Reduces the status to its kind, so the hearing can tell statuses apart without comparing
    // their wording.
    facts.statusKind = [this] { return PrompterStatus::kindOf(status_); };
    CallHearing::Calls calls;
    calls.setStatus = [this](const std::optional<QString>& status) { setStatus(status); };
    calls.turnListenOff = [this] { turnListenOff(); };
    calls.setSpoken = [this](const QString& language) { setSpoken(language); };
    calls.setHeard = [this](const QString& text) { setHeard(text); };
    // Takes no value and can only raise the flag; the hearing has no way here to lower it again.
    calls.setScribeDown = [this] { scribeDown_ = true; };
    calls.remember = [this] { remember(); };
    calls.note = [this](const QString& line) { note(line); };
    calls.theySaid = [this](const QString& text) { callTranscript_->theySaid(text); };
    // Partial text goes straight to the turn taking, while `theySaid` goes to the transcript,
    // which has its own calls into the turn taking.
    calls.callPartial = [this](const QString& text) { turnTaking_->callPartial(text); };
    calls.iSaid = [this](const QString& text) { callTranscript_->iSaid(text); };
    calls.iSpeak = [this](std::chrono::nanoseconds late) { callTranscript_->iSpeak(late); };
    calls.scribeSaid = [this](const QString& text) { callTranscript_->scribeSaid(text); };
    calls.scribeHears = [this](const QString& text) { callTranscript_->scribeHears(text); };
    // Passes the source on as given, because words can come from either recogniser here; the
    // transcript's `burn` below fixes it to `scribe`.
    calls.burn = [this](const QString& text, int task, ReadingSource source) { reader_->burn(text, task, source); };
    calls.expectWords = [this] { reader_->expectWords(); };
    Microphone::Facts heard;
    // Copies these functions out of `facts`, so this block has to stay above the final
    // `std::move(facts)`; a moved-from function may be empty.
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
    // The session keeps this time for the microphone, which reads it back through `heard.micAt`.
    meter.setMicAt = [this](std::chrono::nanoseconds at) { micAt_ = at; };
    // Shares the status setter given to the hearing; like the copied facts, it must be taken
    // before `calls` is moved.
    meter.setStatus = calls.setStatus;
    return std::make_unique<CallHearing>(this, std::move(facts), std::move(calls), std::move(heard), std::move(meter));
}

// Ties the transcript to the turn taking in both directions: the transcript closes turns and
// passes on final segments there, and the turn taking records the other side's words back through
// `recordThem`. A change to either path has to allow for the call coming back.
std::unique_ptr<CallTranscript> Prompter::makeCallTranscript() {
    CallTranscript::Facts facts;
    facts.mode = [this] { return mode_; };
    facts.heard = [this] { return heard_; };
    facts.spoken = [this] { return spoken_; };
    facts.onStage = [this] { return onStage(); };
    // `talkAnswerAt_` counts only while `talkAnswer_` is set; otherwise the transcript gets
    // nothing rather than a time left from an earlier answer.
    facts.talkAnswerAt = [this] { return talkAnswer_ ? std::optional<QDateTime>(talkAnswerAt_) : std::nullopt; };
    // The written return type keeps this a reference to the hearing's own microphone; a deduced
    // one would be a plain value and need a copy.
    facts.microphone = [this]() -> const Microphone& { return hearing_->microphone(); };
    // Goes through `hearing_` and its gate without a null check, so both must exist before the
    // transcript first asks.
    facts.coupling = [this] { return hearing_->gate()->coupling(); };
    facts.callSound = [this] { return hearing_->gate()->lastSound(); };
    CallTranscript::Calls calls;
    calls.note = [this](const QString& line) { note(line); };
    calls.closeTurn = [this](const QString& text) { turnTaking_->closeTurn(text); };
    calls.askedAlready = [this](const QString& text) { return turnTaking_->askedAlready(text); };
    calls.finalSegment = [this](const QString& text) { turnTaking_->finalSegment(text); };
    calls.answerInTalk = [this] { talkAnswers_->answerInTalk(); };
    // Words that reach the reader by way of the transcript are marked as `scribe`, whatever engine
    // is chosen.
    calls.burn = [this](const QString& text, int task) { reader_->burn(text, task, ReadingSource::scribe); };
    return std::make_unique<CallTranscript>(this, std::move(facts), std::move(calls));
}

// Gives the turn taking its view of the call, and lets it hush the voice, record the other side
// and send a question to the AI.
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
    // Reads the turn book, where `PrompterMessages::send` notes the start time of the newest turn;
    // nothing means that no turn is being answered.
    facts.answeringSince = [this] {
        return book_.answering ? std::optional<QDateTime>(book_.answering->since) : std::nullopt;
    };
    TurnTaking::Calls calls;
    calls.setHeard = [this](const QString& text) { setHeard(text); };
    calls.hushVoice = [this] { voice_->hush(); };
    calls.recordThem = [this](const QString& text) { callTranscript_->recordThem(text); };
    // Only marks in the turn book that a question of the call is waiting; nothing is sent from
    // here.
    calls.holdQuestion = [this] { book_.callWaiting = true; };
    calls.freshShot = [this] { return looks_->freshShot(); };
    // The question stays empty, since that field is for one the user typed or asked; the text of
    // the call's turn travels as the instruction.
    calls.send = [this](PrompterKind kind, const QString& text, const QStringList& images) {
        send(kind, text, std::nullopt, images);
    };
    return std::make_unique<TurnTaking>(this, std::move(facts), std::move(calls));
}

// Unlike the other three, this collaborator is handed the stored settings and not the session
// itself; it reaches the session only through these functions.
std::unique_ptr<SpokenAnswers> Prompter::makeSpokenAnswers() {
    SpokenAnswers::Facts facts;
    facts.speakAsMe = [this] { return speakAsMe_; };
    facts.voiceProblem = [this] { return voiceProblem_; };
    // Hands out the session's own list without a copy. It is read-only, so a change is made on a
    // copy and handed back whole through `setLines`.
    facts.lines = [this]() -> const QList<PrompterLine>& { return lines_; };
    facts.spoken = [this] { return spoken_; };
    SpokenAnswers::Calls calls;
    calls.setSpeakAsMe = [this](bool on) { assign(speakAsMe_, on, &Prompter::speakAsMeChanged); };
    calls.setVoiceProblem = [this](const std::optional<QString>& problem) { setVoiceProblem(problem); };
    calls.setLines = [this](const QList<PrompterLine>& lines) { setLines(lines); };
    calls.note = [this](const QString& line) { note(line); };
    return std::make_unique<SpokenAnswers>(defaults_, std::move(facts), std::move(calls));
}
