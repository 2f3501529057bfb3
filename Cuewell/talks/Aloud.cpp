/*
 * Follows a speaker through the lines of a flow and reports the beat of the line being spoken.
 * Audio goes through one tap to both the recogniser and the level meter; levels cross to the GUI
 * thread through the relay, and transcripts arrive in heard. There the follower either moves on,
 * or the stray words are searched for elsewhere in the text and the reader jumps. A 50 ms tick
 * moves the light between transcripts and may finish a nearly read line by itself. start must
 * create the recogniser before go, and an empty ear_ marks the reader as stopped for callbacks
 * that arrive late.
 */
#include "Cuewell/talks/Aloud.h"

#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/prompter/CallHearing.h"
#include "Cuewell/talks/TalksLogging.h"
#include "HelvaneKit/following/PrompterText.h"
#include "HelvaneKit/following/ReadAlong.h"
#include "Platform/audio/PulseConnection.h"
#include "Platform/log/AppLog.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

std::chrono::nanoseconds uptime() {
    return platform::Clock::shared().uptime();
}

// Heard words within this many words of the read position are the
// follower's to place.
constexpr int nearBefore = 6;
constexpr int nearAfter = 2;
// The parts whose words are hints for the next recognition, and the parts
// whose words a jump expects.
constexpr int hintParts = 3;
constexpr int expectParts = 40;

}  // namespace

// The lock is held over both the test and the queueing, so the destructor cannot clear the target
// in between. Once queued, the raw pointer is good for as long as the call can run: Qt drops
// queued calls whose receiver has been destroyed.
struct Aloud::Relay {
    std::mutex lock;
    Aloud* target = nullptr;
    void post(std::function<void(Aloud&)> work) {
        std::lock_guard guard(lock);
        if (!target) {
            return;
        }
        Aloud* aloud = target;
        QMetaObject::invokeMethod(
            target, [aloud, work = std::move(work)] { work(*aloud); }, Qt::QueuedConnection);
    }
};

Aloud::Aloud(const Flow& flow, const QString& language, OnBeat onBeat, QObject* parent)
    : QObject(parent),
      follower_(flow.parts().parts, language.startsWith(u"tr"_s)),
      beatOf_(flow.parts().beat),
      language_(language),
      onBeat_(std::move(onBeat)),
      relay_(std::make_shared<Relay>()),
      tickAt_(uptime()),
      opened_(uptime()) {
    relay_->target = this;
}

Aloud::~Aloud() {
    {
        // The target is cleared before the watch and the stream are stopped, so a buffer or input
        // change that still comes in is ignored. The lock is released first: a stop that waits for
        // the sound thread would otherwise hang if that thread were waiting in post.
        std::lock_guard guard(relay_->lock);
        relay_->target = nullptr;
    }
    watch_.reset();
    if (stream_) {
        stream_->stop();
    }
    if (ear_) {
        ear_->stop();
    }
}

bool Aloud::turkish() const {
    return language_.startsWith(u"tr"_s);
}

// Empty stays empty, so a caller has to decide what "never" means: heard and tick both treat it as
// too long ago.
std::optional<double> Aloud::since(std::optional<std::chrono::nanoseconds> moment) {
    if (!moment) {
        return std::nullopt;
    }
    return std::chrono::duration<double>(uptime() - *moment).count();
}

// Starting and stopping ------------------------------------------------------

