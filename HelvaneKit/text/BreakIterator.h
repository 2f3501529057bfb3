#pragma once

#include <QByteArray>
#include <QStringView>

#include <unicode/ubrk.h>

#include <memory>

// One ICU break iterator of a kind and locale, opened on first use and then
// only given each new text: opening loads rule data, setting a text is
// cheap. An iterator serves one thread; callers keep one per thread.
class BreakIterator {
public:
    explicit BreakIterator(UBreakIteratorType type, QByteArray locale = QByteArray());

    // The iterator set to the text, which must outlive its use; null when
    // ICU cannot open the iterator or take the text.
    UBreakIterator* over(QStringView text);

    const QByteArray& locale() const { return locale_; }

private:
    struct Closer {
        void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
    };

    UBreakIteratorType type_;
    QByteArray locale_;
    std::unique_ptr<UBreakIterator, Closer> iterator_;
};
