#pragma once

// Unicode properties of one scalar, as the text logic uses them.
class Scalars {
public:
    // Unicode Alphabetic property.
    static bool isLetter(char32_t scalar);

    // Any Unicode numeric type (decimal, digit or numeric).
    static bool isNumber(char32_t scalar);

    // General category letter (L*) or mark (M*): the letters of a
    // trimming character set.
    static bool isLetterOrMark(char32_t scalar);

    // Unicode White_Space.
    static bool isWhitespace(char32_t scalar);

    // General category letter (L*), mark (M*) or number (N*).
    static bool isLetterMarkOrNumber(char32_t scalar);

    // General category space separator (Zs).
    static bool isSpaceSeparator(char32_t scalar);

    // General category line separator (Zl) or paragraph separator (Zp).
    static bool isLineOrParagraphSeparator(char32_t scalar);
};