std::optional<QString> Aloud::start(int beat, Sound sound) {
    // The recogniser's callback may outlive the reader, so it holds a guarded pointer rather than
    // this.
    const QPointer<Aloud> self(this);
    ear_ = ReadEar::make(
        language_, quiet,
        [self](const QString& text, int generation) {
            if (self) {
                self->heard(text, generation);
            }
        },
        {}, ears);
    ear_->setOnError(CallHearing::hearingError(u"rehearsal"_s));
    opened_ = uptime();
    tickAt_ = opened_;
    if (sound) {
        const std::shared_ptr<Relay> relay = relay_;
        // A prepared sound takes the same tap as the microphone, but no stream is opened and no
        // inputs are watched.
        sound(Microphone::tap(
            ear_, [relay](float rms, bool) { relay->post([rms](Aloud& aloud) { aloud.metered(rms); }); }, nullptr));
    } else if (const std::optional<QString> failure = listen()) {
        // Drops the recogniser made above, so listening() is false again after a failed start.
        stop();
        return failure;
    }
    // Comes after the recogniser is made, since the jump inside it hands over the words to expect.
    // The ticks start last, when a line is normally shown.
    go(beat);
    clock_ = platform::Clock::shared().every(tickEvery, this, [this] { tick(); });
    AppLog::info(u"rehearsal: %1 parts, %2"_s.arg(follower_.partCount()).arg(language_));
    return std::nullopt;
}

bool Aloud::heardThrough(platform::Seconds newest) const {
    return !ear_ || ear_->heardThrough(newest);
}

// Serves both the first opening and each reopening after a change of inputs. The old stream is
// stopped before the new one is opened, so two never feed the same recogniser. On a reopening the
// returned sentence is dropped and the rehearsal goes on without sound.
std::optional<QString> Aloud::listen() {
    if (!ear_) {
        return std::nullopt;
    }
    if (stream_) {
        stream_->stop();
        stream_.reset();
    }
    const std::shared_ptr<Relay> relay = relay_;
    auto opened = open(Microphone::tap(
        ear_, [relay](float rms, bool) { relay->post([rms](Aloud& aloud) { aloud.metered(rms); }); }, nullptr));
    if (!opened) {
        return opened.error() == NoInput::microphone ? noMicrophoneSentence : busySentence;
    }
    stream_ = std::move(opened).value();
    // Another microphone chosen, one plugged in or gone: recorded again. The
    // watch stays through a failed reopening, so a microphone that comes back
    // is heard.
    if (!watch_ && watch) {
        watch_ = watch([relay] {
            relay->post([](Aloud& aloud) {
                // The reader may have been stopped between the posting of this call and its
                // running.
                if (aloud.ear_) {
                    aloud.listen();
                }
            });
        });
    }
    return std::nullopt;
}

void Aloud::stop() {
    // The recogniser stands for a running rehearsal, so a second stop logs nothing. The figures
    // are read before anything is torn down.
    if (ear_) {
        const int loud = int(std::trunc(sum_.loud));
        AppLog::info(u"rehearsal over: %1 s, %2 of %3 words, %4 heard, %5 lines by the light, found again %6×, "
                     u"loudest %7 dB"_s.arg(seconds_)
                         .arg(follower_.read())
                         .arg(follower_.words().size())
                         .arg(sum_.words)
                         .arg(sum_.light)
                         .arg(sum_.found)
                         .arg(loud));
    }
    clock_.cancel();
    watch_.reset();
    if (stream_) {
        stream_->stop();
        stream_.reset();
    }
    if (ear_) {
        ear_->stop();
        ear_.reset();
    }
    setLevel(0);
}

platform::Result<std::unique_ptr<platform::PulseRecordStream>, Aloud::NoInput> Aloud::openMicrophone(Tap tap) {
    auto connection = platform::PulseConnection::open(u"Tavro rehearsal"_s);
    if (!connection) {
        qCInfo(lcTalks).noquote() << u"rehearsal: no sound server (%1)"_s.arg(connection.error().message);
        return NoInput::microphone;
    }
    const auto info = connection.value()->serverInfo();
    // A server without a default source, or one whose default cannot be confirmed, counts as
    // having no microphone.
    const auto there = info && !info->defaultSource.isEmpty() ? connection.value()->hasSource(info->defaultSource)
                                                              : platform::Result<bool>(false);
    if (!there || !*there) {
        qCInfo(lcTalks).noquote() << u"rehearsal: the sound server offers no input"_s;
        return NoInput::microphone;
    }
    auto recorded = Microphone::record(std::move(connection).value(), std::move(tap), false);
    if (!recorded) {
        qCInfo(lcTalks).noquote() << u"rehearsal: the microphone did not start (%1)"_s.arg(recorded.error().message);
        return NoInput::busy;
    }
    return std::move(recorded).value();
}

