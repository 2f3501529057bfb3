import QtQuick
import HelvaneUI

// The avatar of one Activity row: the small orb for the user's AI, working
// while it answers; the provider's tile for a job or a worker; the
// project's picture for a project.
Item {
    id: root

    // A row of `ActivityRows.rows`.
    property var row: ({})

    implicitWidth: 22
    implicitHeight: 22

    MiniOrb {
        objectName: "activityOrb"
        anchors.centerIn: parent
        visible: root.row.kind === "assistant"
        mood: (root.row.working ?? false) ? MiniOrbMood.Working : MiniOrbMood.Idle
        level: 0
    }
    ProviderTile {
        objectName: "activityTile"
        anchors.centerIn: parent
        visible: root.row.kind === "job" || root.row.kind === "worker"
        provider: root.row.provider ?? "custom"
        size: 22
        running: root.row.running ?? false
    }
    ProjectAvatar {
        objectName: "activityProjectAvatar"
        anchors.centerIn: parent
        visible: root.row.kind === "project"
        projectId: root.row.projectId ?? ""
        name: root.row.name ?? ""
        icon: root.row.icon ?? null
        size: 22
    }
}
