#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>

// One of the user's works: a company, a client or a project, with what the
// AI should know about it, its documents (absolute paths, in the order
// added, none twice) and the brief kept for it while it is not current.
struct Work {
    QUuid id;
    QString name;
    QString notes;
    QStringList files;
    QString brief;

    bool operator==(const Work&) const = default;

    // A new empty work with a fresh random id.
    static Work fresh();

    // The paths as file URLs, in the same order.
    QList<QUrl> urls() const;
    // Whether name, notes and files are all empty (the brief does not count).
    bool blank() const;

    // The stored object: exactly the keys "id", "name", "notes", "files" and
    // "brief".
    QJsonObject toJson() const;
    // A stored object read strictly: all five keys with their types and an
    // id that is a UUID; other keys are ignored. None when anything is off.
    static std::optional<Work> fromJson(const QJsonValue& value);
};
