import QtQuick
import HelvaneUI

// The picture of a row of the history list: a group's project picture, or
// the small orb for a group without a folder; an item's provider tile, or
// the conversation symbol on a faint circle.
Item {
    id: root

    property var row: ({})

    implicitWidth: HistoryLooks.treeAvatar
    implicitHeight: HistoryLooks.treeAvatar

    Loader {
        anchors.centerIn: parent
        sourceComponent: root.row.heading === true ? (root.row.hasFolder ? project : orb)
                                                   : (root.row.hasProvider === true ? tile : glyph)
    }

    // The linter does not see this file's ids inside its inline components;
    // they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: project
        ProjectAvatar {
            projectId: root.row.folder
            name: root.row.name
            size: HistoryLooks.treeAvatar
        }
    }
    Component {
        id: orb
        MiniOrb {
            mood: MiniOrbMood.Idle
            level: 0
        }
    }
    Component {
        id: tile
        ProviderTile {
            provider: root.row.provider
            size: HistoryLooks.treeAvatar
            running: false
        }
    }
    Component {
        id: glyph
        Rectangle {
            width: HistoryLooks.treeAvatar
            height: HistoryLooks.treeAvatar
            radius: width / 2
            color: HistoryLooks.glyphFill
            Symbol {
                anchors.centerIn: parent
                name: "bubble.left.and.bubble.right"
                size: HistoryLooks.glyphSymbolSize
                color: root.Environment.palette.secondary
            }
        }
    }
    // qmllint enable unqualified
}
