#pragma once

#include <QCoreApplication>
#include <QString>

// A text the result screens show, in the user's language; the English
// text is the key.
inline QString surfaceText(const char* text) {
    return QCoreApplication::translate("ResultSurfaces", text);
}
