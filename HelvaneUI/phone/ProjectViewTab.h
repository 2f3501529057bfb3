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
// The tab whose label is the text exactly, as the desktop's project page
// names its tabs: "Activity" gives the Activity tab, "activity" none.
std::optional<ProjectViewTab> fromLabel(const QString& label);

}  // namespace projectviewtab
