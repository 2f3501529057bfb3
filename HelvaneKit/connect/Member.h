#pragma once

#include <QString>

// A person of the workspace.
struct Member {
    QString id;
    QString name;
    int devices = 0;

    bool operator==(const Member&) const = default;
};

size_t qHash(const Member& member, size_t seed = 0);
