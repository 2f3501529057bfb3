/*
 * Compiles an ICU pattern and searches Qt text with it. Both sides use UTF-16, so ICU's offsets
 * index the Qt view directly. Each find makes its own matcher, which keeps the search state out of
 * the shared pattern, and an ICU error reads as no match.
 */
#include "HelvaneKit/canvas/SearchPattern.h"

SearchPattern::SearchPattern(QStringView pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(pattern.utf16()), int32_t(pattern.size()));
    pattern_.reset(icu::RegexPattern::compile(source, 0, parseError, status));
    Q_ASSERT_X(U_SUCCESS(status), "SearchPattern", "the pattern is a constant of the program and must compile");
}

SearchPattern::~SearchPattern() = default;

std::optional<SearchPattern::Match> SearchPattern::find(QStringView text) const {
    // Where the assertion is compiled out, a pattern that failed to compile is null and finds
    // nothing.
    if (!pattern_) {
        return std::nullopt;
    }
    // Read-only alias of the caller's buffer: no copy.
    const icu::UnicodeString input(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern_->matcher(input, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) {
        return std::nullopt;
    }
    Match match;
    match.end = matcher->end(status);
    for (int32_t group = 0; group <= matcher->groupCount(); ++group) {
        const int32_t start = matcher->start(group, status);
        const int32_t end = matcher->end(group, status);
        // ICU reports start -1 for a group that took no part, which must not reach sliced.
        match.groups.append(start < 0 || U_FAILURE(status) ? QString() : text.sliced(start, end - start).toString());
    }
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return match;
}

std::optional<QStringView> SearchPattern::rest(QStringView text) const {
    const std::optional<Match> match = find(text);
    if (!match) {
        return std::nullopt;
    }
    return text.sliced(match->end);
}
