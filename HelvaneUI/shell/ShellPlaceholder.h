#pragma once

#include "HelvaneUI/foundation/ShellRoute.h"

#include <QString>

#include <optional>

// The texts of the shell's one placeholder (a symbol, a title and a
// detail), for the pages only a host can fill and the pages with nothing
// to list yet.
struct ShellPlaceholder {
    QString symbol;
    QString title;
    QString detail;

    // Calendar, Files, Browser and History when the host gives no view or
    // source of its own; none for every other page.
    static std::optional<ShellPlaceholder> forRoute(ShellRoute route);
    // The Activity page while nothing runs.
    static ShellPlaceholder nothingRunning();
    // The Results page of live results, and the one of the result
    // catalogue, while they are empty.
    static ShellPlaceholder noLiveResults();
    static ShellPlaceholder noCatalogueResults();

    bool operator==(const ShellPlaceholder&) const = default;
};
