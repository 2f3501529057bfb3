pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// The slash commands offered while a command is typed, one row each with
// "/" and its name and what it does, on a fixed dark face; a row picked
// with the pointer is `picked` with the command's name. The host frames
// its height; rows that do not fit scroll.
Item {
    id: root

    // {name, title, about} in display order, the title with its "/".
    property var commands: []
    signal picked(string name)

    objectName: "slashMenu"

    Rectangle {
        anchors.fill: parent
        radius: AttachmentLooks.menuRadius
        color: AttachmentLooks.menuFace
        border.width: 1
        border.color: AttachmentLooks.menuStroke
    }

    AdaptiveScroll {
        anchors.fill: parent
        anchors.topMargin: AttachmentLooks.menuPaddingV
        anchors.bottomMargin: AttachmentLooks.menuPaddingV

        Repeater {
            model: root.commands

            FocusableButton {
                id: row

                required property var modelData
                readonly property string command: modelData.name

                objectName: "slashRow"
                width: root.width
                hoverEnabled: !root.Environment.isStaticRender
                leftPadding: AttachmentLooks.commandPaddingH
                rightPadding: AttachmentLooks.commandPaddingH
                topPadding: AttachmentLooks.commandPaddingV
                bottomPadding: AttachmentLooks.commandPaddingV
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Accessible.name: modelData.title
                onClicked: root.picked(command)

                contentItem: SlashMenuRowLabel {
                    title: row.modelData.title
                    about: row.modelData.about
                }
            }
        }
    }
}
