/*
 * Runs the start, the stop and the fallback of listening to a call. A start passes through
 * permission, language, key and choice of sides before the tap records, and the microphone follows
 * last. Sound goes from the tap through the sink into the other side's engine, whose texts come
 * back through handlers that check the context. A start settles scribeKey_ before it makes any
 * engine, and later steps read it to tell cloud hearing from on-device hearing. When the cloud
 * engine gives up, the same stop and start run again with the cloud marked as down.
 */
#include "Cuewell/prompter/CallHearing.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/ai/PrompterKeys.h"
#include "Cuewell/hearing/BothEars.h"
#include "Cuewell/hearing/LiveTranscriber.h"
#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/hearing/ReadEar.h"
#include "Cuewell/hearing/Recognizer.h"
#include "Cuewell/hearing/ScribeTranscriber.h"
#include "Cuewell/hearing/SoundLevel.h"
#include "Cuewell/hearing/TwoLanguages.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/audio/PulseConnection.h"

#include <QPointer>

#include <algorithm>
#include <mutex>

namespace {

const QString elevenLabs = QStringLiteral("elevenlabs");

}  // namespace

CallHearing::Engines CallHearing::Engines::standard() {
    Engines engines;
    engines.authorize = [] { return Recognizer::authorizeIfNeeded(); };
    engines.elevenKey = [] { return PrompterKeys::get(elevenLabs); };
    engines.supports = [](const QString& locale) { return LiveTranscriber::supports(locale); };
    engines.scribe = [](const QString& key, const QStringList& languages, platform::Seconds quiet, TextHandler segment,
                        TextHandler partial, TextHandler language, TextHandler failed) -> std::shared_ptr<Hearing> {
        return ScribeTranscriber::make(key, languages, quiet, std::move(segment), std::move(partial),
                                       std::move(language), std::move(failed));
    };
    engines.twoLanguages = [](const QStringList& pair, const QString& start, platform::Seconds quiet,
                              TextHandler segment, TextHandler partial,
                              TextHandler language) -> std::shared_ptr<Hearing> {
        return TwoLanguages::make(pair, start, quiet, std::move(segment), std::move(partial), std::move(language));
    };
    engines.live = [](const QString& locale, platform::Seconds quiet, TextHandler segment,
                      TextHandler partial) -> std::shared_ptr<Hearing> {
        return LiveTranscriber::make(locale, quiet, std::move(segment), std::move(partial));
    };
    engines.onDeviceProblem = [](const QString& locale) { return PrompterLanguage::onDeviceProblem(locale); };
    engines.readEar = [](const QString& locale, platform::Seconds quiet, TranscriptHandler transcript,
                         TextHandler segment) {
        return ReadEar::make(locale, quiet, std::move(transcript), std::move(segment));
    };
    // A connection that cannot be opened comes back as the same kind of error as a tap that does
    // not start, so startSystemAudio handles both in one place.
    engines.capture = [](AudioTap& tap) -> platform::Outcome<> {
        auto connection = platform::PulseConnection::open(QStringLiteral("Tavro call"));
        if (!connection) {
            return connection.error();
        }
        return tap.start(std::move(connection).value());
    };
    return engines;
}

// Members are built in their declared order, so gate_ exists before the microphone shares it.
// microphoneEar() runs while me_ and the fields near it are not constructed yet; it only captures
// this and reads none of them.
CallHearing::CallHearing(QObject* context, Facts facts, Calls calls, Microphone::Facts microphoneFacts,
                         Microphone::Calls microphoneCalls)
    : context_(context),
      facts_(std::move(facts)),
      calls_(std::move(calls)),
      engines_(Engines::standard()),
      gate_(std::make_shared<EchoGate>()),
      tap_(std::make_unique<AudioTap>()),
      microphone_(std::make_unique<Microphone>(microphoneEar(), gate_, std::move(microphoneFacts),
                                               std::move(microphoneCalls))) {}

// The functions work on me_ as it is when they are called. drop needs an engine to be there and
// keeps readEar_; forget copes with none and lets go of readEar_ too.
Microphone::Ear CallHearing::microphoneEar() {
    Microphone::Ear ear;
    ear.make = [this] { return makeMe(); };
    ear.drop = [this] {
        me_->stop();
        me_.reset();
    };
    ear.forget = [this] { forgetMe(); };
    ear.bothSides = [this] { return bothSides_; };
    return ear;
}

