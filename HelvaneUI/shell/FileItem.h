#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One entry of a project's linked folder, identified by its path.
struct FileItem {
    QString path;
    QString name;
    bool isDirectory = false;
    std::optional<QDateTime> modified;

    const QString& id() const { return path; }

    bool operator==(const FileItem&) const = default;
};

size_t qHash(const FileItem& item, size_t seed = 0);
