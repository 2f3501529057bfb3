#pragma once

#include <poppler-qt6.h>

#include <memory>

namespace platform {

// What a PdfPage holds of poppler: the page and the document it belongs
// to, kept open as long as the page is.
struct PopplerPage {
    std::shared_ptr<Poppler::Document> document;
    std::unique_ptr<Poppler::Page> page;
};

}  // namespace platform
