/*
 * Keeps an item's document in step with its properties. Changing the text or the link rule parses
 * the Markdown into runs again; the other setters reuse the stored runs. Nearly all changes end in
 * refill(), which finds the cut, writes the runs, applies the line spacing and then updates the
 * truncated flag.
 */
#include "StyledTextDocument.h"

#include "HelvaneUI/canvas/CanvasLinks.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextOption>

namespace {

// A document laid out as a wrapping TextEdit lays out its own.
void prepareMeasuring(QTextDocument& document, const QFont& font, qreal width) {
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    QTextOption option = document.defaultTextOption();
    // Margin, metrics and wrap mode all affect where lines break, so any difference from the shown
    // item would put the cut in the wrong place.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(width);
}

// The runs with every link that is not a web address made plain text.
MarkdownRuns withWebLinksOnly(MarkdownRuns runs) {
    // The runs are a copy, and only the link is cleared: text and styles stay, so the plain text
    // is unchanged.
    for (MarkdownRun& run : runs) {
        if (!run.link.isEmpty() && CanvasLinks::kindOf(run.link) != CanvasLinks::Kind::web)
            run.link.clear();
    }
    return runs;
}

}  // namespace

StyledTextDocument::StyledTextDocument(QObject* parent) : QObject(parent) {}

void StyledTextDocument::setDocument(QQuickTextDocument* document) {
    if (document_ == document)
        return;
    document_ = document;
    emit documentChanged();
    refill();
}

void StyledTextDocument::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    // The runs must be ready before textChanged, which also announces plainText, read from them.
    runs_ = webLinksOnly_ ? withWebLinksOnly(md(text)) : md(text);
    emit textChanged();
    refill();
}

void StyledTextDocument::setWebLinksOnly(bool webLinksOnly) {
    if (webLinksOnly_ == webLinksOnly)
        return;
    webLinksOnly_ = webLinksOnly;
    // Parses from the text again, since links cleared from the runs can't be restored from them.
    runs_ = webLinksOnly_ ? withWebLinksOnly(md(text_)) : md(text_);
    emit webLinksOnlyChanged();
    refill();
}

void StyledTextDocument::setLineLimit(int lineLimit) {
    if (lineLimit_ == lineLimit)
        return;
    lineLimit_ = lineLimit;
    emit lineLimitChanged();
    refill();
}

void StyledTextDocument::setWidth(qreal width) {
    if (qFuzzyCompare(width_ + 1, width + 1))
        return;
    width_ = width;
    emit widthChanged();
    // Width and font only feed the measuring, which needs a line limit; without one the content
    // would come out the same.
    if (lineLimit_ > 0)
        refill();
}

void StyledTextDocument::setFont(const QFont& font) {
    if (font_ == font)
        return;
    font_ = font;
    emit fontChanged();
    if (lineLimit_ > 0)
        refill();
}

void StyledTextDocument::setCodeFamily(const QString& family) {
    if (look_.codeFamily == family)
        return;
    look_.codeFamily = family;
    emit codeFamilyChanged();
    refill();
}

void StyledTextDocument::setLinkColor(const QColor& color) {
    if (look_.linkColor == color)
        return;
    look_.linkColor = color;
    emit linkColorChanged();
    refill();
}

void StyledTextDocument::setLineSpacing(qreal lineSpacing) {
    if (qFuzzyCompare(lineSpacing_ + 1, lineSpacing + 1))
        return;
    lineSpacing_ = lineSpacing;
    emit lineSpacingChanged();
    refill();
}

qsizetype StyledTextDocument::cutToFit(const MarkdownRuns& runs, const StyledRunsLook& look, const QFont& font,
                                       qreal width, int lineLimit) {
    // Until the item has a width there is nothing to measure against, so the text stays whole.
    if (lineLimit <= 0 || width <= 0)
        return -1;
    QTextDocument measuring;
    prepareMeasuring(measuring, font, width);
    writeRuns(measuring, runs, look);
    if (lineCount(measuring) <= lineLimit)
        return -1;
    // The longest start of the text that, with its ellipsis, still fits.
    qsizetype fits = 0;
    qsizetype tooLong = ::plainText(runs).size();
    // A binary search: `fits` is the longest length found to fit and `tooLong` the shortest found
    // not to. With 100 characters of which 37 fit, it tries 50, 25, 37, 43, 40 and 38, then
    // returns 37. A result of 0 leaves the ellipsis alone.
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        writeRuns(measuring, runs, look, middle);
        if (lineCount(measuring) <= lineLimit)
            fits = middle;
        else
            tooLong = middle;
    }
    return fits;
}

void StyledTextDocument::refill() {
    if (!document_)
        return;
    const qsizetype cut = cutToFit(runs_, look_, font_, width_, lineLimit_);
    writeRuns(*document_->textDocument(), runs_, look_, cut);
    // Spacing comes after the runs, as it is merged into the paragraphs they create; it moves
    // lines apart without changing where they break, so the cut still holds.
    if (lineSpacing_ > 0) {
        QTextCursor cursor(document_->textDocument());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat spaced;
        spaced.setLineHeight(lineSpacing_, QTextBlockFormat::LineDistanceHeight);
        cursor.mergeBlockFormat(spaced);
    }
    // A cut of 0 counts as truncated too; only -1 means whole. The signal comes last, when the
    // document is already written.
    const bool truncated = cut >= 0;
    if (truncated_ != truncated) {
        truncated_ = truncated;
        emit truncatedChanged();
    }
}

bool StyledTextDocument::openLink(const QString& address) const {
    // Applies the link rule to the address itself, whatever the runs hold.
    if (webLinksOnly_ && CanvasLinks::kindOf(address) != CanvasLinks::Kind::web)
        return false;
    return CanvasLinks::open(address);
}

QString StyledTextDocument::linkToolTip(const QString& address) const {
    return CanvasLinks::toolTip(address);
}
