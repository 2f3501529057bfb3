#pragma once

#include <QString>
#include <QStringView>

// The text without spaces and tabs at either end; line breaks and other
// white space stay (a line of a stream or a transcript keeps its breaks).
inline QString trimmedSpacesAndTabs(QStringView text) {
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text.at(start))) {
        ++start;
    }
    while (end > start && blank(text.at(end - 1))) {
        --end;
    }
    return text.sliced(start, end - start).toString();
}
