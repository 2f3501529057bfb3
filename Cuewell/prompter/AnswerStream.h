#pragma once

#include "Cuewell/prompter/PrompterLine.h"
#include "Cuewell/prompter/PrompterMode.h"
#include "Cuewell/prompter/TurnBook.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// Turns the AI's answer of each turn, which arrives as ever longer texts and
// one final text, into what the user sees: one row of the strip per
// answered turn, updated in place while the words come, or the explanation
// text when the turn asked for one. The end of an answer releases the turn
// logic, sends a call instruction that had to wait and hands the finished
// row to the spoken answers. Runs on the GUI thread.
class AnswerStream {
public:
    // Rows the strip keeps at most.
    static constexpr qsizetype mostLines = 60;
    // Settled times kept before those of vanished rows are dropped.
    static constexpr qsizetype mostSettled = 40;

    // What the stream reads of the session.
    struct Facts {
        std::function<PrompterMode()> mode;
        std::function<const QList<PrompterLine>&()> lines;
        std::function<std::optional<QUuid>()> stage;
        std::function<std::optional<QUuid>()> waiting;
        // The answer to the room on stage during a talk.
        std::function<std::optional<QUuid>()> talkAnswer;
        // The stage may take a new line now.
        std::function<bool()> stageFree;
        // An explanation is open, and sits under the strip.
        std::function<bool()> explanationOpen;
        std::function<bool()> explainsUnder;
        // Spare back-ends race for the pending answer.
        std::function<bool()> rescuing;
        std::function<bool()> speakAsMe;
    };
    // What the stream changes and the collaborators it calls.
    struct Calls {
        std::function<void(const QList<PrompterLine>&)> setLines;
        // Replaces the text of the row at that index, in place.
        std::function<void(qsizetype index, const QString& text)> replaceText;
        std::function<void(const std::optional<QUuid>&)> setStage;
        std::function<void(const std::optional<QUuid>&)> setWaiting;
        // Moves the focus step at that moment.
        std::function<void(int step, const QDateTime& at)> setFocusStep;
        // The answer to the room, on stage since that moment.
        std::function<void(const QUuid& line, const QDateTime& at)> setTalkAnswer;
        std::function<void()> backToScript;
        std::function<void(bool)> setThinking;
        std::function<void(const std::optional<QString>&)> setExplanation;
        std::function<void(bool)> setExplaining;
        std::function<void(bool)> setExplainsUnder;
        // The panel: room for a change to come, then the new frame.
        std::function<void()> makeRoom;
        std::function<void(bool animated)> positionPanel;
        // The rescue ends once an answer writes; a held call instruction
        // goes out; the spoken answers say a finished row.
        std::function<void()> endRescue;
        std::function<void()> askCall;
        std::function<void(const QUuid& row)> speak;
    };

    // Reads and writes the turns in `book`; the work it queues after a
    // chunk runs only while `context` lives.
    AnswerStream(QObject* context, TurnBook& book, Facts facts, Calls calls)
        : context_(context), book_(book), facts_(std::move(facts)), calls_(std::move(calls)) {}

    // One chunk of a turn's answer: its whole text so far, and whether it
    // is complete. Chunks of any turn but the newest are dropped.
    void streamed(int turn, const QString& text, bool final);
    // Creates the row of a turn, or replaces the text of its row.
    void show(int turn, const QString& text);

private:
    // The parts of a chunk: what it means for the message whose answer is
    // awaited (true for an empty partial chunk, which changes nothing
    // more), the turn's end, and its words into the explanation or a row.
    bool answerCame(int turn, const QString& trimmed, bool saysSomething, bool final);
    void turnDone(int turn, PrompterKind kind, bool saysSomething);
    void streamExplanation(const QString& trimmed, bool final);
    void streamRow(int turn, const QString& trimmed, bool saysSomething, bool final);
    void settle(const QUuid& row);
    void removeRow(const QUuid& row);
    // Takes the rows that held the place of earlier turns' answers out of
    // the strip.
    void retireEarlierStandIns();

    // Runs work after the chunk being applied.
    void later(std::function<void()> work);

    QObject* context_;
    TurnBook& book_;
    Facts facts_;
    Calls calls_;
};
