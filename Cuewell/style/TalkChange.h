#pragma once

#include <QList>
#include <QString>

// The refinements of a style text: fixed lines beginning "From now on:"
// that live in the text itself, one per line, after the description. More
// formal and more relaxed exclude each other.
class TalkChange {
public:
    enum Value {
        formal,
        casual,
        shorter,
        warmer,
        local,
        clean
    };

    constexpr TalkChange(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }
    static const QList<TalkChange>& allCases();

    // The label the page shows ("More formal").
    QString title() const;
    // The line it stands for in the style text.
    QString line() const;

    // Whether the text holds the line anywhere, even inside a longer line.
    bool isIn(const QString& text) const;
    // The text with the line switched: every whole line equal to it (and to
    // the excluded change's) taken out, and the line added at the end when
    // it was not in the text; trimmed.
    QString toggled(const QString& text) const;

private:
    Value value_;
};
