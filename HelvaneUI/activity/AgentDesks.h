#pragma once

#include "HelvaneUI/shell/ShellProject.h"

#include <QList>
#include <QString>

#include <optional>

// Who is at work, as desks: one per worker of every project the host hands
// in, the busy first, then by title in the order a file manager shows
// (runs of digits by their value, case aside unless nothing else differs),
// ties in project and worker order; at most 30 of them.
class AgentDesks {
public:
    AgentDesks() = delete;

    struct Desk {
        ShellProject project;
        ShellWorker worker;
        // "project:worker", the desk's identity across rebuilds.
        QString id() const { return project.id + u':' + worker.id; }
        bool operator==(const Desk&) const = default;
    };

    // What one tile shows.
    struct Tile {
        QString title;
        QString detail;
        std::optional<ProviderKind> provider;
        bool active = false;
        bool operator==(const Tile&) const = default;
    };

    static constexpr int shownDesks = 30;

    // The desks shown, in order, collated in the locale (an ICU name such
    // as "de_DE").
    static QList<Desk> tasks(const QList<ShellProject>& projects, const QString& locale);
    // The assistant's tile: its status, else "Available" or "Disconnected".
    static Tile assistantTile(const std::optional<QString>& status, bool active, bool connected);
    // A worker's tile: its title, and its project's name and its phase.
    static Tile workerTile(const Desk& desk);
    // Columns of at least 142 points with 8 between them.
    static int columns(double width);
};
