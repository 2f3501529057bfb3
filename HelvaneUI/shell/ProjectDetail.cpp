/*
 * Builds a page record from the ten values given at the start.
 */
#include "HelvaneUI/shell/ProjectDetail.h"

// Texts and lists are taken by value and moved in, so a temporary is not copied. Fields not named
// here keep their defaults: flags false, optionals absent.
ProjectDetail::ProjectDetail(QString id, QString name, std::optional<QString> localPath,
                             std::optional<QString> pathAlias, std::optional<QString> branch,
                             std::optional<QString> remoteHost, std::optional<qint64> changedFiles,
                             QList<FileItem> files, QList<ShellWorker> workers, QList<Connection> connections)
    : id(std::move(id)),
      name(std::move(name)),
      localPath(std::move(localPath)),
      pathAlias(std::move(pathAlias)),
      branch(std::move(branch)),
      remoteHost(std::move(remoteHost)),
      changedFiles(changedFiles),
      files(std::move(files)),
      workers(std::move(workers)),
      connections(std::move(connections)) {}
