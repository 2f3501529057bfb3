#pragma once

#include "HelvaneKit/account/AccountRecords.h"
#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneKit/conversation/MastersThread.h"
#include "HelvaneUI/shell/AgentNetwork.h"
#include "HelvaneUI/shell/FileItem.h"
#include "HelvaneUI/shell/ProjectInsight.h"
#include "HelvaneUI/shell/ProjectNotes.h"
#include "HelvaneUI/shell/ProjectSharing.h"
#include "HelvaneUI/shell/ShellWorker.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// Everything one project's page shows. The host builds it and keeps it
// current while the page is open (people, sharing, notes and the rest
// arrive as they load); the pages only read it. It is never stored or sent.
struct ProjectDetail {
    // One connection of the project and whether it was verified as working.
    struct Connection {
        QString name;
        QString detail;
        bool ok = false;
    };

    // The same id as the project's entry in the shell's list; the page's
    // identity.
    QString id;
    QString name;
    // The folder on this computer linked to the project.
    std::optional<QString> localPath;
    // The linked folder's path in short.
    std::optional<QString> pathAlias;
    std::optional<QString> branch;
    std::optional<QString> remoteHost;
    // Uncommitted changes in the folder; below 1 the tree is clean.
    std::optional<qint64> changedFiles;
    QList<FileItem> files;
    QList<ShellWorker> workers;
    QList<Connection> connections;
    bool canInvite = false;
    // The user's role in the shared project; "owner", "admin" and "member"
    // may link a folder.
    std::optional<QString> role;
    // Absent while the people load.
    std::optional<QList<AccountProjectMember>> members;
    bool teamUnavailable = false;
    // The folder and its git state are being read.
    bool loadingFiles = false;
    // Absent while the folder is being read.
    std::optional<ProjectInsight> insight;
    // A page the user's AI made for the project.
    std::optional<CanvasView> customPage;
    std::optional<ProjectSharing> sharing;
    std::optional<AgentNetwork> network;
    std::optional<ProjectNotes> notes;
    std::optional<MastersThread> masters;

    ProjectDetail(QString id, QString name, std::optional<QString> localPath, std::optional<QString> pathAlias,
                  std::optional<QString> branch, std::optional<QString> remoteHost, std::optional<qint64> changedFiles,
                  QList<FileItem> files, QList<ShellWorker> workers, QList<Connection> connections);
};
