#pragma once

#include <QMap>
#include <QString>

// The result kinds that have a group title of their own.
class ResultKinds {
public:
    ResultKinds() = delete;

    // The eleven known kinds and their group titles; built once, read-only.
    static const QMap<QString, QString>& known();

    // The group title of a known kind, matched exactly; "Other" for any other.
    static QString groupTitle(const QString& kind);
};
