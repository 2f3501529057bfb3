#pragma once

#include "HelvaneUI/shell/NowItem.h"
#include "HelvaneUI/shell/ProjectIconRef.h"
#include "HelvaneUI/shell/ShellWorker.h"

#include <QList>
#include <QString>

#include <optional>

// A project in the shell with its worker rows in display order.
struct ShellProject {
    QString id;
    // Live activity is matched to the project by this name.
    QString name;
    QString glyph;
    QList<ShellWorker> workers;
    std::optional<ProjectIconRef> icon;

    // How many workers are active.
    qsizetype activeCount() const;

    // A copy with a row for each live item of this project (by its name,
    // letter case included) added in front, later items before earlier ones.
    // Goals ("goal-" ids), done items and items whose title a row already
    // has are left out.
    ShellProject withLive(const QList<NowItem>& items) const;

    bool operator==(const ShellProject&) const = default;
};

size_t qHash(const ShellProject& project, size_t seed = 0);
