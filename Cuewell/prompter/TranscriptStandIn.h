#pragma once

#include <QString>
#include <QStringList>

// Holds the place of the reader following and the read-along focus rows,
// which are not built yet. The hearing of the call and the heartbeat hand
// them what they need; each operation has the interface the session calls
// and does nothing visible.
class TranscriptStandIn {
public:
    // The whole transcript of the reader's ear, with its generation.
    void burn(const QString& text, int generation, const QString& source);
    // Tells the reader's ear again which words to expect.
    void expectWords();
    // The paced lit point of every heartbeat, and the step of the
    // read-along focus rows.
    void moveGuess();
    void stepFocus();
};
