#include "HelvaneKit/text/Scalars.h"

#include <unicode/uchar.h>

bool Scalars::isLetter(char32_t scalar) {
    if (scalar < 0x80) {
        return (scalar >= 'a' && scalar <= 'z') || (scalar >= 'A' && scalar <= 'Z');
    }
    return u_hasBinaryProperty(UChar32(scalar), UCHAR_ALPHABETIC);
}

bool Scalars::isNumber(char32_t scalar) {
    if (scalar < 0x80) {
        return scalar >= '0' && scalar <= '9';
    }
    return u_getIntPropertyValue(UChar32(scalar), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool Scalars::isLetterOrMark(char32_t scalar) {
    const uint32_t mask = U_GC_L_MASK | U_GC_M_MASK;
    return (U_GET_GC_MASK(UChar32(scalar)) & mask) != 0;
}

bool Scalars::isWhitespace(char32_t scalar) {
    return u_isUWhiteSpace(UChar32(scalar));
}
