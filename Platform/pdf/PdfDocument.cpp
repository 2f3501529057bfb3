#include "Platform/pdf/PdfDocument.h"

#include "Platform/pdf/PdfSignature.h"
#include "Platform/pdf/PopplerPage.h"

namespace platform {

namespace {

// A file that is not a PDF, or a damaged one, is said once as a failure;
// poppler's own complaints about it are not the user's concern.
void quietPoppler() {
    static const bool quiet = [] {
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        return true;
    }();
    Q_UNUSED(quiet);
}

}  // namespace

PdfDocument::PdfDocument(std::shared_ptr<Poppler::Document> document) : document_(std::move(document)) {}

Result<PdfDocument> PdfDocument::open(const QString& path) {
    // Judged by what the file holds before poppler sees it: poppler goes on
    // with a file that has no PDF header ("continuing anyway") and opens it
    // when its bytes hold PDF objects.
    switch (PdfSignature::of(path)) {
    case PdfSignature::Content::pdf:
        break;
    case PdfSignature::Content::empty:
        return fail(QStringLiteral("%1 is empty").arg(path));
    case PdfSignature::Content::other:
        return fail(QStringLiteral("%1 is not a PDF: no PDF header in its first %2 bytes")
                        .arg(path)
                        .arg(PdfSignature::searched));
    case PdfSignature::Content::unread:
        return fail(QStringLiteral("%1 cannot be read").arg(path));
    }
    quietPoppler();
    std::shared_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document) {
        return fail(QStringLiteral("%1 does not open as a PDF").arg(path));
    }
    if (document->isLocked()) {
        return fail(QStringLiteral("%1 is locked by a password").arg(path));
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    return PdfDocument(std::move(document));
}

int PdfDocument::pageCount() const {
    return document_->numPages();
}

std::optional<PdfPage> PdfDocument::page(int index) const {
    if (index < 0 || index >= document_->numPages()) {
        return std::nullopt;
    }
    std::unique_ptr<Poppler::Page> page = document_->page(index);
    if (!page) {
        return std::nullopt;
    }
    return PdfPage(std::make_shared<const PopplerPage>(PopplerPage{document_, std::move(page)}));
}

}  // namespace platform
