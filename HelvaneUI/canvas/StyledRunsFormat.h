#pragma once

#include "HelvaneUI/canvas/InlineMarkdown.h"

#include <QColor>
#include <QFont>
#include <QString>

class QTextDocument;

// How runs are drawn: code in the monospaced family, links underlined in
// the canvas's working blue (the same in both schemes); the rest takes the
// document's own font and colour.
struct StyledRunsLook {
    QString codeFamily;
    QColor linkColor{110, 168, 254};
};

// Replaces the document's content with the runs, each with its character
// format, written through a text cursor (never read from markup). With
// `cut` at or above 0, only the runs' first `cut` characters are written,
// without the white space they end in, followed by "…".
void writeRuns(QTextDocument& document, const MarkdownRuns& runs, const StyledRunsLook& look, qsizetype cut = -1);

// The number of laid-out lines of the document at its text width.
int lineCount(QTextDocument& document);
