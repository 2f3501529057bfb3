/*
 * Turns a spoken sample, a pasted answer or a document into the style text held by the Prompter. A
 * spoken sample moves through the phases: the input feeds the ear through a sink, words and levels
 * come back to the GUI thread through the relay, and after the last words the transcript is
 * measured and described by an AI back-end. Two guards protect the asynchronous steps: `life_`
 * shows whether the model still exists, and `job_` whether the step is still wanted. Code that
 * resumes after a wait has to check the first before it touches the model.
 */
#include "Cuewell/style/TalkModel.h"

#include "Cuewell/ai/Completion.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/hearing/Recognition.h"
#include "Cuewell/hearing/SoundLevel.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/style/StyleLogging.h"
#include "Cuewell/style/TalkDesk.h"
#include "Cuewell/style/TalkTexts.h"
#include "Cuewell/works/DocumentText.h"
#include "Platform/audio/PulseInputWatch.h"
#include "Platform/audio/Resampler.h"
#include "Platform/audio/SoundFile.h"
#include "Platform/places/Places.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// The first `count` characters of a text, never half of a surrogate pair.
QString talkFirstCharacters(const QString& text, qsizetype count) {
    if (text.size() <= count) {
        return text;
    }
    // With a count of 4000 and the first half of a pair at index 3999, the cut moves back and 3999
    // code units are kept.
    if (count > 0 && text.at(count - 1).isHighSurrogate()) {
        --count;
    }
    return text.left(count);
}

}  // namespace

// The lock covers both the test of `target` and the queuing of the work. The destructor clears
// `target` under the same lock, so a post from another thread either queues its work while the
// model is whole or does nothing.
struct TalkModel::Relay {
    std::mutex lock;
    TalkModel* target = nullptr;

    void post(std::function<void(TalkModel&)> work) {
        std::lock_guard guard(lock);
        if (!target) {
            return;
        }
        TalkModel* model = target;
        // Queued, so the work runs later on the model's thread and outside the lock. Qt drops what
        // is still queued for an object when that object is destroyed.
        QMetaObject::invokeMethod(
            target, [model, work = std::move(work)] { work(*model); }, Qt::QueuedConnection);
    }
};

TalkModel::TalkModel(Prompter& prompter, std::shared_ptr<TalkDesk> desk, QObject* parent)
    : QObject(parent), prompter_(prompter), desk_(std::move(desk)), relay_(std::make_shared<Relay>()) {
    relay_->target = this;
    openInput = [](TalkInput::Sink sink) { return TalkInput::openDefault(std::move(sink)); };
    watchInput = [](std::function<void()> changed) -> std::unique_ptr<platform::PulseInputWatch> {
        auto started = platform::PulseInputWatch::start(std::move(changed));
        if (!started) {
            // Without a watch the sample is still recorded; it just doesn't follow a change of the
            // default input.
            qCInfo(lcStyle).noquote() << u"how you talk: "_s + started.error().message;
            return nullptr;
        }
        return std::move(started).value();
    };
    makeEar = [](const QString& locale, TranscriptHandler transcript) -> std::shared_ptr<Hearing> {
        // The sample takes the ear's whole transcript, never its segments:
        // the pause that would end one does not matter.
        return ReadEar::make(locale, Hearing::longestCatchUp, std::move(transcript));
    };
    hasModel = [](const QString& locale) { return PrompterLanguage::onDevice(locale); };
    choices = [] { return Connections::choices(); };
    makeAI = [](PrompterModel model) { return model.make(); };
    readDocument = [](const QString& path) { return DocumentText::pages(path); };
    // The model doesn't emit this itself when the style is set: the signal is passed on from the
    // prompter, so a change made there elsewhere reaches the page too.
    connect(&prompter_, &Prompter::talkChanged, this, &TalkModel::talkChanged);
}

