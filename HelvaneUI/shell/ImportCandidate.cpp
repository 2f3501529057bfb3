/*
 * Builds an import candidate from a scan's findings and hashes it over the same fields that its
 * defaulted equality compares.
 */
#include "HelvaneUI/shell/ImportCandidate.h"

#include <QHashFunctions>

// `past` is not a parameter and starts absent, which means not looked through yet rather than no
// past work.
ImportCandidate::ImportCandidate(QString name, QString path, QString pathAlias, std::optional<QString> branch,
                                 std::optional<QString> remoteHost, std::optional<qint64> changedFiles,
                                 QStringList markers, bool alreadyImported)
    : name(std::move(name)),
      path(std::move(path)),
      pathAlias(std::move(pathAlias)),
      branch(std::move(branch)),
      remoteHost(std::move(remoteHost)),
      changedFiles(changedFiles),
      markers(std::move(markers)),
      alreadyImported(alreadyImported) {}

// Each optional adds its presence as well as its value, so an unknown `changedFiles` feeds in
// (false, 0) and a known zero (true, 0). A field added to the struct belongs here too.
size_t qHash(const ImportCandidate& candidate, size_t seed) {
    const auto text = [](const std::optional<QString>& value) { return value.value_or(QString()); };
    return qHashMulti(seed, candidate.name, candidate.path, candidate.pathAlias, candidate.branch.has_value(),
                      text(candidate.branch), candidate.remoteHost.has_value(), text(candidate.remoteHost),
                      candidate.changedFiles.has_value(), candidate.changedFiles.value_or(0), candidate.markers,
                      candidate.alreadyImported, candidate.past.has_value(),
                      candidate.past ? qHash(*candidate.past) : size_t(0));
}
