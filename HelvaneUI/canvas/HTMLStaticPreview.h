#pragma once

#include <QString>
#include <QStringView>

// What a page shows as text in a still picture: its visible text as one
// paragraph. `HTMLStaticPreview.qml` draws it.
class HTMLStaticPreview {
public:
    HTMLStaticPreview() = delete;

    static constexpr qsizetype mostCharacters = 400;

    // Script and style elements and every tag become spaces, white space
    // runs become single spaces, character references stay as written;
    // the first 400 characters, or "Interactive page" when nothing is left.
    static QString text(QStringView html);
};
