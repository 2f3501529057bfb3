#pragma once

#include <QString>
#include <QStringView>

// The text rules of reply documents. Blank characters are the Unicode space
// separators (Zs) and the tab; line ends are the line and paragraph
// separators (Zl, Zp), U+000A to U+000D and U+0085.
class ReplyText {
public:
    ReplyText() = delete;

    static bool isBlank(QChar c);
    static bool isLineEnd(QChar c);

    // Without blank characters at either end.
    static QStringView trimmed(QStringView text);
    // Without blank characters and line ends at either end.
    static QStringView trimmedWithLineEnds(QStringView text);

    // The text without its first n user-perceived characters.
    static QStringView withoutFirst(QStringView text, qsizetype n);
};
