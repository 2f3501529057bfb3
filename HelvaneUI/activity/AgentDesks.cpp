/*
 * Flattens the workers of all projects into one sorted and capped list of desks, and gives the
 * tile contents and the number of columns for a width.
 */
#include "HelvaneUI/activity/AgentDesks.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cmath>

QList<AgentDesks::Desk> AgentDesks::tasks(const QList<ShellProject>& projects, const QString& locale) {
    QList<Desk> desks;
    for (const ShellProject& project : projects) {
        for (const ShellWorker& worker : project.workers) {
            desks.append({project, worker});
        }
    }
    QCollator collator{QLocale(locale)};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QCollator exact{QLocale(locale)};
    exact.setNumericMode(true);
    exact.setCaseSensitivity(Qt::CaseSensitive);
    // Active workers come first, then titles with digit runs read as numbers, so "Task 2" stands
    // before "Task 10". The case-sensitive collator only settles titles the first one finds equal,
    // and full ties keep project order.
    std::stable_sort(desks.begin(), desks.end(), [&](const Desk& a, const Desk& b) {
        if (a.worker.active != b.worker.active) {
            return a.worker.active;
        }
        const int order = collator.compare(a.worker.title, b.worker.title);
        if (order != 0) {
            return order < 0;
        }
        return exact.compare(a.worker.title, b.worker.title) < 0;
    });
    // Cut after sorting, so idle workers are dropped before active ones.
    if (desks.size() > shownDesks) {
        desks.resize(shownDesks);
    }
    return desks;
}

AgentDesks::Tile AgentDesks::assistantTile(const std::optional<QString>& status, bool active, bool connected) {
    Tile tile;
    tile.title = QStringLiteral("Assistant");
    // A given status wins even when disconnected.
    tile.detail = status ? *status : connected ? QStringLiteral("Available") : QStringLiteral("Disconnected");
    tile.active = active;
    return tile;
}

AgentDesks::Tile AgentDesks::workerTile(const Desk& desk) {
    return {desk.worker.title, desk.project.name + QStringLiteral(" · ") + desk.worker.phase, desk.worker.provider,
            desk.worker.active};
}

int AgentDesks::columns(double width) {
    // A width of 292 gives 2 columns and 291 gives 1; narrower widths still give 1.
    return std::max(1, int(std::floor((width + 8) / 150)));
}
