#pragma once

#include "HelvaneKit/following/ScriptFollower.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QStringList>
#include <QUuid>

#include <optional>

class Prompter;

// The session as a teleprompter for a text the user reads aloud: the start
// cuts the script into parts, puts the first on stage with the next one
// waiting and turns the microphone on to follow the reader; the parts then
// move on with the voice, the next button, the slide talk's keys and jumps.
// Each part is shown by one line of the strip, made when it is first shown.
// GUI thread.
class ScriptMode {
public:
    explicit ScriptMode(Prompter& prompter) : prompter_(prompter) {}

    // Starts script mode for the start numbered `attempt`; gives up
    // quietly once a stop has moved the session's attempt on. Every
    // failure ends in a status.
    QCoro::Task<> start(quint64 attempt);
    // Forgets the running script (the session stopped).
    void end();

    // The next part, or back to the script from an answer on stage.
    void next();
    // Jumps to a part; the parts from there on are read again.
    void showPart(int index);
    // Puts the current part back on stage after an answer.
    void backToScript();
    // Puts a part on stage with the one after it waiting.
    void showScriptPart(int index);
    // The strip line of a part, made on first use and again once dropped.
    QUuid partLine(int index);
    // The stored line id of a part, without making one.
    std::optional<QUuid> madeLine(int index) const;

    const QStringList& parts() const { return scriptAll_; }
    // The words of the parts, as the reading ear is told to expect them.
    const QStringList& expected() const { return expected_; }
    std::optional<ScriptFollower>& follower() { return follower_; }
    const std::optional<ScriptFollower>& follower() const { return follower_; }

private:
    void clearView();

    Prompter& prompter_;
    QStringList scriptAll_;
    QStringList expected_;
    qsizetype scriptWords_ = 0;
    QList<std::optional<QUuid>> partLines_;
    std::optional<ScriptFollower> follower_;
};
