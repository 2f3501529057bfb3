#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

// What a keyed window shows while the screen it is meant to hold is not in
// this build: the window's title and a note saying so, in the app windows'
// text colours.
class PlaceholderPage {
public:
    static QUrl source();
    // The page's initial properties for a window of that title.
    static QVariantMap properties(const QString& title);
};
