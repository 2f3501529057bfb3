/*
 * Turns the stored projects and assistant status into the flat list of tile maps that QML reads.
 * Both data setters store their input and run rebuild(), which recomputes desks and tiles
 * together, so a tile's position leads back to its desk. tilesChanged goes out only when the new
 * list differs from the last.
 */
#include "HelvaneUI/activity/AgentDesksModel.h"

#include <QLocale>

namespace {

QVariantMap tileMap(const QString& key, const AgentDesks::Tile& tile, bool assistant) {
    return {{QStringLiteral("key"), key},
            {QStringLiteral("title"), tile.title},
            {QStringLiteral("detail"), tile.detail},
            {QStringLiteral("provider"), tile.provider ? tile.provider->rawValue() : QString()},
            {QStringLiteral("active"), tile.active},
            {QStringLiteral("assistant"), assistant},
            {QStringLiteral("accessibleLabel"), tile.title + QStringLiteral(", ") + tile.detail}};
}

}  // namespace

AgentDesksModel::AgentDesksModel(QObject* parent) : QObject(parent) {
    rebuild();
}

void AgentDesksModel::setProjects(QList<ShellProject> projects) {
    projects_ = std::move(projects);
    rebuild();
}

void AgentDesksModel::setAssistant(std::optional<QString> status, bool active, bool connected) {
    status_ = std::move(status);
    active_ = active;
    connected_ = connected;
    rebuild();
}

void AgentDesksModel::setOpenProject(std::function<void(const QString&)> openProject) {
    openProject_ = std::move(openProject);
}

void AgentDesksModel::open(int tile) {
    // The assistant's tile 0 gives -1, which the range check below turns away; tile 3 opens the
    // project of desks_[2].
    const int desk = tile - 1;
    if (openProject_ && desk >= 0 && desk < desks_.size()) {
        openProject_(desks_[desk].project.id);
    }
}

void AgentDesksModel::rebuild() {
    desks_ = AgentDesks::tasks(projects_, QLocale().name());
    QVariantList tiles;
    tiles.append(tileMap(QStringLiteral("assistant"), AgentDesks::assistantTile(status_, active_, connected_), true));
    for (const AgentDesks::Desk& desk : desks_) {
        tiles.append(tileMap(desk.id(), AgentDesks::workerTile(desk), false));
    }
    // desks_ has already been replaced here, so a change that no tile shows reaches desks()
    // without a signal.
    if (tiles != tiles_) {
        tiles_ = tiles;
        emit tilesChanged();
    }
}
