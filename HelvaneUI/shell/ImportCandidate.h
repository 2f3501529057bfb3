#pragma once

#include "HelvaneUI/shell/PastWork.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// A project folder an import scan found, with what the scan learned of it
// and, once looked up, the AI work done in it earlier. Known by its path.
struct ImportCandidate {
    QString name;
    // The folder's full path; the candidate's identity.
    QString path;
    // Where the folder lies, in short.
    QString pathAlias;
    std::optional<QString> branch;
    std::optional<QString> remoteHost;
    // Uncommitted changes, when known.
    std::optional<qint64> changedFiles;
    // Short labels the scan gave the folder.
    QStringList markers;
    // The folder is a project already: listed, never chosen.
    bool alreadyImported = false;
    // Absent until the folder's past conversations were looked through.
    std::optional<PastWork> past;

    ImportCandidate(QString name, QString path, QString pathAlias, std::optional<QString> branch,
                    std::optional<QString> remoteHost, std::optional<qint64> changedFiles, QStringList markers,
                    bool alreadyImported);

    const QString& id() const { return path; }
    // Past work is known and there is some.
    bool hasPastWork() const { return past && past->total() >= 1; }

    bool operator==(const ImportCandidate&) const = default;
};

size_t qHash(const ImportCandidate& candidate, size_t seed = 0);
