#pragma once

#include "HelvaneKit/connect/PermissionStatus.h"

#include <QString>

// One permission the platform asks for.
struct PermissionItem {
    QString id;
    QString title;
    // One line on what it enables.
    QString detail;
    // The platform works without it.
    bool optional = false;
    PermissionStatus status = PermissionStatus::notDetermined;

    bool operator==(const PermissionItem&) const = default;
};

size_t qHash(const PermissionItem& item, size_t seed = 0);
