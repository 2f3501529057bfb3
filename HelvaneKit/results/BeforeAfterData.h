#pragma once

#include "HelvaneKit/results/FieldwiseValue.h"

#include <QString>

#include <optional>

// A visual before/after comparison of a change: the two screenshots' artifact
// ids, where they were taken, and how many checks passed of those run (the
// two counts are not held to each other).
struct BeforeAfterData : FieldwiseValue<BeforeAfterData> {
    BeforeAfterData() = default;
    BeforeAfterData(std::optional<QString> beforeArtifactId, std::optional<QString> afterArtifactId, QString viewport,
                    QString commitSha, QString device, bool emulated, qint64 checksPassed, qint64 checksTotal)
        : beforeArtifactId(std::move(beforeArtifactId)),
          afterArtifactId(std::move(afterArtifactId)),
          viewport(std::move(viewport)),
          commitSha(std::move(commitSha)),
          device(std::move(device)),
          emulated(emulated),
          checksPassed(checksPassed),
          checksTotal(checksTotal) {}

    std::optional<QString> beforeArtifactId;
    std::optional<QString> afterArtifactId;
    QString viewport;
    QString commitSha;
    QString device;
    bool emulated = false;
    qint64 checksPassed = 0;
    qint64 checksTotal = 0;

    auto fields() const {
        return std::tie(beforeArtifactId, afterArtifactId, viewport, commitSha, device, emulated, checksPassed,
                        checksTotal);
    }
};
