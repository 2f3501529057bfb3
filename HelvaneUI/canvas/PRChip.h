#pragma once

#include "HelvaneKit/canvas/RepoGraph.h"

#include <QColor>
#include <QString>

// One open pull request as its chip shows it. The checks text is searched
// exactly (case-sensitive): "failed" makes it red with a cross and
// "Failing", else "passed" green with a tick and "Checks", else amber with a
// clock and "Running". A draft says "Draft" in the colour and with the
// symbol of its checks.
struct PRChip {
    QString number;
    QString title;
    QColor tone;
    QColor border;
    QString symbol;
    QString word;

    static PRChip of(const RepoGraph::PullRequest& pr);
};