// The QPointer turns null when the context is destroyed, so a text that arrives later is dropped
// before the handler, which may hold this, is run. The handler runs directly in the engine's call;
// nothing is queued here.
CallHearing::TextHandler CallHearing::held(TextHandler handler) const {
    return [self = QPointer<QObject>(context_), handler = std::move(handler)](const QString& text) {
        if (self) {
            handler(text);
        }
    };
}

CallHearing::~CallHearing() {
    // The tap stops first, so that no more sound is sent to an engine that is being stopped.
    tap_->stop();
    if (them_) {
        them_->stop();
    }
    // The microphone's ear functions use me_ and readEar_, which are declared after microphone_
    // and would be destroyed before it. The reset ends the microphone while they still exist.
    microphone_.reset();
}

QCoro::Task<> CallHearing::startListening() {
    if (capturing_) {
        co_return;
    }
    // This object may be gone after any wait below, so self is checked after each co_await before
    // a member is touched.
    const QPointer<QObject> self(context_);
    const bool allowed = co_await engines_.authorize();
    if (!self) {
        co_return;
    }
    if (!allowed) {
        calls_.setStatus(PrompterStatus::speechNotAllowed(PrompterHost::appName));
        calls_.turnListenOff();
        co_return;
    }

    // Read once after the permission wait, so that the choice of language, the choice of sides and
    // the log share one pair and one automatic setting even if the user changes them during the
    // later waits.
    const QStringList pair = facts_.pair();
    const bool isAuto = facts_.isAuto();
    // Must come before chooseSides and makeThem, which read the spoken language back through
    // facts_.
    pickSpoken(pair, isAuto);
    // A named task: GCC 12 destroys a temporary in a co_await operand twice.
    QCoro::Task<bool> keying = takeScribeKey([self] { return !self; });
    if (!co_await std::move(keying)) {
        co_return;
    }
    if (!chooseSides(pair, isAuto)) {
        co_return;
    }

    const bool captured = co_await startSystemAudio();
    if (!self) {
        co_return;
    }
    if (!captured) {
        calls_.turnListenOff();
        co_return;
    }
    // Started only once the call is being recorded, so a failed recording leaves the microphone
    // off. By now the key and the language that makeMe reads are settled.
    microphone_->start();
    announceHearing(isAuto);
}

// In automatic mode the language heard last is kept while it is in the pair; otherwise the first
// of the pair is taken, so the pair must not be empty. With the pair en and de, a spoken fr
// becomes en. A fixed language outside the pair gives way to the user's own.
void CallHearing::pickSpoken(const QStringList& pair, bool isAuto) {
    if (isAuto) {
        if (!pair.contains(facts_.spoken())) {
            calls_.setSpoken(pair.front());
        }
    } else {
        calls_.setSpoken(pair.contains(facts_.language()) ? facts_.language() : facts_.mine());
    }
}

// The old key is dropped before anything else, so a start after the cloud engine gave up ends with
// no key and uses the on-device engines. gone is taken by value to live in the coroutine's frame
// across the wait, and is asked before scribeKey_ is written.
QCoro::Task<bool> CallHearing::takeScribeKey(std::function<bool()> gone) {
    scribeKey_.reset();
    const bool wantsCloud = facts_.engine() == HearingEngine::elevenlabs;
    if (wantsCloud && !facts_.scribeDown()) {
        const std::optional<QString> key = co_await engines_.elevenKey();
        if (gone()) {
            co_return false;
        }
        scribeKey_ = key;
    }
    // Also reached when the lookup was skipped because the cloud engine is down; scribeFailed then
    // replaces this status with its own after the restart.
    if (wantsCloud && !scribeKey_) {
        calls_.setStatus(PrompterStatus::noElevenKeyYet());
    }
    co_return true;
}

