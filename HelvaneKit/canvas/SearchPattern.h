#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <unicode/regex.h>

#include <memory>
#include <optional>

// An ICU regular expression searched for anywhere in a text, compiled once
// with no options: case-sensitive, "\s" any Unicode white space, "\d" any
// Unicode decimal digit, "^" and "$" at the ends of the whole text. Callers
// keep one in a function-local static; searching is thread-safe.
class SearchPattern {
public:
    explicit SearchPattern(QStringView pattern);
    ~SearchPattern();
    SearchPattern(const SearchPattern&) = delete;
    SearchPattern& operator=(const SearchPattern&) = delete;

    // The first match: where it ends in the text and the texts of the whole
    // match (group 0) and of each group (empty when a group took no part).
    struct Match {
        qsizetype end = 0;
        QStringList groups;
    };
    std::optional<Match> find(QStringView text) const;

    bool foundIn(QStringView text) const { return find(text).has_value(); }

    // The text after the first match; nothing without a match.
    std::optional<QStringView> rest(QStringView text) const;

private:
    std::unique_ptr<icu::RegexPattern> pattern_;
};