TalkModel::~TalkModel() {
    {
        // The relay is closed before the input and the ear go, so a report that arrives while they
        // are being stopped finds no model.
        std::lock_guard guard(relay_->lock);
        relay_->target = nullptr;
    }
    watch_.reset();
    input_.reset();
    stopEar();
    if (ai_) {
        ai_->stop();
    }
    // A description still waiting ends without an answer, and changes
    // nothing.
    if (const auto abandon = std::move(abandon_)) {
        abandon();
    }
}

void TalkModel::setWay(Way value) {
    if (way_ != value) {
        way_ = value;
        // A note tells what came of the way just tried; another way starts
        // without it.
        setNote({});
        emit wayChanged();
    }
}

void TalkModel::setTopic(int value) {
    if (topic_ != value) {
        topic_ = value;
        emit topicChanged();
    }
}

void TalkModel::setPhase(Phase value) {
    if (phase_ != value) {
        phase_ = value;
        emit phaseChanged();
    }
}

void TalkModel::setLevel(float value) {
    if (level_ != value) {
        level_ = value;
        emit levelChanged();
    }
}

void TalkModel::setSeconds(int value) {
    if (seconds_ != value) {
        seconds_ = value;
        emit secondsChanged();
    }
}

void TalkModel::setHeard(const QString& value) {
    if (heard_ != value) {
        heard_ = value;
        emit heardChanged();
    }
}

void TalkModel::setNote(const QString& value) {
    if (note_ != value) {
        note_ = value;
        emit noteChanged();
    }
}

void TalkModel::setMicrophone(const QString& value) {
    if (microphone_ != value) {
        microphone_ = value;
        emit microphoneChanged();
    }
}

void TalkModel::setSound(bool value) {
    if (sound_ != value) {
        sound_ = value;
        emit soundChanged();
    }
}

void TalkModel::setCopied(bool value) {
    if (copied_ != value) {
        copied_ = value;
        emit copiedChanged();
    }
}

void TalkModel::setMeasured(const std::optional<Measured>& value) {
    if (measured_ != value) {
        measured_ = value;
        emit measuredChanged();
    }
}

QString TalkModel::talk() const {
    return prompter_.talk();
}

void TalkModel::setTalk(const QString& value) {
    prompter_.setTalk(value);
    prompter_.remember();
}

bool TalkModel::hasTalk() const {
    return !prompter_.talk().trimmed().isEmpty();
}

QString TalkModel::language() const {
    // The picked language is kept but counts only while it is one of the two call languages; after
    // a change of languages the user's own applies again.
    if (picked_ && (*picked_ == prompter_.mine() || picked_ == prompter_.other())) {
        return *picked_;
    }
    return prompter_.mine();
}

bool TalkModel::silent() const {
    // `seconds_` grows by one a tick, so this is still false at 3 and first true at 4.
    return phase_ == Phase::Recording && !sound_ && seconds_ > 3;
}

std::optional<Provider> TalkModel::reader() const {
    const QList<PrompterModel> models = choices();
    if (models.isEmpty()) {
        return std::nullopt;
    }
    // The first choice is also the one `write` uses, so the provider named here is the one that
    // will be asked.
    return Provider::of(models.first());
}

int TalkModel::words() const {
    static const QRegularExpression space(u"\\s+"_s);
    return static_cast<int>(heard_.split(space, Qt::SkipEmptyParts).size());
}

void TalkModel::record() {
    if (phase_ != Phase::Idle) {
        return;
    }
    clearSample();
    setPhase(Phase::Starting);
    // The new number makes older work stale, such as a document still being read, which leaves the
    // phase at Idle and so doesn't block a recording.
    start(++job_);
}

QCoro::Task<> TalkModel::start(int job) {
    const std::weak_ptr<bool> alive = life_;
    if (microphoneAllowed) {
        const bool allowed = co_await microphoneAllowed();
        // The user may have cancelled or started something else while the question was open.
        // `alive` is tested first because the other two read members of a model that may be gone.
        if (alive.expired() || job != job_ || phase_ != Phase::Starting) {
            co_return;
        }
        if (!allowed) {
            setNote(TalkTexts::microphoneRefused());
            setPhase(Phase::Idle);
            co_return;
        }
    }
    if (!hasModel(language())) {
        setNote(TalkTexts::noModel(PrompterLanguage::native(language(), false)));
        setPhase(Phase::Idle);
        co_return;
    }
    begin();
}

