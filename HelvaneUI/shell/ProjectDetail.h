#pragma once

// The model of one project's page. The Projects route fills it; the shell
// data only holds one for the open page.
struct ProjectDetail {
    bool operator==(const ProjectDetail&) const = default;
};
