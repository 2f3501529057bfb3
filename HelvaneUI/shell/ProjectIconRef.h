#pragma once

#include <QString>

// A reference to a project's picture: the image file, whether it fills its
// tile, and whether ink drawn over it is dark.
struct ProjectIconRef {
    QString path;
    bool fill = false;
    bool darkInk = false;

    bool operator==(const ProjectIconRef&) const = default;
};

size_t qHash(const ProjectIconRef& icon, size_t seed = 0);