bool CallHearing::chooseSides(const QStringList& pair, bool isAuto) {
    bothSides_ = scribeKey_ || engines_.supports(facts_.spoken());
    hearsBoth_ = false;
    // With a key hearsBoth_ stays false even in automatic mode, because the cloud engine is given
    // the whole pair itself. The flag stands for the on-device two-language engine only.
    if (isAuto && !scribeKey_ && bothSides_) {
        hearsBoth_ =
            std::all_of(pair.cbegin(), pair.cend(), [&](const QString& one) { return engines_.supports(one); });
    }
    // Automatic choice on this computer needs both languages. If the pair is en and tr and only en
    // is supported, hearing falls back to the user's own language, and bothSides_ is worked out
    // again because the first answer was for the language spoken before.
    if (isAuto && !scribeKey_ && !hearsBoth_) {
        calls_.setSpoken(facts_.mine());
        bothSides_ = engines_.supports(facts_.mine());
        calls_.setStatus(PrompterStatus::oneLanguageOnly(PrompterLanguage::native(facts_.mine(), false)));
    }
    // Every engine on this computer runs on the same on-device models: a
    // language without one is heard only through the cloud. Say so instead
    // of listening to nothing.
    if (!bothSides_) {
        calls_.setStatus(engines_.onDeviceProblem(facts_.spoken()));
        calls_.turnListenOff();
        return false;
    }
    return true;
}

void CallHearing::announceHearing(bool isAuto) {
    const QString sides = scribeKey_ ? QStringLiteral("the call and the microphone (ElevenLabs Scribe)")
                                     : QStringLiteral("the call and the microphone (on-device transcriber)");
    const QString language = isAuto ? QStringLiteral("auto from ") + facts_.spoken() : facts_.language();
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: hearing ") + sides + QStringLiteral(", ") + language;
    // Only the not-listening status is replaced, so a message set on the way here, such as the
    // missing key or the single language, stays on show.
    if (facts_.statusKind() == PrompterStatus::Kind::notListening) {
        calls_.setStatus(PrompterStatus::listening());
    }
}

// Tries the cloud, then the two-language engine, then the single-language one, by the flags
// chooseSides left. Instant mode closes a phrase after less quiet: 0.7 s instead of 0.9 s on this
// computer, 0.6 s instead of 0.8 s in the cloud.
std::shared_ptr<Hearing> CallHearing::makeThem() {
    const TextHandler segment = held(calls_.theySaid);
    const TextHandler partial = held(calls_.callPartial);
    const TextHandler language = held([this](const QString& text) { heardLanguage(text); });
    const bool instant = facts_.instant();
    const QStringList pair = facts_.pair();
    const QString spoken = facts_.spoken();

    std::shared_ptr<Hearing> engine;
    if (scribeKey_) {
        const TextHandler failed = held([this](const QString& why) { scribeFailed(why); });
        engine = engines_.scribe(*scribeKey_, facts_.isAuto() ? pair : QStringList{spoken},
                                 instant ? scribeQuietInstant : scribeQuiet, segment, partial, language, failed);
    } else if (hearsBoth_) {
        engine =
            engines_.twoLanguages(pair, spoken, instant ? callQuietInstant : callQuiet, segment, partial, language);
    } else {
        engine = engines_.live(spoken, instant ? callQuietInstant : callQuiet, segment, partial);
    }
    engine->setOnError(hearingError(QStringLiteral("call")));
    return engine;
}

// Needs them_ to be set already: the failure handler keeps a weak reference to the engine of this
// moment, so the failure of an old recording does not stop an engine made later, and the handler
// does not keep its engine alive.
void CallHearing::watchRecording() {
    const QPointer<QObject> self(context_);
    // A recording that dies by itself takes the call's engine down with it:
    // nothing would feed it again.
    std::weak_ptr<Hearing> heard = them_;
    // The hearing lives as long as its context.
    tap_->setOnFailure([self, hearing = this, heard](const QString& reason) {
        // The queued call runs on the context's thread whichever thread reports the failure. The
        // context may go while the call waits, so self is checked again inside.
        QMetaObject::invokeMethod(
            self.data(),
            [self, hearing, heard, reason] {
                if (!self) {
                    return;
                }
                qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the call's sound stopped (") + reason + u')';
                // Without this the next startListening would return at once, taking the call as
                // still heard.
                hearing->capturing_ = false;
                if (hearing->facts_.active()) {
                    hearing->calls_.setStatus(hearing->tap_->serverGone()
                                                  ? PrompterStatus::callSoundStopped(PrompterHost::appName)
                                                  : PrompterStatus::cannotHearCall(PrompterHost::appName, reason));
                }
                if (const auto engine = heard.lock()) {
                    engine->stop();
                }
            },
            Qt::QueuedConnection);
    });
}

