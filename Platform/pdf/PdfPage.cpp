#include "Platform/pdf/PdfPage.h"

#include "Platform/pdf/PopplerPage.h"

#include <QHash>

namespace platform {

PdfPage::PdfPage(std::shared_ptr<const PopplerPage> page) : page_(std::move(page)) {}

QSizeF PdfPage::shownSize() const {
    return page_->page->pageSizeF();
}

QList<PdfWord> PdfPage::words() const {
    // Poppler lays the words out in the shown space already: the page's own
    // rotation is applied, and positions are taken from the crop box.
    const std::vector<std::unique_ptr<Poppler::TextBox>> boxes = page_->page->textList();
    QHash<const Poppler::TextBox*, qsizetype> indexOf;
    indexOf.reserve(qsizetype(boxes.size()));
    for (size_t index = 0; index < boxes.size(); ++index) {
        indexOf.insert(boxes[index].get(), qsizetype(index));
    }
    QList<PdfWord> words;
    words.reserve(qsizetype(boxes.size()));
    for (const std::unique_ptr<Poppler::TextBox>& box : boxes) {
        words.append({box->text(), box->boundingBox(), indexOf.value(box->nextWord(), -1)});
    }
    return words;
}

QString PdfPage::text() const {
    return page_->page->text(QRectF());
}

}  // namespace platform