void TalkModel::begin() {
    // The ear has to exist before `listen`, which builds the sink: the sink takes its reference to
    // the ear at that moment.
    hear();
    if (listen()) {
        started();
    } else {
        stopEar();
        setPhase(Phase::Idle);
    }
}

void TalkModel::clearSample() {
    setNote({});
    setHeard({});
    tasks_.clear();
    setSeconds(0);
    errors_ = 0;
    noModel_ = false;
}

void TalkModel::hear() {
    const std::weak_ptr<Relay> relay = relay_;
    // The ear reports on the GUI thread, but a report may come while the
    // model is going away: it goes through the relay.
    ear_ = makeEar(language(), [relay](const QString& text, int generation) {
        // The relay is held weakly, so a late report from an ear that outlives the model ends
        // here.
        if (const auto open = relay.lock()) {
            open->post([text, generation](TalkModel& model) { model.took(text, generation); });
        }
    });
    ear_->setOnError([relay](const HearingError& error) {
        if (const auto open = relay.lock()) {
            open->post([error](TalkModel& model) { model.failed(error); });
        }
    });
}

// Builds the function that gets each sound buffer. It runs on the sound server's thread while a
// microphone records, so it captures no pointer to the model: the ear and the relay are weak
// references, and the level goes back through the relay.
TalkInput::Sink TalkModel::sink() {
    // The ear takes 16 kHz mono; the converter keeps its filter from one
    // buffer to the next and is made again when the input's format changes.
    auto resampler = std::make_shared<std::unique_ptr<platform::Resampler>>();
    const std::weak_ptr<Hearing> ear = ear_;
    const std::weak_ptr<Relay> relay = relay_;
    return [resampler, ear, relay](const platform::AudioBuffer& buffer) {
        const float loudness = soundLevel(buffer);
        // When no converter can be made the ear misses this buffer, but its level is still
        // reported, and the next buffer tries again.
        if (!*resampler || !(*resampler)->accepts(buffer)) {
            auto made = platform::Resampler::make(buffer.sampleRate(), buffer.channels(), 16000, 1);
            *resampler = made ? std::move(made).value() : nullptr;
        }
        if (const auto heard = ear.lock(); heard && *resampler) {
            const platform::AudioBuffer converted = (*resampler)->convert(buffer);
            if (!converted.isEmpty()) {
                heard->append(converted);
            }
        }
        if (const auto open = relay.lock()) {
            open->post([loudness](TalkModel& model) { model.metered(loudness); });
        }
    };
}

// Opens the default input for the current ear, both at the start of a sample and after a change of
// input. On failure it leaves a note and returns false; the phase is left to the caller.
bool TalkModel::listen() {
    if (!ear_) {
        return false;
    }
    // The old watch and input go before the new one opens, so two inputs never feed the same ear.
    watch_.reset();
    input_.reset();
    auto opened = openInput(sink());
    if (!opened) {
        if (opened.error().kind == TalkInput::Problem::Kind::noMicrophone) {
            setNote(TalkTexts::noMicrophone());
        } else {
            qCInfo(lcStyle).noquote() << u"how you talk: the microphone didn't start ("_s + opened.error().reason +
                                             u")"_s;
            setNote(TalkTexts::microphoneUnavailable());
        }
        return false;
    }
    input_ = std::move(opened).value();
    setMicrophone(input_->name());
    const std::weak_ptr<Relay> relay = relay_;
    watch_ = watchInput([relay] {
        if (const auto open = relay.lock()) {
            open->post([](TalkModel& model) { model.inputChanged(); });
        }
    });
    return true;
}

void TalkModel::inputChanged() {
    if (phase_ != Phase::Recording || !input_) {
        return;
    }
    qCInfo(lcStyle).noquote() << u"how you talk: the microphone changed; listening again"_s;
    // The ear, the words and the clock carry on over the change, so the sample continues on the
    // new input. If that can't be opened, `cancel` ends the sample but keeps the note `listen` has
    // set.
    if (!listen()) {
        cancel();
    }
}

