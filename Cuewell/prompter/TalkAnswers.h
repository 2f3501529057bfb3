#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>

class Prompter;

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

    explicit TalkAnswers(Prompter& prompter) : prompter_(prompter) {}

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
    Prompter& prompter_;
    QList<Heard> room_;
};
