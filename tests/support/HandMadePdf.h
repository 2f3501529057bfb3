#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace testsupport {

// A PDF written byte by byte, with a correct cross-reference table, for the
// cases a drawing library cannot make: crop boxes apart from the media box,
// rotated pages, pages of a size no printer has. Text is set in the
// standard fonts Helvetica (/F1) and Helvetica-Bold (/F2), which every PDF
// reader has without embedding.
struct HandMadePage {
    // In points, PDF page space (y grows upward).
    QRectF mediaBox{0, 0, 800, 600};
    std::optional<QRectF> cropBox = std::nullopt;
    int rotate = 0;
    // The page's content stream.
    QByteArray content = {};
};

QByteArray handMadePdf(const QList<HandMadePage>& pages);

// Content that sets `text` (Latin-1 letters) at baseline (x, y) of PDF page
// space in Helvetica of that size.
QByteArray pdfText(double x, double y, double size, const QString& text);
// Content that fills the rectangle (PDF page space) with a grey.
QByteArray pdfBox(const QRectF& rect, double grey);

// Writes the bytes to path; false when the file cannot be written.
bool writeFile(const QString& path, const QByteArray& bytes);

}  // namespace testsupport
