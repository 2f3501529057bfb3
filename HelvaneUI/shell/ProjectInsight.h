#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What is known about one project's folder, as the host that opens its page
// found it: the project's kind, its files in categories, its plans, its
// development log and how many files it has. A plain value: lists keep the
// host's order and nothing here sorts, trims or checks them.
struct ProjectInsight {
    // One group of the project's files.
    struct Category {
        QString name;
        // The system symbol that stands for the category.
        QString symbol;
        qint64 count = 0;
        // A folder that holds the category's files.
        std::optional<QString> folder;
        // Paths of the category's recent files.
        QStringList recent;

        // The name: two categories of one name are the same category.
        const QString& id() const { return name; }

        bool operator==(const Category&) const = default;
    };

    // One plan of the project.
    struct Plan {
        QString title;
        QString detail;
        // The file the plan comes from.
        std::optional<QString> path;
        bool done = false;
        // When the plan was made or last changed.
        std::optional<QDateTime> date;
        // Where the plan comes from; "document" marks one read from a document.
        QString source;

        // The path when there is one, else the title.
        QString id() const { return path.value_or(title); }

        bool operator==(const Plan&) const = default;
    };

    // One entry of the development log.
    struct Entry {
        QString id;
        QString title;
        QString who;
        QDateTime date;
        // "job" marks work done as a job.
        QString kind;

        bool operator==(const Entry&) const = default;
    };

    QString kind;
    QList<Category> categories;
    QList<Plan> plans;
    QList<Entry> log;
    // Not tied to the categories' counts.
    qint64 totalFiles = 0;

    bool operator==(const ProjectInsight&) const = default;
};
