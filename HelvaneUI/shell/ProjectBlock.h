#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// One block of the standard project page. Stored as its raw name.
enum class ProjectBlock {
    work,
    files,
    git,
    plans,
    log,
    connections,
    results
};

namespace projectblock {

// Every block, in declared order.
const QList<ProjectBlock>& allCases();
// The stored name, also the block's identity.
QString rawValue(ProjectBlock block);
// The heading the page shows: "Now", "Files", "Repository", "Plans", "Log",
// "Connections" or "Results".
QString title(ProjectBlock block);
// The block with exactly that name (case-sensitive), or none.
std::optional<ProjectBlock> fromRawValue(QStringView name);

}  // namespace projectblock

inline size_t qHash(ProjectBlock block, size_t seed = 0) {
    return ::qHash(static_cast<int>(block), seed);
}
