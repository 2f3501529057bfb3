/*
 * Changes case and strips accents for word matching, without regard to the user's locale. ASCII
 * text takes a short path through Qt; other text goes through ICU, with mapped supplying the
 * buffer handling for each case function. Folding for matching chains these steps: decompose, drop
 * marks, fold case, lower, compose.
 */
#include "HelvaneKit/text/Folding.h"

#include "HelvaneKit/text/Canonical.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace {

bool ascii(QStringView text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return true;
}

template <typename Mapping>
QString mapped(QStringView text, Mapping mapping) {
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    // The spare units absorb small growth, such as ß becoming SS; if they do not suffice, ICU
    // reports the needed length and the mapping runs again.
    QString result(text.size() + 8, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length =
        mapping(reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), source, int32_t(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(length);
        status = U_ZERO_ERROR;
        length = mapping(reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), source, int32_t(text.size()),
                         &status);
    }
    // A failed mapping gives the text back unchanged.
    if (U_FAILURE(status)) {
        return text.toString();
    }
    result.resize(length);
    return result;
}

QString withoutMarks(QStringView text) {
    // Decomposing first splits a letter from its accent, so that ö becomes o and U+0308 and the
    // mark can be dropped alone.
    const QString decomposed = Canonical::decomposed(text);
    QString result;
    result.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t scalar = decomposed[i].unicode();
        qsizetype width = 1;
        // A surrogate pair is classified and copied as one scalar; an unpaired surrogate is
        // treated as a unit of its own.
        if (decomposed[i].isHighSurrogate() && i + 1 < decomposed.size() && decomposed[i + 1].isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(decomposed[i], decomposed[i + 1]);
            width = 2;
        }
        // Spacing and enclosing marks belong to other categories and stay.
        if (u_charType(UChar32(scalar)) != U_NON_SPACING_MARK) {
            result.append(QStringView(decomposed).mid(i, width));
        }
        i += width - 1;
    }
    return result;
}

}  // namespace

QString Folding::lower(QStringView text) {
    if (ascii(text)) {
        return text.toString().toLower();
    }
    return mapped(text, [](UChar* out, int32_t capacity, const UChar* in, int32_t length, UErrorCode* status) {
        // The empty locale name selects ICU's root locale; a null would select the process
        // default.
        return u_strToLower(out, capacity, in, length, "", status);
    });
}

QString Folding::upper(QStringView text) {
    if (ascii(text)) {
        return text.toString().toUpper();
    }
    return mapped(text, [](UChar* out, int32_t capacity, const UChar* in, int32_t length, UErrorCode* status) {
        return u_strToUpper(out, capacity, in, length, "", status);
    });
}

QString Folding::caseAndDiacritics(QStringView text) {
    if (ascii(text)) {
        return text.toString().toLower();
    }
    const QString bare = withoutMarks(text);
    const QString folded =
        mapped(bare, [](UChar* out, int32_t capacity, const UChar* in, int32_t length, UErrorCode* status) {
            return u_strFoldCase(out, capacity, in, length, U_FOLD_CASE_DEFAULT, status);
        });
    // Case folding does not always end in lower case: Cherokee small letters fold to capitals,
    // which this step lowers again. Composing comes last so that what remains decomposed, such as
    // Hangul syllables, is joined again.
    return Canonical::composed(lower(folded));
}
