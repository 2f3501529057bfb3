/*
 * Each setter stores its value, emits its signal and calls refill(), which rewrites the whole
 * document. The properties can therefore arrive in any order: values set before the document are
 * kept and written once it is there.
 */
#include "SpacedTextDocument.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

void SpacedTextDocument::setDocument(QQuickTextDocument* document) {
    if (document_ == document)
        return;
    document_ = document;
    emit documentChanged();
    refill();
}

void SpacedTextDocument::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    emit textChanged();
    refill();
}

void SpacedTextDocument::setLineSpacing(qreal lineSpacing) {
    // qFuzzyCompare scales its tolerance to the numbers, which leaves none near 0, the starting
    // value; adding 1 to both sides avoids that.
    if (qFuzzyCompare(lineSpacing_ + 1, lineSpacing + 1))
        return;
    lineSpacing_ = lineSpacing;
    emit lineSpacingChanged();
    refill();
}

void SpacedTextDocument::write(QTextDocument& document, const QString& text, qreal lineSpacing) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat(QTextCharFormat());
    cursor.insertText(text);
    // Inserting leaves the cursor at the end with nothing selected, so without this the spacing
    // would reach the last paragraph only.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat spaced;
    spaced.setLineHeight(lineSpacing, QTextBlockFormat::LineDistanceHeight);
    cursor.mergeBlockFormat(spaced);
    cursor.endEditBlock();
}

void SpacedTextDocument::refill() {
    if (!document_)
        return;
    write(*document_->textDocument(), text_, lineSpacing_);
}
