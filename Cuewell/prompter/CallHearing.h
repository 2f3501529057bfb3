#pragma once

#include "Cuewell/hearing/AudioTap.h"
#include "Cuewell/hearing/EchoGate.h"
#include "Cuewell/hearing/Hearing.h"
#include "Cuewell/prompter/Microphone.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ReadEar;

// Hears a call for the session: chooses the engine that hears the other side
// (the cloud transcriber with the user's ElevenLabs key, the two-language
// engine or the live transcriber), records what the
// computer plays and feeds it to that engine, and makes the engine that hears
// the user for the microphone. When the cloud engine gives up, the rest of
// the session is heard on this computer. GUI thread only, but for the audio
// that flows from the sound server's thread into the engines.
class CallHearing {
public:
    using TextHandler = std::function<void(const QString&)>;
    using TranscriptHandler = std::function<void(const QString&, int)>;

    // How engines are made and the call's sound is recorded; tests replace
    // them with fakes.
    struct Engines {
        std::function<QCoro::Task<bool>()> authorize;
        std::function<QCoro::Task<std::optional<QString>>()> elevenKey;
        // Whether the live transcriber serves a language on this computer.
        std::function<bool(const QString&)> supports;
        std::function<std::shared_ptr<Hearing>(const QString& key, const QStringList& languages,
                                               platform::Seconds quiet, TextHandler segment, TextHandler partial,
                                               TextHandler language, TextHandler failed)>
            scribe;
        std::function<std::shared_ptr<Hearing>(const QStringList& pair, const QString& start, platform::Seconds quiet,
                                               TextHandler segment, TextHandler partial, TextHandler language)>
            twoLanguages;
        std::function<std::shared_ptr<Hearing>(const QString& locale, platform::Seconds quiet, TextHandler segment,
                                               TextHandler partial)>
            live;
        // What to tell the user of a language no engine here can hear.
        std::function<QString(const QString&)> onDeviceProblem;
        std::function<std::shared_ptr<ReadEar>(const QString& locale, platform::Seconds quiet,
                                               TranscriptHandler transcript, TextHandler segment)>
            readEar;
        // Starts recording the call's sound into the tap.
        std::function<platform::Outcome<>(AudioTap&)> capture;

        // The real engines and the default output's monitor.
        static Engines standard();
    };

    // The quiet after which an engine closes a phrase.
    static constexpr platform::Seconds callQuiet{0.9};
    static constexpr platform::Seconds callQuietInstant{0.7};
    static constexpr platform::Seconds scribeQuiet{0.8};
    static constexpr platform::Seconds scribeQuietInstant{0.6};
    static constexpr platform::Seconds readerQuiet{0.9};
    static constexpr platform::Seconds userScribeQuiet{0.8};

