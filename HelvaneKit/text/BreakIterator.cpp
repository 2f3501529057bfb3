/*
 * Opens an ICU break iterator on first use and points it at each new text; a failed open leaves
 * the pointer null, so the next call tries again.
 */
#include "HelvaneKit/text/BreakIterator.h"

BreakIterator::BreakIterator(UBreakIteratorType type, QByteArray locale) : type_(type), locale_(std::move(locale)) {}

UBreakIterator* BreakIterator::over(QStringView text) {
    UErrorCode status = U_ZERO_ERROR;
    if (!iterator_) {
        iterator_.reset(ubrk_open(type_, locale_.constData(), nullptr, 0, &status));
        if (U_FAILURE(status)) {
            iterator_.reset();
        }
    }
    if (!iterator_) {
        return nullptr;
    }
    status = U_ZERO_ERROR;
    // The iterator refers to the caller's code units, so its offsets are UTF-16 offsets into that
    // text.
    ubrk_setText(iterator_.get(), reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &status);
    return U_SUCCESS(status) ? iterator_.get() : nullptr;
}
