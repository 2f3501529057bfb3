/*
 * Fills a text document with formatted runs and counts the lines they take. The same writing code
 * serves documents that are shown and documents that are only measured, so both get identical text
 * and formats. A cut is made on a copy of the runs before anything is inserted.
 */
#include "StyledRunsFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

QTextCharFormat formatOf(const MarkdownRun& run, const StyledRunsLook& look) {
    QTextCharFormat format;
    if (run.styles & MarkdownStyle::Strong)
        format.setFontWeight(QFont::Bold);
    if (run.styles & MarkdownStyle::Emphasis)
        format.setFontItalic(true);
    if (run.styles & MarkdownStyle::Strikethrough)
        format.setFontStrikeOut(true);
    // With no family given, code keeps the document's own font.
    if ((run.styles & MarkdownStyle::Code) && !look.codeFamily.isEmpty())
        format.setFontFamilies({look.codeFamily});
    if (!run.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(run.link);
        format.setFontUnderline(true);
        if (look.linkColor.isValid())
            format.setForeground(look.linkColor);
    }
    return format;
}

}  // namespace

void writeRuns(QTextDocument& document, const MarkdownRuns& runs, const StyledRunsLook& look, qsizetype cut) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat(QTextCharFormat());
    qsizetype left = cut;
    MarkdownRuns written;
    for (const MarkdownRun& run : runs) {
        // The cut counts characters across runs: "Hello " and "world" cut at 8 leave 2 for the
        // second run, giving "Hello wo…". A negative cut skips both checks.
        if (cut >= 0 && left <= 0)
            break;
        MarkdownRun part = run;
        if (cut >= 0 && part.text.size() > left)
            part.text.truncate(left);
        left -= part.text.size();
        written.push_back(part);
    }
    if (cut >= 0) {
        // White space at the end can span several runs, so a run left empty is dropped and
        // trimming goes on in the one before.
        while (!written.isEmpty()) {
            QString& tail = written.back().text;
            while (!tail.isEmpty() && tail.back().isSpace())
                tail.chop(1);
            if (!tail.isEmpty())
                break;
            written.pop_back();
        }
        // A cut of 0, or one that keeps only white space, still needs a run to carry the ellipsis.
        if (written.isEmpty())
            written.push_back({QString(), {}, {}});
        written.back().text += QStringLiteral("…");
    }
    for (const MarkdownRun& run : written)
        cursor.insertText(run.text, formatOf(run, look));
    cursor.endEditBlock();
}

int lineCount(QTextDocument& document) {
    // Asking for the size makes the layout finish; blocks not yet laid out would report too few
    // lines.
    document.documentLayout()->documentSize();
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.layout())
            lines += block.layout()->lineCount();
    }
    return lines;
}
