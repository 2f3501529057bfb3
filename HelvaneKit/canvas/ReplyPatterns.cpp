/*
 * Holds the dialect's patterns as function-local statics, so the references handed out stay valid
 * while the program runs.
 */
#include "HelvaneKit/canvas/ReplyPatterns.h"

const SearchPattern& ReplyPatterns::heading() {
    static const SearchPattern pattern(uR"(^#{1,4}\s+)");
    return pattern;
}

const SearchPattern& ReplyPatterns::rule() {
    // The back reference asks for the same mark at least three times: "- - -" matches, "-*-" does
    // not.
    static const SearchPattern pattern(uR"(^([-*_])(\s*\1){2,}$)");
    return pattern;
}

const SearchPattern& ReplyPatterns::bulletItem() {
    static const SearchPattern pattern(uR"(^[-*•+]\s+)");
    return pattern;
}

const SearchPattern& ReplyPatterns::numberedItem() {
    // Three digits at most, so "2024. " opens no list.
    static const SearchPattern pattern(uR"(^\d{1,3}[.)]\s+)");
    return pattern;
}

const SearchPattern& ReplyPatterns::tableSeparator() {
    static const SearchPattern pattern(uR"(^\s*\|?\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)*\|?\s*$)");
    return pattern;
}

const SearchPattern& ReplyPatterns::leadingMarks() {
    static const SearchPattern pattern(uR"(^([#>*•\-]+\s*|\d+[.)]\s+)+)");
    return pattern;
}
