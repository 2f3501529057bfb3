#pragma once

#include <QString>
#include <QStringList>

// A script text and the parts to read when exactly that text is read; set by
// the slide-deck feature.
struct ScriptOutline {
    QString text;
    QStringList parts;
    bool operator==(const ScriptOutline&) const = default;
};
