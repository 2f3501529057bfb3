#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The notes the AIs keep about a project: a folder whose "MAP.md" is the
// overview and whose notes are each a file named by the note's slug with
// ".md".
struct ProjectNotes {
    struct Note {
        // The note's file name without ".md"; also its identity.
        QString slug;
        QString title;
        // "overview", "how-to", "decision", "issue", "person", "glossary" or
        // any other text.
        QString kind;
        QString summary;
        QDateTime updated;

        const QString& id() const { return slug; }

        bool operator==(const Note&) const = default;
    };

    QString folder;
    // In the host's order.
    QList<Note> notes;

    bool operator==(const ProjectNotes&) const = default;
};
