#pragma once

#include <QString>
#include <QStringList>

// Holds the place of the transcript lines, the turn detection, the reader
// following and the read-along focus rows, which are not built yet. The hearing
// of the call hands them what it hears; each operation has the interface the
// session calls and does nothing visible.
class TranscriptStandIn {
public:
    // A finished phrase of the other side, and its unfinished words.
    void theySaid(const QString& text);
    void callPartial(const QString& text);
    // A finished phrase of the user, from the on-device ear or the cloud.
    void iSaid(const QString& text);
    void scribeSaid(const QString& text);
    void scribeHears(const QString& text);
    // The whole transcript of the reader's ear, with its generation.
    void burn(const QString& text, int generation, const QString& source);
    // Tells the reader's ear again which words to expect.
    void expectWords();
    // Sends the call instruction that waited for an answer to end.
    void askCall();
    // The turn check and the paced lit point of every heartbeat, and the
    // step of the read-along focus rows.
    void checkTurn();
    void moveGuess();
    void stepFocus();
};
