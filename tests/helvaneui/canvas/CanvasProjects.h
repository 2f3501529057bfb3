#pragma once

#include "HelvaneUI/canvas/CanvasShellData.h"

// The shell's projects the canvas tests draw agents blocks of.
namespace canvasprojects {

// Two projects for the agents block: one with an active and an idle
// worker, one without workers.
inline CanvasShellData twoProjects() {
    ShellWorker active;
    active.provider = ProviderKind::codex;
    active.title = QStringLiteral("Refactor the parser");
    active.owner = QStringLiteral("Ada");
    active.phase = QStringLiteral("Editing");
    active.active = true;
    ShellWorker idle = active;
    idle.provider = ProviderKind::claude;
    idle.title = QStringLiteral("Review");
    idle.phase = QStringLiteral("Ready");
    idle.active = false;
    ShellData data;
    ShellProject atlas;
    atlas.id = QStringLiteral("atlas");
    atlas.name = QStringLiteral("Atlas");
    atlas.workers = {active, idle};
    ShellProject birch;
    birch.id = QStringLiteral("birch");
    birch.name = QStringLiteral("Birch");
    data.projects = {atlas, birch};
    return CanvasShellData(data);
}

}  // namespace canvasprojects
