#pragma once

#include "Cuewell/ai/PrompterModel.h"
#include "Cuewell/prompter/CallTranscript.h"
#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "Cuewell/prompter/PrompterWork.h"
#include "HelvaneKit/following/CallLibrary.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class PrompterAI;

// Answers questions from the audience while the user reads a talk: an AI
// prepared at the start of the talk with the talk, the brief and the files;
// what the microphone heard in the room during the last 45 seconds; and
// what a video call in which the talk is given said. Asked, the latest
// question goes to the AI, whose answer comes on stage as words to read.
// GUI thread.
class TalkAnswers {
public:
    // One stretch the room said, of one recognition task, and when (on
    // the clock's monotonic time, like the call's segments).
    struct Heard {
        int task = 0;
        std::chrono::nanoseconds at{0};
        QString text;
        bool operator==(const Heard&) const = default;
    };

    // What the room said is kept this long; a call's question as well.
    static constexpr std::chrono::seconds memory{45};
    // Plain words a call segment needs to be taken as a question.
    static constexpr qsizetype questionWords = 3;
    // Characters of the script the AI is given.
    static constexpr qsizetype scriptShown = 24000;

    // What the answers read of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<PrompterMode()> mode;
        // The chosen model, and the session's back-end once one runs.
        std::function<PrompterModel()> model;
        std::function<PrompterAI*()> backEnd;
        // The language the talk is heard in, and the call languages.
        std::function<QString()> spoken;
        std::function<QStringList()> pair;
        // What the AI is prepared with.
        std::function<QString()> brief;
        std::function<QString()> script;
        std::function<QString()> talk;
        std::function<QString()> whoIAm;
        std::function<std::optional<PrompterWork>()> work;
        std::function<std::optional<QString>()> status;
        // The other side's recent phrases in a video call.
        std::function<const QList<CallTranscript::Said>&()> recentThem;
        // The hearing: an ElevenLabs key to hear with, whether this computer
        // hears a language, and whether the call's sound is recorded now.
        std::function<bool()> hasScribeKey;
        std::function<bool(const QString&)> supports;
        std::function<bool()> capturesCall;
    };
    // What the answers change and the collaborators they call.
    struct Calls {
        // Makes the agents' working folder of the talk, and gives the
        // library of the call's files.
        std::function<QString()> makeFolder;
        std::function<QCoro::Task<CallLibrary>()> currentLibrary;
        // A new conversation on these rules: nothing sent yet, the back-end
        // not down.
        std::function<void(const QString& rules)> newConversation;
        // The back-end that started becomes the session's.
        std::function<void(std::unique_ptr<PrompterAI>, PrompterModel)> adopt;
        std::function<void(const std::optional<QString>&)> setStatus;
        // The transcript: unsent lines dropped, one line noted, and a
        // message to the AI.
        std::function<void()> forgetUnsent;
        std::function<void(const QString&)> note;
        std::function<void(PrompterKind, const QString&)> send;
        // The call in a talk is heard in one language; recording its sound
        // starts, false when it cannot.
        std::function<void()> hearOneLanguage;
        std::function<QCoro::Task<bool>()> startSystemAudio;
    };

    // A preparation that ends after `context` is gone attaches nothing.
    TalkAnswers(QObject* context, Facts facts, Calls calls)
        : context_(context), facts_(std::move(facts)), calls_(std::move(calls)) {}

    // Prepares an AI for questions: the model chosen first, then the
    // others, until one starts; then hears a call as well when it can.
    QCoro::Task<> readyForQuestions();
    // Keeps one text of the room's recognition task.
    void heardInRoom(const QString& text, int task);
    // Questions can be answered: a talk runs with an AI attached.
    bool canAnswer() const;
    // Answers the newest question: a call's, else the room's.
    void answerTheRoom();
    // Sends the question noted last with the talk's instruction.
    void answerInTalk();
    // Forgets what the room said, so an old question is not answered twice.
    void forgetRoom() { room_.clear(); }

    const QList<Heard>& room() const { return room_; }

    // The system prompt's brief for a talk of that script and brief.
    static QString talkBrief(const QString& brief, const QString& script);
    // The instruction line of an answer in a talk in that language.
    static QString instruction(const QString& languageName);

private:
    bool talking() const;
    // Starts the chosen model on the talk's rules, then the others, until
    // one starts and is adopted (true); false when none does, or the talk
    // ended or another back-end took over meanwhile.
    QCoro::Task<bool> attach(QString rules, QString folder, PrompterModel chosen);

    QObject* context_;
    Facts facts_;
    Calls calls_;
    QList<Heard> room_;
};
