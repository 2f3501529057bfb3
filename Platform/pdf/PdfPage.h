#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

namespace platform {

struct PopplerPage;

// One word poppler found on a page, with its box in points in the page's
// shown space (the crop box with the page's rotation applied), measured
// from the top-left corner with y growing downward. `next` is the index of
// the word that follows it on the same line, -1 at a line's end.
struct PdfWord {
    QString text;
    QRectF box;
    qsizetype next = -1;

    bool operator==(const PdfWord&) const = default;
};

// A page of an open PdfDocument; it keeps its document open.
class PdfPage {
public:
    explicit PdfPage(std::shared_ptr<const PopplerPage> page);

    // The crop box's size in points with the page's rotation applied: a
    // page turned by 90 degrees shows its crop box's height as its width.
    QSizeF shownSize() const;
    // The words in poppler's reading order.
    QList<PdfWord> words() const;
    // The page's whole text in reading order.
    QString text() const;

    // For the page's picture (PdfPicture).
    const PopplerPage& poppler() const { return *page_; }

private:
    std::shared_ptr<const PopplerPage> page_;
};

}  // namespace platform