QCoro::Task<bool> CallHearing::startSystemAudio() {
    std::shared_ptr<Hearing> engine = makeThem();
    if (them_) {
        them_->stop();
    }
    // Set before the sink and the failure watch are made, since both take a weak reference to it.
    // The other way round they would hold the previous engine, or none, and the new one would get
    // no sound.
    them_ = engine;

    // Stopped before its handlers change, so a recording still running is not handed new ones
    // midway.
    tap_->stop();
    tap_->setOnBuffer(audioSink(them_, gate_));
    watchRecording();
    const platform::Outcome<> started = engines_.capture(*tap_);
    if (!started) {
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the call's sound cannot be recorded (") +
                                            started.error().message + u')';
        // The cloud engine keeps its connection open for nothing otherwise.
        if (scribeKey_) {
            them_->stop();
        }
        calls_.setStatus(PrompterStatus::cannotHearCall(PrompterHost::appName, started.error().message));
        co_return false;
    }
    // Set only after the recording has started, so a failed start can be tried again.
    capturing_ = true;
    co_return true;
}

void CallHearing::stopListening() {
    if (capturing_) {
        tap_->stop();
        capturing_ = false;
    }
    // The log lines below need the microphone's figures, so they are taken before microphone_ is
    // stopped. A coupling of 0.25 is written as 25%.
    const bool micOn = facts_.micOn();
    if (them_ && micOn) {
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the call came back into the microphone at %1%")
                                            .arg(double(gate_->coupling()) * 100, 0, 'f', 0);
    }
    if (micOn) {
        const float floor = microphone_->floor();
        qCInfo(lcPrompter).noquote() << QStringLiteral(
                                            "prompter: the microphone's quiet %1 dB; the user counted above %2 dB")
                                            .arg(double(floor), 0, 'f', 0)
                                            .arg(double(Microphone::threshold(floor)), 0, 'f', 0);
    }
    // Not tied to capturing_: after a recording that failed or ended by itself them_ is still set,
    // and it is let go here.
    if (them_) {
        them_->stop();
        them_.reset();
    }
    microphone_->stop();
    calls_.setHeard(QString());
    if (facts_.active()) {
        calls_.setStatus(PrompterStatus::notListening());
    }
}

std::shared_ptr<Hearing> CallHearing::makeMe() {
    const QPointer<QObject> self(context_);
    const QString spoken = facts_.spoken();
    TextHandler readerSegment;
    // With a key the user's phrases come from the cloud engine, so the reading ear gets an empty
    // phrase handler and the same phrase is not reported by both. Its running transcript still
    // drives the reader in either case.
    if (!scribeKey_) {
        readerSegment = held(calls_.iSaid);
    }
    readEar_ = engines_.readEar(
        spoken, readerQuiet,
        [self, hearing = this](const QString& text, int generation) {
            if (self) {
                // The ear says how late its words come after the sound.
                const std::shared_ptr<ReadEar>& ear = hearing->readEar();
                // The ear can already be let go by forgetMe when a last text arrives; the words
                // then count as not late at all.
                hearing->calls_.iSpeak(ear ? std::chrono::duration_cast<std::chrono::nanoseconds>(ear->behind())
                                           : std::chrono::nanoseconds{});
                hearing->calls_.burn(text, generation, ReadingSource::apple);
            }
        },
        readerSegment);
    // The new ear has not been told any words yet, so the key of the old ones must not make it
    // look up to date. expectWords below asks for them once the new ear is in place.
    expecting_.clear();
    qCInfo(lcPrompter).noquote() << (QStringLiteral("prompter: following the reader with the on-device recognizer (") +
                                     spoken + QStringLiteral(", ") +
                                     (readEar_->onDevice() ? QStringLiteral("on this computer")
                                                           : QStringLiteral("not available")) +
                                     u')');
    std::shared_ptr<Hearing> engine = readEar_;
    if (scribeKey_) {
        // Only a meeting with automatic language listens to the user in both languages; otherwise
        // the spoken one is used alone.
        const bool both = facts_.mode() == PrompterMode::meeting && facts_.isAuto();
        // The language and failure handlers are left empty here: a change of language and the fall
        // back to this computer are driven by the call's engine from makeThem.
        const auto scribe = engines_.scribe(*scribeKey_, both ? facts_.pair() : QStringList{spoken}, userScribeQuiet,
                                            held(calls_.scribeSaid), held(calls_.scribeHears), {}, {});
        // The microphone sees a single engine, while readEar_ still points at the on-device ear
        // inside it, which tells how late its words are.
        engine = std::make_shared<BothEars>(readEar_, scribe);
    }
    engine->setOnError(hearingError(QStringLiteral("microphone")));
    me_ = engine;
    calls_.expectWords();
    return engine;
}