std::unique_ptr<platform::PulseInputWatch> Aloud::watchInputs(std::function<void()> changed) {
    auto started = platform::PulseInputWatch::start(std::move(changed));
    if (!started) {
        qCInfo(lcTalks).noquote() << u"rehearsal: "_s + started.error().message;
        return nullptr;
    }
    return std::move(started).value();
}

// Hearing ---------------------------------------------------------------------

void Aloud::metered(float rms) {
    // Levels are queued, so some can still arrive after stop, which has already set the meter to
    // 0.
    if (!ear_) {
        return;
    }
    // The lower bound keeps log10 away from zero and makes silence -100 dB. The meter then spans
    // -50 dB (0) to -12 dB (1): an rms of 0.01 is -40 dB and shows as 10 / 38, about 0.26.
    const float db = 20.0f * std::log10(std::max(rms, 0.00001f));
    setLevel(std::clamp((db + 50.0f) / 38.0f, 0.0f, 1.0f));
    // The noise floor drops fast and rises slowly, so speech hardly lifts it. From -60 dB, a
    // buffer at -70 moves it halfway to -65, while one at -20 moves it only to -59.96. The voice
    // test below uses the floor already updated.
    floor_ += (db - floor_) * (db < floor_ ? 0.5f : 0.001f);
    sum_.loud = std::max(sum_.loud, db);
    if (db > threshold()) {
        voiceAt_ = uptime();
    }
}

void Aloud::heard(const QString& text, int task) {
    if (!ear_) {
        return;
    }
    // Words come as long after their sound as the recogniser is behind it
    // (a busy computer): the voice is judged as of when that sound came.
    const std::optional<double> voiced = since(voiceAt_);
    // With the last voice 6 s ago and the recogniser 3 s behind, the sound counts as 3 s old and
    // the words are kept; only 1 s behind, it counts as 5 s old and they are dropped. Without any
    // voice so far, everything is dropped.
    if (!voiced || *voiced - ear_->behind().count() >= std::chrono::duration<double>(voiceKept).count()) {
        return;
    }
    const QStringList words = ReadAlong::words(text, turkish());
    // A new task has its own transcript, so the count of words already accounted for starts again
    // at 0.
    if (sinceTask_ != task) {
        sinceTask_ = task;
        sinceWords_ = 0;
    }
    sum_.words = std::max(sum_.words, int(words.size()));
    if (follower_.heard(text, task, source, turkish(), true)) {
        // The follower has dealt with the transcript up to here, so only words after this count
        // can be stray later.
        sinceWords_ = int(words.size());
        stray_ = 0;
        setAway(false);
        movedAt_ = uptime();
        if (!firstWord_) {
            firstWord_ = movedAt_;
        }
        if (follower_.isAtEnd()) {
            // At the end of the text the whole line is marked as said, since no later tick will do
            // it: stop cancels the clock. The owner is told last, when listening has ended.
            setSaid(int(tokens_.size()));
            setVoice(int(tokens_.size()));
            stop();
            if (onBeat_) {
                onBeat_(std::nullopt);
            }
        } else if (follower_.part() != shown_) {
            show(follower_.part());
            // show calls the owner's onBeat_, which may have stopped the reader, so the recogniser
            // is tested again.
            if (ear_) {
                ear_->hint(follower_.upcoming(hintParts));
            }
        }
        return;
    }
    // With 12 words at the last move and 15 now, the last three are stray. A revised transcript
    // can be shorter than the old count, hence the min.
    const QStringList stray = words.mid(std::min(sinceWords_, int(words.size())));
    stray_ = int(stray.size());
    if (const std::optional<int> found = place(stray, follower_.words(), follower_.read())) {
        ++sum_.found;
        jump(*found);
        // Must follow the jump, which clears movedAt_. Set again here, it lets the light run on at
        // once, whereas after go the light waits for the next heard move.
        movedAt_ = uptime();
    } else if (stray_ > 3) {
        setAway(true);
    }
}