// Resets what belongs to the recording itself; words, seconds and errors are cleared earlier by
// `clearSample`. A changed input doesn't come through here, so its levels join those already
// taken.
void TalkModel::started() {
    setSound(false);
    loudest_ = 0;
    levels_.clear();
    setMeasured(std::nullopt);
    setPhase(Phase::Recording);
    clock_.cancel();
    clock_ = platform::Clock::shared().every(tick, this, [this] {
        setSeconds(seconds_ + 1);
        // The sample ends by itself at the 120th tick, through the same `finish` the user calls.
        if (seconds_ >= longest) {
            finish();
        }
    });
}

void TalkModel::took(const QString& text, int generation) {
    // Words are still taken in the Writing phase, because the last ones arrive after the recording
    // has ended. An empty text is ignored and so can't wipe out words already held.
    if ((phase_ != Phase::Recording && phase_ != Phase::Writing) || text.isEmpty()) {
        return;
    }
    // A later text of the same generation replaces the earlier one, and the map keeps generations
    // in order: with 1 "good morning" and 2 "how are", a new 2 "how are you" gives "good morning
    // how are you".
    tasks_.insert(generation, text);
    setHeard(tasks_.values().join(u' '));
}

void TalkModel::metered(float level) {
    // Levels are queued, so some may arrive after `silence` has set the meter to 0; they are
    // dropped here.
    if (phase_ != Phase::Recording) {
        return;
    }
    setLevel(level);
    loudest_ = std::max(loudest_, level);
    // One level above the threshold is enough for the whole sample; `sound_` isn't set back until
    // the next one starts.
    if (level > soundAbove) {
        setSound(true);
    }
    const double at = std::chrono::duration<double>(platform::Clock::shared().uptime()).count();
    levels_.append({at, level});
}

// An error doesn't end the sample. Only the first three are logged, and a missing model is
// remembered so that `why` can name it if no words came.
void TalkModel::failed(const HearingError& error) {
    const bool missing = error.message.contains(u"dictation"_s, Qt::CaseInsensitive) ||
                         (error.domain == u"ReadEar"_s && error.code == HearingError::noModel);
    ++errors_;
    if (errors_ <= 3) {
        qCInfo(lcStyle).noquote() << u"how you talk: hearing error "_s + error.domain + u" "_s +
                                         QString::number(error.code) + u" "_s + error.message;
    }
    if (missing) {
        noModel_ = true;
    }
}

// Stops all that feeds or times the sample but leaves the ear running, since `finish` still waits
// for its last words. A caller that wants no more words calls `stopEar` as well.
void TalkModel::silence() {
    checking_.cancel();
    clock_.cancel();
    feed_.cancel();
    watch_.reset();
    input_.reset();
    setLevel(0);
}

void TalkModel::stopEar() {
    if (ear_) {
        ear_->stop();
        ear_.reset();
    }
}

void TalkModel::finish() {
    if (phase_ != Phase::Recording) {
        return;
    }
    silence();
    setPhase(Phase::Writing);
    // The number taken here ties the queued check to this sample; a `cancel` in between raises it,
    // and the check does nothing.
    ++job_;
    awaitLastWords(platform::Milliseconds(0));
}

