#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

// PDFs of slides drawn in the tests with Qt's own PDF writer, so the text
// sits exactly where the test put it.
namespace slidepdf {

// A text set with its baseline's left end at `at` (points from the page's
// top-left corner), in DejaVu Sans at `size` points (Debian's fonts-dejavu-core,
// whose every glyph the PDF writer maps back to its character).
struct Text {
    QString text;
    QPointF at;
    double size = 20;
};

// A page of that many points with the texts; a rectangle in grey for each
// of `boxes` (points, top-left).
struct Page {
    QSizeF size{800, 450};
    QList<Text> texts = {};
    QList<QRectF> boxes = {};
};

// Writes the pages into a PDF at path; false when it cannot.
bool write(const QString& path, const QList<Page>& pages);

// The lines pdftotext finds on page `page` (from 1) of the PDF: each its
// words joined by spaces and the union of their boxes, in points.
struct ToolLine {
    QString text;
    QRectF box;
};
QList<ToolLine> pdftotextLines(const QString& path, int page = 1);

}  // namespace slidepdf