// Tries every word of the text as the start of a run and compares the last five heard words with
// what follows. The most matches win, and equal runs go to the one ending nearest to `at`. For
// "start with green apples" heard, with those words at 2 to 5 and `at` 20, the run has four
// matches and a long word, and the result is 6.
std::optional<int> Aloud::place(const QStringList& heard, const QStringList& words, int at) {
    constexpr qsizetype used = 5;
    constexpr int fewest = 4;
    const QStringList last = heard.mid(std::max<qsizetype>(0, heard.size() - used));
    const int h = int(last.size());
    const int n = int(words.size());
    if (h < fewest || n < fewest) {
        return std::nullopt;
    }
    std::optional<int> best;
    int bestMatched = 0;
    for (int start = 0; start < n; ++start) {
        int j = 0;
        int t = start;
        int matched = 0;
        int end = start;
        bool gap = false;
        bool long_ = false;
        while (j < h && t < n) {
            if (ReadAlong::same(last[j], words[t])) {
                ++matched;
                long_ = long_ || last[j].size() > 4;
                ++j;
                ++t;
                end = t;
                continue;
            }
            // One slip is allowed in a run; a second mismatch ends it. Straight after the slip the
            // next pair has to match, or the run ends there too.
            if (gap) {
                break;
            }
            gap = true;
            if (t + 1 < n && ReadAlong::same(last[j], words[t + 1])) {
                // A word the speaker left out.
                ++t;
            } else {
                // A word the speaker added.
                ++j;
            }
            if (j >= h || t >= n || !ReadAlong::same(last[j], words[t])) {
                break;
            }
        }
        // Short words alone count only as five in a row, none left out or
        // added: a line of numbers or of short words is found again too.
        const bool telling = long_ || (matched == used && !gap);
        // A run ending from six words before `at` to two after it is skipped: with `at` 10, that
        // is an end from 4 to 12.
        if (matched < fewest || !telling || (at - end <= nearBefore && end - at <= nearAfter)) {
            continue;
        }
        if (!best || matched > bestMatched || (matched == bestMatched && std::abs(end - at) < std::abs(*best - at))) {
            best = end;
            bestMatched = matched;
        }
    }
    return best;
}

// Moving ----------------------------------------------------------------------

void Aloud::go(int beat) {
    // beatOf_ holds one beat for each part, so the index found is the part. With beats 0, 0, 2,
    // asking for beat 1 gives part 2.
    const auto first = std::find_if(beatOf_.begin(), beatOf_.end(), [beat](int of) { return of >= beat; });
    if (first == beatOf_.end()) {
        return;
    }
    jump(follower_.range(int(first - beatOf_.begin())).lower);
}

void Aloud::jump(int word) {
    follower_.jump(word);
    // Forgets the last move and the transcript count, so the light stands still and the next
    // transcript is counted from its first word.
    movedAt_.reset();
    sinceTask_ = -1;
    sinceWords_ = 0;
    setAway(false);
    show(follower_.part());
    if (!ear_) {
        return;
    }
    const QStringList upcoming = follower_.upcoming(expectParts);
    if (upcoming == expected_) {
        // The same words again: recognition starts afresh all the same.
        ear_->expect({});
    }
    ear_->expect(upcoming);
    expected_ = upcoming;
}

