#pragma once

#include <QString>
#include <QStringView>

// The text without the characters `strip` takes at either end.
template <typename Strip>
QStringView trimmedWhere(QStringView text, Strip strip) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && strip(text.at(start))) {
        ++start;
    }
    while (end > start && strip(text.at(end - 1))) {
        --end;
    }
    return text.sliced(start, end - start);
}

// The text without spaces and tabs at either end; line breaks and other
// white space stay (a line of a stream or a transcript keeps its breaks).
inline QString trimmedSpacesAndTabs(QStringView text) {
    return trimmedWhere(text, [](QChar c) { return c == u' ' || c == u'\t'; }).toString();
}
