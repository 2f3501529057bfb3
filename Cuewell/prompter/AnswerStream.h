#pragma once

#include <QString>
#include <QUuid>

class Prompter;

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

    explicit AnswerStream(Prompter& prompter) : prompter_(prompter) {}

    // One chunk of a turn's answer: its whole text so far, and whether it
    // is complete. Chunks of any turn but the newest are dropped.
    void streamed(int turn, const QString& text, bool final);
    // Creates the row of a turn, or replaces the text of its row.
    void show(int turn, const QString& text);

private:
    void settle(const QUuid& row);
    void removeRow(const QUuid& row);
    // Takes the rows that held the place of earlier turns' answers out of
    // the strip.
    void retireEarlierStandIns();

    Prompter& prompter_;
};