void CallHearing::forgetMe() {
    if (me_) {
        me_->stop();
        me_.reset();
    }
    readEar_.reset();
}

void CallHearing::heardLanguage(const QString& language) {
    if (language == facts_.spoken()) {
        return;
    }
    // Set before the restart below, because makeMe reads the spoken language back when it builds
    // the new ear.
    calls_.setSpoken(language);
    calls_.remember();
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: the call is in ") + language + QStringLiteral(" now");
    calls_.note(QStringLiteral("(The call is now in ") + PrompterLanguage::name(language) + QStringLiteral(".)"));
    // Without the cloud the user is heard only by the reading ear, which is made for one locale,
    // so it has to be made again.
    if (!scribeKey_) {
        microphone_->restart(QStringLiteral("the call's language changed"));
    }
}

void CallHearing::scribeFailed(const QString& why) {
    // Once the restart has cleared the key, a further failure ends here, as does one that arrives
    // when the session is no longer active or listening.
    if (!scribeKey_ || !facts_.active() || !facts_.listen()) {
        return;
    }
    qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: ") + why + QStringLiteral("; hearing on this computer");
    // Stopping clears capturing_, without which startListening would do nothing, and marking the
    // cloud as down before the restart makes takeScribeKey skip the lookup.
    stopListening();
    calls_.setScribeDown();
    // The hearing lives as long as its context.
    [](QPointer<QObject> self, CallHearing* hearing, QString why) -> QCoro::Task<> {
        // The lambda captures nothing: its parameters are copied into the coroutine's frame and
        // outlast the lambda object, which is gone as soon as the call returns.
        if (!self) {
            co_return;
        }
        co_await hearing->startListening();
        if (self) {
            // Set after the restart, whose own messages would otherwise cover the reason.
            hearing->calls_.setStatus(PrompterStatus::cloudDown(why));
        }
    }(QPointer<QObject>(context_), this, why);
}

Hearing::ErrorHandler CallHearing::hearingError(const QString& side) {
    struct Count {
        std::mutex lock;
        long long errors = 0;
    };
    // Copies of the handler share this count, and each call of hearingError begins a new one, so
    // the numbers start again with every engine made.
    auto count = std::make_shared<Count>();
    return [count, side](const HearingError& error) {
        long long number = 0;
        {
            std::lock_guard guard(count->lock);
            number = ++count->errors;
        }
        // Errors 1, 2, 3, 100 and 200 are written, 4 to 99 are not.
        if (number > 3 && number % 100 != 0) {
            return;
        }
        qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: hearing (%1) error #%2: %3 %4 %5")
                                            .arg(side)
                                            .arg(number)
                                            .arg(error.domain)
                                            .arg(error.code)
                                            .arg(error.message);
    };
}

// The gate gets the level of each buffer even when the engine is gone. The engine is held weakly
// so that the tap does not keep a replaced one alive, and the lock keeps it alive for the length
// of one append.
AudioTap::BufferHandler CallHearing::audioSink(std::weak_ptr<Hearing> engine, std::shared_ptr<EchoGate> gate) {
    return [engine = std::move(engine), gate = std::move(gate)](const platform::AudioBuffer& buffer) {
        if (gate) {
            gate->call(soundLevel(buffer));
        }
        if (const auto heard = engine.lock()) {
            heard->append(buffer);
        }
    };
}
