#pragma once

#include "Platform/pdf/PdfPage.h"
#include "Platform/result/Result.h"

#include <QString>

#include <memory>
#include <optional>

namespace Poppler {
class Document;
}

namespace platform {

// A PDF file opened through poppler. A document and its pages are never
// shared between threads: each thread opens the file for itself.
class PdfDocument {
public:
    // Fails when the file is empty, holds no PDF header (PdfSignature),
    // cannot be read, does not open as a PDF or is locked by a password.
    static Result<PdfDocument> open(const QString& path);

    int pageCount() const;
    // The page at index (from 0); nothing when poppler cannot fetch it.
    std::optional<PdfPage> page(int index) const;

private:
    explicit PdfDocument(std::shared_ptr<Poppler::Document> document);
    std::shared_ptr<Poppler::Document> document_;
};

}  // namespace platform
