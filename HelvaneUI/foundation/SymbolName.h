#pragma once

#include <QString>

// Marks a literal as the name of a symbol of the symbol registry. Every name
// written this way (and every `symbol: "..."` binding in QML) is checked by
// a test to have an icon, so a misspelt symbol fails the build's tests
// instead of drawing nothing.
inline QString symbolName(const char* name) {
    return QString::fromLatin1(name);
}
