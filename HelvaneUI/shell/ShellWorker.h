#pragma once

#include "HelvaneKit/following/ProviderKind.h"

#include <QString>

// One AI worker row of a project in the shell.
struct ShellWorker {
    QString id;
    ProviderKind provider = ProviderKind::custom;
    // What the worker is doing.
    QString title;
    // Whose worker it is, as a display name.
    QString owner;
    // The one-line phase under the title.
    QString phase;
    // True while the worker is running.
    bool active = false;

    bool operator==(const ShellWorker&) const = default;
};

size_t qHash(const ShellWorker& worker, size_t seed = 0);
