#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/ai/Provider.h"
#include "Cuewell/hearing/Hearing.h"
#include "Cuewell/style/Measured.h"
#include "Cuewell/style/TalkChange.h"
#include "Cuewell/style/TalkInput.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Prompter;
class PrompterAI;
class TalkDesk;
namespace platform {
class PulseInputWatch;
}

// Learns how the user talks, so the words the prompter writes for them
// sound like them. Its one product is the style text, `Prompter::talk`,
// which it saves at once whenever it changes. The user gives it by talking
// for half a minute (recorded, turned into words on this computer, measured
// and described by the user's linked AI, or kept as their own words when no
// AI answers), by asking their own AI chat a fixed question and pasting the
// answer back, or by writing it; fixed refinement lines adjust it.
//
// Every property notifies only on a real change. GUI thread only, but for
// the audio path, which runs on the sound server's thread.
class TalkModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(Way way READ way WRITE setWay NOTIFY wayChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(float level READ level NOTIFY levelChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(QString heard READ heard NOTIFY heardChanged)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)
    Q_PROPERTY(QString microphone READ microphone NOTIFY microphoneChanged)
    Q_PROPERTY(bool sound READ sound NOTIFY soundChanged)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(int topic READ topic WRITE setTopic NOTIFY topicChanged)
    Q_PROPERTY(QString talk READ talk WRITE setTalk NOTIFY talkChanged)

public:
    enum class Way {
        Say,
        Ask,
        Write
    };
    Q_ENUM(Way)
    enum class Phase {
        Idle,
        Starting,
        Recording,
        Writing
    };
    Q_ENUM(Phase)

    using Open = std::function<platform::Result<std::unique_ptr<TalkInput>, TalkInput::Problem>(TalkInput::Sink)>;
    using Watch = std::function<std::unique_ptr<platform::PulseInputWatch>(std::function<void()>)>;
    using TranscriptHandler = std::function<void(const QString& text, int generation)>;
    using MakeEar = std::function<std::shared_ptr<Hearing>(const QString& locale, TranscriptHandler)>;

    static constexpr std::chrono::seconds tick{1};
    static constexpr int longest = 120;
    static constexpr int fewestWords = 25;
    // At the end of a sample the ear is given this much quiet at a time,
    // and looked at after each, until its last words are in (a busy
    // computer gives them late), for at most `Hearing::longestCatchUp`.
    static constexpr platform::Milliseconds catchUpEvery{100};
    static constexpr std::chrono::seconds answerLimit{60};
    static constexpr platform::Milliseconds copiedFor{2500};
    static constexpr platform::Milliseconds fileChunk{100};
    static constexpr float soundAbove = 0.0005F;
    static constexpr qsizetype kept = 4000;

    TalkModel(Prompter& prompter, std::shared_ptr<TalkDesk> desk, QObject* parent = nullptr);
    ~TalkModel() override;

    // How the parts of a sample are reached; tests replace them.
    Open openInput;
    Watch watchInput;
    MakeEar makeEar;
    // Whether the on-device recogniser has a model for a language.
    std::function<bool(const QString&)> hasModel;
    // Whether the microphone may be used, asking first where the desktop
    // has something to ask; none means it may.
    std::function<QCoro::Task<bool>()> microphoneAllowed;
    // The call models of the linked providers, and a back-end for one.
    std::function<QList<PrompterModel>()> choices;
    std::function<std::unique_ptr<PrompterAI>(PrompterModel)> makeAI;
    // The text of a document's pages; blocks, so it runs on a worker thread.
    std::function<QStringList(const QString& path)> readDocument;

    Prompter& prompter() const { return prompter_; }
    Way way() const { return way_; }
    // Another way clears the note of the one before.
    void setWay(Way value);
    Phase phase() const { return phase_; }
    float level() const { return level_; }
    int seconds() const { return seconds_; }
    const QString& heard() const { return heard_; }
    // The one message under the controls; empty for none.
    const QString& note() const { return note_; }
    const QString& microphone() const { return microphone_; }
    bool sound() const { return sound_; }
    bool copied() const { return copied_; }
    int topic() const { return topic_; }
    void setTopic(int value);
    const std::optional<Measured>& measured() const { return measured_; }

    // The style text; every edit is saved.
    QString talk() const;
    void setTalk(const QString& value);
    bool hasTalk() const;
    // The sample's language: the one the user switched to while it is a
    // call language, otherwise the user's own.
    QString language() const;
    // Recording, with no sound yet after more than 3 s.
    bool silent() const;
    // The provider whose model writes the description; none when no AI is
    // linked.
    std::optional<Provider> reader() const;
    // The number of white-space separated pieces heard.
    int words() const;

    Q_INVOKABLE void record();
    // Takes a sound file as the sample, at its own speed, in place of the
    // microphone; whatever ran before is cancelled first.
    void record(const QString& file);
    Q_INVOKABLE void finish();
    Q_INVOKABLE void cancel();
    // Switches the sample to the other call language.
    Q_INVOKABLE void otherLanguage();
    // Has the AI describe a transcript and keeps the result as the style.
    void describe(const QString& transcript);

    bool has(TalkChange change) const;
    void toggle(TalkChange change);
    // The question for the user's own AI chat, in the user's language.
    QString question() const;
    Q_INVOKABLE void copyQuestion();
    Q_INVOKABLE void open(const QString& address);
    Q_INVOKABLE void paste();
    // Takes the first document's text as the style text.
    void take(const QList<QUrl>& urls);

    // The default input may have changed (the watch's news, on the GUI
    // thread).
    void inputChanged();

signals:
    void wayChanged();
    void phaseChanged();
    void levelChanged();
    void secondsChanged();
    void heardChanged();
    void noteChanged();
    void microphoneChanged();
    void soundChanged();
    void copiedChanged();
    void topicChanged();
    void measuredChanged();
    void talkChanged();
    void readerChanged();

private:
    // Hands work from the sound server's threads to the model while it lives.
    struct Relay;

    QCoro::Task<> start(int job);
    void begin();
    // Clears what the last sample heard.
    void clearSample();
    // Makes the ear of a new sample.
    void hear();
    bool listen();
    void started();
    void took(const QString& text, int generation);
    void metered(float level);
    void failed(const HearingError& error);
    void silence();
    void stopEar();
    void awaitLastWords(platform::Milliseconds waited);
    void check();
    QString why() const;
    QCoro::Task<> describing(QString transcript, int job);
    QCoro::Task<std::optional<QString>> write(QString transcript);
    QCoro::Task<> taking(QString path, int job);
    TalkInput::Sink sink();

    void setPhase(Phase value);
    void setLevel(float value);
    void setSeconds(int value);
    void setHeard(const QString& value);
    void setNote(const QString& value);
    void setMicrophone(const QString& value);
    void setSound(bool value);
    void setCopied(bool value);
    void setMeasured(const std::optional<Measured>& value);

    Prompter& prompter_;
    std::shared_ptr<TalkDesk> desk_;
    std::shared_ptr<Relay> relay_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);

    Way way_ = Way::Say;
    Phase phase_ = Phase::Idle;
    float level_ = 0;
    int seconds_ = 0;
    QString heard_;
    QString note_;
    QString microphone_;
    bool sound_ = false;
    bool copied_ = false;
    int topic_ = 0;
    std::optional<Measured> measured_;
    std::optional<QString> picked_;

    std::unique_ptr<TalkInput> input_;
    std::unique_ptr<platform::PulseInputWatch> watch_;
    std::shared_ptr<Hearing> ear_;
    QMap<int, QString> tasks_;
    int errors_ = 0;
    bool noModel_ = false;
    QList<Measured::Level> levels_;
    float loudest_ = 0;
    platform::ScheduledWork clock_;
    platform::ScheduledWork feed_;
    platform::ScheduledWork checking_;
    platform::ScheduledWork copiedReset_;
    QPointer<PrompterAI> ai_;
    // Ends the wait of the running description without an answer.
    std::function<void()> abandon_;
    // The running job (the check, then the description, or the reading of a
    // dropped file); a new job or a cancel makes it stale.
    int job_ = 0;
};
