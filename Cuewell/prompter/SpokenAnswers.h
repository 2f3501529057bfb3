#pragma once

#include "Cuewell/prompter/PrompterLine.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace platform {
class Defaults;
}

// Speaks the exact words of each answer line into the call in the user's
// cloned voice, through the program's own virtual microphone, lighting the
// words in the strip as the sound plays. Holds the switch, its conditions
// and saved choice, and the title of the choice. GUI thread only.
class SpokenAnswers : public QObject {
public:
    using Progress = std::function<void(double)>;
    using Done = std::function<void(bool)>;

    // The voice output and what it needs; tests replace them with fakes.
    struct Voice {
        // Starts "my voice": nothing on success, else why not.
        std::function<std::optional<QString>()> start;
        std::function<void()> stop;
        // Whether "my voice" runs.
        std::function<bool()> isOn;
        // The name of the device the voice goes to.
        std::function<std::optional<QString>()> device;
        std::function<void(const QString& text, const QString& key, const QString& voice,
                           const std::optional<QString>& language, Progress progress, Done done)>
            say;
        // Stops the speech that is playing.
        std::function<void()> hush;
        // Whether the virtual microphone exists or can be made.
        std::function<bool()> hasDevice;
        std::function<QCoro::Task<std::optional<QString>>(const QString& name, const QString& key)> findVoice;
        std::function<QCoro::Task<std::optional<QString>>()> elevenKey;
        // The user's full name.
        std::function<QString()> fullName;

        static Voice standard();
    };

    // What spoken answers read of the session.
    struct Facts {
        std::function<bool()> speakAsMe;
        std::function<std::optional<QString>()> voiceProblem;
        std::function<const QList<PrompterLine>&()> lines;
        // The language the call is spoken in.
        std::function<QString()> spoken;
    };
    // What they change in the session.
    struct Calls {
        std::function<void(bool)> setSpeakAsMe;
        std::function<void(const std::optional<QString>&)> setVoiceProblem;
        std::function<void(const QList<PrompterLine>&)> setLines;
        // One transcript line for the AI.
        std::function<void(const QString&)> note;
    };

    // The choice and the voice found are kept in `defaults`.
    SpokenAnswers(platform::Defaults& defaults, Facts facts, Calls calls);

    Voice voice;

    // Turns spoken answers on (after checking what they need) or off.
    void set(bool on);
    // The caption of the choice in the options and the setup card.
    QString title() const;
    // Speaks one answer line.
    void speak(const QUuid& line);
    // Stops the answer being spoken: the other side talks over it.
    void hush();

    // The name the user's cloned voice is found under: the first word of
    // the full name, or "Me".
    QString voiceName() const;
    const std::optional<QString>& voiceID() const { return voiceID_; }
    const std::optional<QUuid>& speakingLine() const { return speakingLine_; }
    // The text that is spoken for a line: without its check markers.
    static QString spokenText(const QString& line);

private:
    QCoro::Task<> turnOn();
    QCoro::Task<> speakNow(QUuid line);
    void played(const QUuid& line, int words, double fraction);
    void ended(const QUuid& line, int words, bool whole);

    platform::Defaults& defaults_;
    Facts facts_;
    Calls calls_;
    std::optional<QString> voiceID_;
    std::optional<QUuid> speakingLine_;
    // Each change of the switch outdates a check still under way.
    quint64 attempt_ = 0;
};
