#pragma once

#include <QString>

#include <array>
#include <optional>

// The tabs of a project page, in order.
enum class ProjectViewTab {
    activity,
    results,
    memory,
    resources
};

namespace projectviewtab {

const std::array<ProjectViewTab, 4>& allCases();
// "activity", "results", "memory", "resources".
QString rawValue(ProjectViewTab tab);
std::optional<ProjectViewTab> fromRawValue(const QString& raw);
// "Activity", "Results", "Memory", "Resources".
QString label(ProjectViewTab tab);

}  // namespace projectviewtab
