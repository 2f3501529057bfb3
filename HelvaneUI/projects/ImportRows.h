#pragma once

#include "HelvaneUI/shell/ImportCandidate.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The rows of the two import steps and their three-step header, as the
// pages draw them.
namespace importrows {

// The colour a mark or a line takes from the palette.
enum class Tone {
    primary,
    secondary,
    muted
};

struct Row {
    QString path;
    QString name;
    // The review's detail line or the context's status line.
    QString line;
    // The review's note at the trailing edge.
    QString note;
    QString mark;
    Tone markTone = Tone::secondary;
    // A tap toggles the row.
    bool takesTaps = false;
    // The context's busy mark while the past is looked up.
    bool busy = false;
    bool operator==(const Row&) const = default;
};

// The folder's path in short, "⎇ " and the branch, the remote host, and
// "clean" or the count of uncommitted changes, the present ones joined by
// " · ".
QString detailLine(const ImportCandidate& candidate);
Row reviewRow(const ImportCandidate& candidate, const QSet<QString>& selection);
Row contextRow(const ImportCandidate& candidate, const QSet<QString>& learn);
// The paths of the candidates with past work.
QSet<QString> withPastWork(const QList<ImportCandidate>& candidates);
// The candidates whose path is in the set, in list order.
QList<ImportCandidate> chosen(const QList<ImportCandidate>& candidates, const QSet<QString>& paths);

// "path", "name", "line", "note", "mark", "markTone" (a `Tone`), "takesTaps"
// and "busy".
QVariantMap toMap(const Row& row);
// The three steps: "number", "name", "current" and "chevron" (every step
// but the first stands after one).
QVariantList steps(int current);

}  // namespace importrows
