#pragma once

#include "HelvaneUI/shell/HistoryEntry.h"

#include <QList>
#include <QString>

// What a run of the AI's steps shows: a symbol per step by how its text
// begins, and for a long run a one-line summary of what the steps did.
namespace steprunlook {

// What a step did, read from the exact beginning of its text ("Read ",
// "Edited " or "Wrote ", "Ran "); anything else is another step.
enum class StepKind {
    read,
    changed,
    ran,
    other
};

StepKind kindOf(const QString& text);
// The registry name of the symbol of a step's line.
QString symbol(const QString& text);

// The counts of the run as one line with a capital first letter: "Read 3
// files, changed 1 file, ran 2 commands, 1 other step".
QString summary(const QList<HistoryEntry>& steps);

// A run this long folds its lines under the summary; shorter runs show
// their lines directly.
constexpr int foldingLength = 3;
inline bool folds(qsizetype steps) {
    return steps >= foldingLength;
}

}  // namespace steprunlook
