/*
 * Maps the project tabs to their raw names and labels and back, all from one constant table. Going
 * from a tab indexes the table; going from a text scans it and gives nullopt when no entry is
 * equal, letter case counting.
 */
#include "HelvaneUI/phone/ProjectViewTab.h"

namespace {

struct TabNames {
    ProjectViewTab tab;
    const char* raw;
    const char* label;
};

// Entries must stand in the order of the enum, because namesOf() uses the enum value as the index.
// A new tab needs an entry here and a place in allCases().
constexpr TabNames names[] = {
    {ProjectViewTab::activity, "activity", "Activity"},
    {ProjectViewTab::results, "results", "Results"},
    {ProjectViewTab::memory, "memory", "Memory"},
    {ProjectViewTab::resources, "resources", "Resources"},
};

const TabNames& namesOf(ProjectViewTab tab) {
    return names[static_cast<size_t>(tab)];
}

}  // namespace

namespace projectviewtab {

const std::array<ProjectViewTab, 4>& allCases() {
    static constexpr std::array<ProjectViewTab, 4> cases{ProjectViewTab::activity, ProjectViewTab::results,
                                                         ProjectViewTab::memory, ProjectViewTab::resources};
    return cases;
}

QString rawValue(ProjectViewTab tab) {
    return QString::fromLatin1(namesOf(tab).raw);
}

std::optional<ProjectViewTab> fromRawValue(const QString& raw) {
    for (const TabNames& entry : names) {
        if (raw == QLatin1String(entry.raw)) {
            return entry.tab;
        }
    }
    return std::nullopt;
}

QString label(ProjectViewTab tab) {
    return QString::fromLatin1(namesOf(tab).label);
}

std::optional<ProjectViewTab> fromLabel(const QString& label) {
    for (const TabNames& entry : names) {
        if (label == QLatin1String(entry.label)) {
            return entry.tab;
        }
    }
    return std::nullopt;
}

}  // namespace projectviewtab
