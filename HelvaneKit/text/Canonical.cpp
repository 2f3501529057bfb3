/*
 * Normalizes text through ICU and compares it by canonical equivalence. Composing and comparing
 * first try a scan for units below U+0300, which NFC leaves unchanged; other text goes to
 * normalize, which returns its input as it stands when ICU has no normalizer or fails.
 */
#include "HelvaneKit/text/Canonical.h"

#include <unicode/unorm2.h>

namespace {

QString normalize(const UNormalizer2* form, QStringView text) {
    if (!form) {
        return text.toString();
    }
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizationCheckResult quick = unorm2_quickCheck(form, source, int32_t(text.size()), &status);
    // A "maybe" answer is not enough to skip the work: a combining accent could still compose with
    // the letter before it.
    if (U_SUCCESS(status) && quick == UNORM_YES) {
        return text.toString();
    }
    QString result(text.size() * 3 + 8, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    int32_t length = unorm2_normalize(form, source, int32_t(text.size()), reinterpret_cast<UChar*>(result.data()),
                                      int32_t(result.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // On overflow ICU reports the full length needed, so the second call has room for the
        // whole result.
        result.resize(length);
        status = U_ZERO_ERROR;
        length = unorm2_normalize(form, source, int32_t(text.size()), reinterpret_cast<UChar*>(result.data()),
                                  int32_t(result.size()), &status);
    }
    if (U_FAILURE(status)) {
        return text.toString();
    }
    result.resize(length);
    return result;
}

// ICU owns the shared instance, so it is looked up once and never closed; a failed lookup is kept
// as null.
const UNormalizer2* composing() {
    static const UNormalizer2* const form = [] {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* instance = unorm2_getNFCInstance(&status);
        return U_SUCCESS(status) ? instance : nullptr;
    }();
    return form;
}

const UNormalizer2* decomposing() {
    static const UNormalizer2* const form = [] {
        UErrorCode status = U_ZERO_ERROR;
        const UNormalizer2* instance = unorm2_getNFDInstance(&status);
        return U_SUCCESS(status) ? instance : nullptr;
    }();
    return form;
}

}  // namespace

bool Canonical::plain(QStringView text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x0300) {
            return false;
        }
    }
    return true;
}

QString Canonical::composed(QStringView text) {
    if (plain(text)) {
        return text.toString();
    }
    return normalize(composing(), text);
}

QString Canonical::composed(const QString& text) {
    if (plain(text)) {
        return text;
    }
    return normalize(composing(), text);
}

QString Canonical::decomposed(QStringView text) {
    // The scan for low units is no shortcut here: é (U+00E9) lies below U+0300 yet decomposes into
    // e and U+0301.
    return normalize(decomposing(), text);
}

bool Canonical::equal(QStringView a, QStringView b) {
    if (a == b) {
        return true;
    }
    // Both texts are their own composed forms, so differing code units already prove them
    // different.
    if (plain(a) && plain(b)) {
        return false;
    }
    return composed(a) == composed(b);
}
