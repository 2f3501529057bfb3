/*
 * Wraps ICU so that a compiled pattern is shared while each call to matches() makes its own
 * matcher, which holds the changing state of the search.
 */
#include "HelvaneKit/contracts/WholeTextPattern.h"

#include <unicode/regex.h>

WholeTextPattern::WholeTextPattern(QStringView pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(pattern.utf16()), int32_t(pattern.size()));
    pattern_.reset(icu::RegexPattern::compile(source, 0, parseError, status));
    // Checked in debug builds only; elsewhere a pattern that fails to compile leaves pattern_ null
    // and matches() returns false.
    Q_ASSERT_X(U_SUCCESS(status), "WholeTextPattern", "the pattern is a constant of the program and must compile");
}

WholeTextPattern::~WholeTextPattern() = default;

bool WholeTextPattern::matches(QStringView text) const {
    if (!pattern_) {
        return false;
    }
    // Read-only alias of the caller's buffer: no copy.
    const icu::UnicodeString input(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to input without copying it, so input must outlive it.
    std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(input, status));
    if (U_FAILURE(status)) {
        return false;
    }
    const bool whole = matcher->matches(status);
    return U_SUCCESS(status) && whole;
}
