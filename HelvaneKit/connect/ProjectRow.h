#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QList>
#include <QString>

// One project as the workspace screens list it.
struct ProjectRow {
    QString id;
    QString name;
    QString summary;
    // A short symbol shown for the project.
    QString glyph;
    bool shared = false;
    int memberCount = 0;
    // The providers at work in the project, in order.
    QList<ProviderKind> activeProviders;
    int activeCount = 0;
    // How many things in the project wait for the user.
    int needsYou = 0;
    // The last update's text, shown as it stands.
    QString lastUpdate;

    bool operator==(const ProjectRow&) const = default;
};

size_t qHash(const ProjectRow& project, size_t seed = 0);