// The first call, with 0 ms waited, adds quiet without asking the ear; the next comes 100 ms later
// and asks whether all but that newest step was heard. Without an ear there is nothing to wait
// for.
void TalkModel::awaitLastWords(platform::Milliseconds waited) {
    // Quiet goes on after the sample a step at a time, as from a microphone
    // left open: on it the recogniser ends the sample's last phrase. The
    // sample is judged once the ear has heard everything but the newest
    // step and its words have reached this model, however far behind the
    // sound a busy computer keeps it (within reason).
    if (!ear_ || (waited > platform::Milliseconds(0) && ear_->heardThrough(catchUpEvery))) {
        // The ear hands its words over through the event queue: the check
        // comes after the last of them.
        QMetaObject::invokeMethod(
            this,
            [this, job = job_] {
                if (job == job_ && phase_ == Phase::Writing) {
                    check();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    if (waited >= Hearing::longestCatchUp) {
        const int seconds = static_cast<int>(std::chrono::duration<double>(Hearing::longestCatchUp).count());
        qCInfo(lcStyle).noquote() << u"how you talk: the last words didn't come in %1 s after the sample ended"_s.arg(
            seconds);
        // Past the limit the sample is given up, though some words may have come; the style text
        // stays as it was.
        stopEar();
        setNote(TalkTexts::lastWordsMissing(seconds));
        setPhase(Phase::Idle);
        return;
    }
    const auto frames =
        static_cast<qsizetype>(Recognition::sampleRate * std::chrono::duration<double>(catchUpEvery).count());
    ear_->append(platform::AudioBuffer::silence(Recognition::sampleRate, 1, frames));
    checking_ =
        platform::Clock::shared().after(catchUpEvery, this, [this, waited] { awaitLastWords(waited + catchUpEvery); });
}

void TalkModel::check() {
    stopEar();
    // The floor keeps the logarithm of zero out of the conversion to int: total silence logs as
    // about -100 dB, and a loudest level of 0.5 as -6.
    const int decibels = static_cast<int>(20 * std::log10(std::max(loudest_, 0.00001F)));
    qCInfo(lcStyle).noquote() << u"how you talk: %1 s from %2, loudest %3 dB, %4 words (%5)"_s.arg(seconds_)
                                     .arg(microphone_)
                                     .arg(decibels)
                                     .arg(words())
                                     .arg(language());
    // 24 words end here with a note, 25 go on to the description.
    if (words() < fewestWords) {
        setNote(why());
        setPhase(Phase::Idle);
        return;
    }
    // Measured before `describe`, because `write` puts these figures into the message for the AI.
    setMeasured(Measured::of(levels_, heard_, language()));
    describe(heard_);
}

// Picks the note for a sample with too few words, the most basic cause first. Without sound
// neither the words nor the model matter; a missing model is blamed only when no word came, so 10
// words give "too short" even after such an error.
QString TalkModel::why() const {
    const QString name = PrompterLanguage::native(language(), false);
    const int count = words();
    if (!sound_) {
        return TalkTexts::noSound(microphone_);
    }
    if (count == 0 && noModel_) {
        return TalkTexts::noModel(name);
    }
    if (count > 0) {
        return TalkTexts::tooShort(count);
    }
    return TalkTexts::noWords(microphone_, name);
}

void TalkModel::cancel() {
    // Raised before anything is stopped, so a description that resumes because of this call finds
    // itself stale and leaves the style, note and phase alone.
    ++job_;
    if (ai_) {
        ai_->stop();
        ai_ = nullptr;
    }
    if (const auto abandon = std::move(abandon_)) {
        abandon();
    }
    silence();
    stopEar();
    setPhase(Phase::Idle);
}

// Only remembers the choice: an ear already made keeps the language it was given, and the next
// sample uses the new one. If both call languages are the same, nothing changes.
void TalkModel::otherLanguage() {
    for (const QString& language : prompter_.pair()) {
        if (language != this->language()) {
            picked_ = language;
            return;
        }
    }
}

void TalkModel::record(const QString& file) {
    cancel();
    auto sound = std::make_shared<platform::SoundFile>(file);
    clearSample();
    hear();
    setMicrophone(u"a file"_s);
    started();
    // A tenth of a second of frames each 100 ms plays the file at its own speed: 4410 frames a
    // step at 44,100 Hz. The 120-second limit of `started` therefore cuts a long file as it does a
    // recording.
    const auto frames = static_cast<qint64>(sound->sampleRate() / 10);
    TalkInput::Sink tap = sink();
    feed_ = platform::Clock::shared().every(fileChunk, this, [this, sound, frames, tap] {
        // A file that can't be opened also ends here, at the first step, and is then judged like a
        // sample without sound. If the sample was already finished, `finish` returns without
        // effect.
        if (phase_ != Phase::Recording || !sound->isOpen() || sound->atEnd() || frames <= 0) {
            feed_.cancel();
            finish();
            return;
        }
        if (const auto chunk = sound->read(frames)) {
            // Here the sink runs on the GUI thread; its reports still go through the relay and
            // arrive after this step.
            tap(*chunk);
        }
    });
}

void TalkModel::describe(const QString& transcript) {
    setPhase(Phase::Writing);
    describing(transcript, ++job_);
}

// The transcript is taken by value, since the coroutine outlives the call and a reference to
// `heard_` could change or vanish during the wait.
QCoro::Task<> TalkModel::describing(QString transcript, int job) {
    const std::weak_ptr<bool> alive = life_;
    const std::optional<QString> text = co_await write(transcript);
    if (alive.expired() || job != job_) {
        co_return;
    }
    if (text) {
        setTalk(*text);
        setNote({});
    } else {
        // Without an answer the sample isn't lost: the style is made from the user's own words,
        // and the note says that the AI was silent.
        setTalk(TalkTexts::ownWords(transcript));
        setNote(TalkTexts::aiSilent());
    }
    setPhase(Phase::Idle);
}

namespace {

// The outcome of one description: the first of an answer, a failure and
// the time limit settles it; what comes later is dropped. The writer
// resumes from the event loop, never inside the back-end's own callback,
// so it may stop the back-end at once.
struct TalkAnswer {
    // The outer optional tells whether the matter is settled, the inner one whether there is a
    // text. A failure or a timeout is thus a settled outcome with no text, and a later answer
    // can't replace it.
    std::optional<std::optional<QString>> outcome;
    Completion<bool> settled;

    static void settle(const std::weak_ptr<TalkAnswer>& weak, std::optional<QString> value) {
        const auto answer = weak.lock();
        if (!answer || answer->outcome) {
            return;
        }
        answer->outcome = std::move(value);
        // The queued call holds the answer strongly, so it lasts until the waiting writer has been
        // told.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [answer] { answer->settled.complete(true); }, Qt::QueuedConnection);
    }
};

}  // namespace

QCoro::Task<std::optional<QString>> TalkModel::write(QString transcript) {
    const QList<PrompterModel> models = choices();
    if (models.isEmpty()) {
        co_return std::nullopt;
    }
    std::unique_ptr<PrompterAI> backEnd = makeAI(models.first());
    if (!backEnd) {
        co_return std::nullopt;
    }
    const std::weak_ptr<bool> alive = life_;
    // Lets `cancel` and the destructor stop the back-end while this coroutine, which owns it, is
    // waiting.
    ai_ = backEnd.get();
    const auto folder = platform::Places::makePrivateTempDir(u"cuewell-talk"_s);
    auto answer = std::make_shared<TalkAnswer>();
    const std::weak_ptr<TalkAnswer> weak = answer;
    // Only the answer to the one message counts; a back-end may answer a
    // check of its own as it starts.
    backEnd->onDone = [weak](int turn, const QString& text) {
        if (turn == 1) {
            TalkAnswer::settle(weak, text);
        }
    };
    backEnd->onFail = [weak](const QString&) { TalkAnswer::settle(weak, std::nullopt); };
    abandon_ = [weak] { TalkAnswer::settle(weak, std::nullopt); };
    // The timer belongs to this coroutine's frame and not to the model. It runs from before the
    // start, so the 60 s cover starting and answering together.
    QObject waiting;
    platform::ScheduledWork limit =
        platform::Clock::shared().after(answerLimit, &waiting, [weak] { TalkAnswer::settle(weak, std::nullopt); });

    // Everything needed from the model is read before the first wait; afterwards the model may be
    // gone.
    const QString rules = TalkTexts::describeRules(PrompterLanguage::name(prompter_.mine()));
    const QString home = folder ? *folder : QString();
    const QString message = TalkTexts::describeMessage(transcript, measured_ ? measured_->forAI() : QString());
    const platform::Outcome<AIFailure> started = co_await backEnd->start(rules, home);
    if (!started) {
        qCInfo(lcStyle).noquote() << u"how you talk: the AI couldn't start ("_s + ::describe(started.error()) + u")"_s;
    } else if (!answer->outcome) {
        backEnd->send(1, message, {});
        const Completion<bool> settled = answer->settled;
        co_await settled.wait();
    }
    limit.cancel();
    // After a wait the members may be touched only if the model still lives; the rest of the
    // clean-up uses locals and runs either way.
    if (!alive.expired()) {
        abandon_ = nullptr;
    }
    backEnd->stop();
    // The answer may have ended inside the back-end's own callback, still on
    // the stack: the back-end goes once it has returned.
    backEnd.release()->deleteLater();
    if (folder) {
        QDir(*folder).removeRecursively();
    }
    std::optional<QString> text = started && answer->outcome ? *answer->outcome : std::nullopt;
    if (text) {
        text = text->trimmed();
        // A lone dash counts as no answer, just like an empty text, so `describing` falls back to
        // the user's own words.
        if (text->isEmpty() || *text == u"\u2014"_s) {
            text.reset();
        }
    }
    co_return text;
}

bool TalkModel::has(TalkChange change) const {
    return change.isIn(prompter_.talk());
}

void TalkModel::toggle(TalkChange change) {
    setTalk(change.toggled(prompter_.talk()));
}

QString TalkModel::question() const {
    return TalkTexts::question(PrompterLanguage::name(prompter_.mine()));
}

void TalkModel::copyQuestion() {
    if (desk_) {
        desk_->setClipboardText(question());
    }
    setCopied(true);
    // Copying again restarts the time: copies at 0 s and 2 s leave the mark on until 4.5 s.
    copiedReset_.cancel();
    copiedReset_ = platform::Clock::shared().after(copiedFor, this, [this] { setCopied(false); });
}

void TalkModel::open(const QString& address) {
    // The question is copied first, so it is ready to paste once the browser opens, and also when
    // the address is turned down below.
    copyQuestion();
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || !desk_) {
        return;
    }
    desk_->openUrl(url, this, [this, host = url.host()](bool opened) {
        setNote(opened ? QString() : TalkTexts::noBrowser(host));
    });
}

void TalkModel::paste() {
    const QString text = desk_ ? desk_->clipboardText().value_or(QString()).trimmed() : QString();
    if (text.isEmpty()) {
        setNote(TalkTexts::clipboardEmpty());
    } else if (text == question().trimmed()) {
        setNote(TalkTexts::stillTheQuestion());
    } else {
        setNote({});
        setTalk(talkFirstCharacters(text, kept));
    }
}

void TalkModel::take(const QList<QUrl>& urls) {
    if (phase_ != Phase::Idle || urls.isEmpty()) {
        return;
    }
    // The phase stays Idle during the reading, so a new sample or a second document can start;
    // either raises `job_`, and the older text is dropped.
    taking(urls.first().toLocalFile(), ++job_);
}

QCoro::Task<> TalkModel::taking(QString path, int job) {
    const std::weak_ptr<bool> alive = life_;
    // The worker thread gets its own copy of the function and the path and never reads the model,
    // which may be destroyed while the document is read.
    const auto read = readDocument;
    // Named, not a temporary: what an awaited expression holds lives in this
    // frame.
    QFuture<QStringList> reading = QtConcurrent::run([read, path] { return read(path); });
    const QStringList pages = co_await reading;
    if (alive.expired() || job != job_) {
        co_return;
    }
    const QString text = pages.join(u"\n\n"_s).trimmed();
    // A document without text leaves the style and the chosen way as they were.
    if (text.isEmpty()) {
        setNote(TalkTexts::nothingToRead(QFileInfo(path).fileName()));
        co_return;
    }
    setNote({});
    setTalk(talkFirstCharacters(text, kept));
    setWay(Way::Write);
}