void Aloud::show(int part) {
    if (part < 0 || part >= follower_.partCount()) {
        return;
    }
    shown_ = part;
    // The follower counts words while the line is drawn in tokens, so the words read are converted
    // before they are published. After a jump into the middle of a line, the words before it
    // already show as said.
    const int read = follower_.progress(part).read;
    const QStringList tokens = PrompterText::tokens(follower_.parts().at(part));
    setTokens(tokens);
    const int said = PrompterText::saidTokens(tokens, read);
    setSaid(said);
    setVoice(said);
    const ScriptFollower::Range range = follower_.range(part);
    light_.line(follower_.words().mid(range.lower, range.upper - range.lower), read);
    if (onBeat_) {
        onBeat_(beatOf_.at(part));
    }
}

void Aloud::tick() {
    const auto now = uptime();
    // Caps a late tick: after a 2 s stall the light advances by 0.3 s instead of leaping ahead.
    const double dt = std::min(std::chrono::duration<double>(now - tickAt_).count(), 0.3);
    tickAt_ = now;
    if (shown_ < 0 || shown_ >= follower_.partCount()) {
        return;
    }
    const ScriptFollower::Progress p = follower_.progress(shown_);
    const std::optional<double> moved = since(movedAt_);
    const std::optional<double> voiced = since(voiceAt_);
    // The light needs both a recent move in the text and sound right now, so it stops in a pause
    // and also when the speaker talks about something else.
    const bool sounding = moved && *moved < 2.0 && voiced && *voiced < 0.3;
    light_.tick(std::chrono::duration<double>(dt), sounding, p.read);
    const int said = PrompterText::saidTokens(tokens_, p.read);
    setSaid(said);
    // The voice may run ahead of the words recognised but never falls behind them.
    setVoice(std::max(said, PrompterText::saidTokens(tokens_, std::max(p.read, light_.lit()))));
    setSeconds(firstWord_ ? int(std::chrono::duration<double>(now - *firstWord_).count()) : 0);
    // Words heard that did not move the reader are heard all the same.
    setSilent(!firstWord_ && sum_.words == 0 && std::chrono::duration<double>(now - opened_) > silentAfter);
    // Finishes the line before its last words are recognised, if the light has reached its end and
    // at most one word is stray. At least half the words, and all but four, must have been read: 2
    // of 4, 6 of 10, 16 of 20. Lines of three words or fewer wait for the recogniser. movedAt_ is
    // not renewed here, so the light cannot go on finishing lines without newly heard words.
    if (moved && *moved < 1.2 && stray_ <= 1 && follower_.hasNext() && p.count > 3 &&
        p.read >= std::max((p.count + 1) / 2, p.count - 4) && light_.atEnd()) {
        follower_.finishPart();
        ++sum_.light;
        show(follower_.part());
        if (ear_) {
            ear_->hint(follower_.upcoming(hintParts));
        }
    }
}

// Properties ------------------------------------------------------------------

void Aloud::setTokens(const QStringList& tokens) {
    if (tokens != tokens_) {
        tokens_ = tokens;
        emit tokensChanged();
    }
}

// A tick can write said, voice, seconds and silent every 50 ms, so the setters compare first and
// signal only a real change.
void Aloud::setSaid(int said) {
    if (said != said_) {
        said_ = said;
        emit saidChanged();
    }
}

void Aloud::setVoice(int voice) {
    if (voice != voice_) {
        voice_ = voice;
        emit voiceChanged();
    }
}

void Aloud::setLevel(float level) {
    if (level != level_) {
        level_ = level;
        emit levelChanged();
    }
}

void Aloud::setSeconds(int seconds) {
    if (seconds != seconds_) {
        seconds_ = seconds;
        emit secondsChanged();
    }
}

void Aloud::setSilent(bool silent) {
    if (silent != silent_) {
        silent_ = silent;
        emit silentChanged();
    }
}

void Aloud::setAway(bool away) {
    if (away != away_) {
        away_ = away;
        emit awayChanged();
    }
}
