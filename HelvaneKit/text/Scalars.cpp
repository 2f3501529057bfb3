/*
 * Answers yes-or-no questions about a single code point from ICU's property tables. The letter and
 * number tests settle ASCII with plain range checks before any lookup, and the functions share no
 * state.
 */
#include "HelvaneKit/text/Scalars.h"

#include <unicode/uchar.h>

bool Scalars::isLetter(char32_t scalar) {
    if (scalar < 0x80) {
        return (scalar >= 'a' && scalar <= 'z') || (scalar >= 'A' && scalar <= 'Z');
    }
    // Wider than general category L: letter numbers such as U+2160 are Alphabetic too.
    return u_hasBinaryProperty(UChar32(scalar), UCHAR_ALPHABETIC);
}

bool Scalars::isNumber(char32_t scalar) {
    if (scalar < 0x80) {
        return scalar >= '0' && scalar <= '9';
    }
    // Also true for characters outside category N, such as the ideograph U+4E00, which is a letter
    // by category.
    return u_getIntPropertyValue(UChar32(scalar), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool Scalars::isLetterOrMark(char32_t scalar) {
    const uint32_t mask = U_GC_L_MASK | U_GC_M_MASK;
    return (U_GET_GC_MASK(UChar32(scalar)) & mask) != 0;
}

bool Scalars::isWhitespace(char32_t scalar) {
    return u_isUWhiteSpace(UChar32(scalar));
}

bool Scalars::isLetterMarkOrNumber(char32_t scalar) {
    const uint32_t mask = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK;
    return (U_GET_GC_MASK(UChar32(scalar)) & mask) != 0;
}

bool Scalars::isSpaceSeparator(char32_t scalar) {
    return u_charType(UChar32(scalar)) == U_SPACE_SEPARATOR;
}

bool Scalars::isLineOrParagraphSeparator(char32_t scalar) {
    const int8_t type = u_charType(UChar32(scalar));
    return type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}
