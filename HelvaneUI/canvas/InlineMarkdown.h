#pragma once

#include <QFlags>
#include <QList>
#include <QString>

// The looks inline Markdown gives a stretch of text.
enum class MarkdownStyle {
    Emphasis = 1,       // *a* or _a_
    Strong = 2,         // **a** or __a__
    Code = 4,           // `a`
    Strikethrough = 8,  // ~~a~~
};
Q_DECLARE_FLAGS(MarkdownStyles, MarkdownStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(MarkdownStyles)

// One stretch of text with the same looks. `link` is the destination of
// the link the text belongs to, exactly as written (escapes and character
// references decoded), empty outside links.
struct MarkdownRun {
    QString text;
    MarkdownStyles styles;
    QString link;

    bool operator==(const MarkdownRun&) const = default;
};

using MarkdownRuns = QList<MarkdownRun>;

// Reads the inline Markdown of AI-written text: emphasis, strong emphasis,
// code spans, inline links, "~~" strikethrough, backslash escapes and
// character references, as CommonMark reads them inside a paragraph. Block
// syntax is never read ("# ", "- " and "> " stay as written) and every
// space, tab and line break is kept. The markers disappear; the looks come
// back as runs, never as markup. Never fails: text that is not Markdown
// comes back as one plain run. Linear in the text's length.
MarkdownRuns md(const QString& text);

// The runs' text without looks.
QString plainText(const MarkdownRuns& runs);
