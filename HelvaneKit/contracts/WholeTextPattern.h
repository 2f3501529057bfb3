#pragma once

#include <QStringView>

#include <unicode/regex.h>

#include <memory>

// An ICU regular expression that must match the whole of a text: a line
// break at the end is not forgiven, so "EUR\n" is not three capitals. The
// pattern is compiled once at construction; matching is thread-safe.
class WholeTextPattern {
public:
    explicit WholeTextPattern(QStringView pattern);
    ~WholeTextPattern();
    WholeTextPattern(const WholeTextPattern&) = delete;
    WholeTextPattern& operator=(const WholeTextPattern&) = delete;

    bool matches(QStringView text) const;

private:
    std::unique_ptr<icu::RegexPattern> pattern_;
};
