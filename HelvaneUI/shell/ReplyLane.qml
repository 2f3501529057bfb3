import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One lane of a plan: the provider's tile with the owner's avatar on its
// corner, the task's title over its owner and provider, and a thin line
// hanging toward the next lane unless it is the last.
Item {
    id: root

    // {title, owner, line, provider, last} of the lane.
    property var lane: ({})

    objectName: "replyLane"
    implicitWidth: 240
    implicitHeight: row.implicitHeight + 10
    Accessible.role: Accessible.ListItem
    Accessible.name: lane.accessibleLabel ?? ""

    RowLayout {
        id: row
        y: 5
        width: parent.width
        spacing: 11

        Item {
            implicitWidth: 34
            implicitHeight: 34
            ProviderTile {
                anchors.centerIn: parent
                provider: root.lane.provider ?? "claude"
                size: 30
                running: false
            }
            MemberAvatar {
                x: parent.width - width + 5 - 2
                y: parent.height - height + 4 - 2
                name: root.lane.owner ?? ""
                size: 15
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                objectName: "laneTitle"
                Layout.fillWidth: true
                text: root.lane.title ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: NotchLooks.fonts.laneTitle
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "laneLine"
                Layout.fillWidth: true
                text: root.lane.line ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: NotchLooks.fonts.laneLine
                color: root.Environment.palette.secondary
            }
        }
        Item { Layout.minimumWidth: 4 }
    }
    Rectangle {
        objectName: "laneConnector"
        visible: !(root.lane.last ?? true)
        x: 15
        y: root.height - height + 4
        width: 1
        height: 8
        color: NotchLooks.laneConnector
    }
}
