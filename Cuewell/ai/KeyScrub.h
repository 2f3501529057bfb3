#pragma once

#include <QString>
#include <QStringList>

// Takes anything shaped like an API key out of a text before it is logged
// or shown: providers echo the key, whole or masked ("sk-proj-****…abcd"),
// in the bodies of their refusals. The keys named are taken out wherever they
// stand; besides them, prefixed keys ("sk-…", "AIza…") and long runs of
// key characters that hold a digit or a mask star.
class KeyScrub {
public:
    static QString apply(const QString& text, const QStringList& known = {});
    // What stands in for each key taken out.
    static QString mark();
};