    // What the hearing reads of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<bool()> listen;
        std::function<PrompterMode()> mode;
        std::function<HearingEngine()> engine;
        std::function<bool()> instant;
        // The call languages: the pair the user can pick, whether the
        // language is chosen between them, the chosen one, the one heard
        // now and the user's own.
        std::function<QStringList()> pair;
        std::function<bool()> isAuto;
        std::function<QString()> language;
        std::function<QString()> spoken;
        std::function<QString()> mine;
        // The cloud engine gave up earlier in the session.
        std::function<bool()> scribeDown;
        std::function<bool()> micOn;
        // The kind of the status line shown now.
        std::function<std::optional<PrompterStatus::Kind>()> statusKind;
    };
    // What the hearing changes and where the engines' words go.
    struct Calls {
        std::function<void(const std::optional<QString>&)> setStatus;
        // Listening stops being wanted, without stopping anything.
        std::function<void()> turnListenOff;
        std::function<void(const QString&)> setSpoken;
        std::function<void(const QString&)> setHeard;
        std::function<void()> setScribeDown;
        std::function<void()> remember;
        std::function<void(const QString&)> note;
        // The other side's phrases and unfinished words.
        TextHandler theySaid;
        TextHandler callPartial;
        // The user's phrases from the ear on this computer, its unfinished
        // words given that late, and the cloud's phrases and words.
        TextHandler iSaid;
        std::function<void(std::chrono::nanoseconds late)> iSpeak;
        TextHandler scribeSaid;
        TextHandler scribeHears;
        // The reader following: words heard, and the words to expect.
        std::function<void(const QString& text, int task, ReadingSource source)> burn;
        std::function<void()> expectWords;
    };

    // Engines' words and timers reach the session only while `context`
    // lives; the microphone is made with its own faces.
    CallHearing(QObject* context, Facts facts, Calls calls, Microphone::Facts microphoneFacts,
                Microphone::Calls microphoneCalls);
    ~CallHearing();
    CallHearing(const CallHearing&) = delete;
    CallHearing& operator=(const CallHearing&) = delete;

    Engines& engines() { return engines_; }

    // Starts hearing the call (and the microphone when both sides are
    // heard); nothing while the call is heard already.
    QCoro::Task<> startListening();
    // Makes the engine of the other side and starts recording the call's
    // sound; false (with the reason logged) when the recording cannot start.
    QCoro::Task<bool> startSystemAudio();
    void stopListening();
    // The engine that hears the user; made each time the microphone starts.
    std::shared_ptr<Hearing> makeMe();
    // The call-side engine heard the call change language.
    void heardLanguage(const QString& language);
    // The cloud engine gave up, for the reason given in a sentence.
    void scribeFailed(const QString& why);
    // The error handler of one side's engine: it logs the first three errors
    // and then every hundredth. Callable on any thread.
    static Hearing::ErrorHandler hearingError(const QString& side);
    // What feeds the call's sound to its engine, through the echo gate.
    static AudioTap::BufferHandler audioSink(std::weak_ptr<Hearing> engine, std::shared_ptr<EchoGate> gate);

    // The microphone is heard as well as the call; a talk hears the reader
    // on it always.
    bool bothSides() const { return bothSides_; }
    void hearBothSides() { bothSides_ = true; }
    // The call is heard in both of its languages at once; a talk hears it
    // in its own language only.
    bool hearsBoth() const { return hearsBoth_; }
    void hearOneLanguage() { hearsBoth_ = false; }
    // The call's sound is being recorded now.
    bool capturesCall() const { return capturing_; }
    // The ElevenLabs key the session is heard with; none while this
    // computer hears.
    const std::optional<QString>& scribeKey() const { return scribeKey_; }
    // Looks the key up when the user chose the cloud engine and it has not
    // given up in this session; without one the status says so. False
    // (nothing changed after the lookup) once `gone` says the start is over.
    QCoro::Task<bool> takeScribeKey(std::function<bool()> gone);
    const std::shared_ptr<Hearing>& them() const { return them_; }
    const std::shared_ptr<Hearing>& me() const { return me_; }
    const std::shared_ptr<ReadEar>& readEar() const { return readEar_; }
    // The key of the words the reading ear was told to expect.
    const QString& expecting() const { return expecting_; }
    void setExpecting(const QString& key) { expecting_ = key; }
    const std::shared_ptr<EchoGate>& gate() const { return gate_; }
    Microphone& microphone() { return *microphone_; }
    AudioTap& tap() { return *tap_; }

private:
    // The steps of starting to listen: the language heard now, then which
    // sides are heard and by which engine (false, with the reason in the
    // status, when nothing here can hear), then what is heard, logged.
    void pickSpoken(const QStringList& pair, bool isAuto);
    bool chooseSides(const QStringList& pair, bool isAuto);
    void announceHearing(bool isAuto);
    // The engine of the other side, and the watch over the recording that
    // feeds it.
    std::shared_ptr<Hearing> makeThem();
    void watchRecording();
    void forgetMe();
    // The microphone's face onto the engine that hears the user.
    Microphone::Ear microphoneEar();

    // A handler that passes the text on while the context lives.
    TextHandler held(TextHandler handler) const;

    QObject* context_;
    Facts facts_;
    Calls calls_;
    Engines engines_;
    std::shared_ptr<EchoGate> gate_;
    std::unique_ptr<AudioTap> tap_;
    std::unique_ptr<Microphone> microphone_;
    bool capturing_ = false;
    std::shared_ptr<Hearing> them_;
    std::shared_ptr<Hearing> me_;
    bool bothSides_ = false;
    bool hearsBoth_ = false;
    std::optional<QString> scribeKey_;
    std::shared_ptr<ReadEar> readEar_;
    QString expecting_;
};
