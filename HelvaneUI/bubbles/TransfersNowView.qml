import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import HelvaneUI

// The card of the file transfers under way and just finished: "TRANSFERS"
// with how many are moving, then a row per transfer with its direction,
// name and source, a bar while it runs, its status, and Open and "Show in
// folder" once it is done.
Item {
    id: root

    // A `TransfersNow` the host makes with its transfers and actions.
    property TransfersNow model: null
    readonly property bool still: Environment.reduceMotion || Environment.isStaticRender

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 20

    Binding {
        target: root.model
        property: "still"
        value: root.Environment.isStaticRender
        when: root.model !== null
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: TransfersLooks.cardFill
    }

    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            Text {
                objectName: "transfersHeading"
                text: TransfersLooks.heading
                textFormat: Text.PlainText
                font: TransfersLooks.headingFont
                color: root.Environment.palette.muted
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "transfersMoving"
                visible: text.length > 0
                text: root.model ? root.model.moving : ""
                textFormat: Text.PlainText
                font: TransfersLooks.movingFont
                color: root.Environment.palette.muted
            }
        }

        Repeater {
            model: root.model ? root.model.rows : []

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            RowLayout {
                id: transferRow
                required property var modelData
                readonly property bool active: modelData.state === "active"
                readonly property bool done: modelData.state === "done"
                readonly property bool failed: modelData.state === "failed"
                objectName: "transferRow"
                Layout.fillWidth: true
                Layout.topMargin: 5
                Layout.bottomMargin: 5
                spacing: 9
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.accessibleLabel

                Item {
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    Symbol {
                        objectName: "transferIcon"
                        anchors.centerIn: parent
                        name: transferRow.modelData.icon
                        size: TransfersLooks.iconFont.pixelSize
                        color: transferRow.failed ? TransfersLooks.failed
                             : transferRow.done ? root.Environment.palette.success
                             : root.Environment.palette.secondary
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            objectName: "transferName"
                            Layout.fillWidth: true
                            text: transferRow.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font: TransfersLooks.nameFont
                            color: root.Environment.palette.primary
                        }
                        Item { Layout.minimumWidth: 4 }
                        Text {
                            objectName: "transferSource"
                            text: transferRow.modelData.heading
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            font: TransfersLooks.sourceFont
                            color: root.Environment.palette.muted
                        }
                    }

                    Item {
                        id: bar
                        objectName: "transferBar"
                        visible: transferRow.active
                        Layout.fillWidth: true
                        Layout.preferredHeight: 3
                        readonly property motion motion: TransfersLooks.barMotion(root.still)

                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: TransfersLooks.barTrack
                        }
                        Rectangle {
                            objectName: "transferFill"
                            visible: transferRow.modelData.hasFraction
                            height: parent.height
                            radius: height / 2
                            width: TransfersLooks.fillWidth(transferRow.modelData.fraction, bar.width)
                            color: root.Environment.palette.success
                            Behavior on width {
                                enabled: bar.motion.animated
                                NumberAnimation { duration: bar.motion.duration; easing: bar.motion.easing }
                            }
                        }
                        Rectangle {
                            objectName: "transferQuietFill"
                            visible: !transferRow.modelData.hasFraction
                            height: parent.height
                            radius: height / 2
                            width: bar.width * 0.25
                            x: bar.width * (root.model ? root.model.shift : 0)
                            color: root.Environment.palette.success
                            opacity: TransfersLooks.quietBarOpacity
                        }
                    }

                    Text {
                        objectName: "transferLine"
                        Layout.fillWidth: true
                        text: transferRow.modelData.line
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: TransfersLooks.lineFont
                        color: transferRow.failed ? TransfersLooks.failed : root.Environment.palette.muted
                    }
                }

                RowLayout {
                    visible: transferRow.done
                    spacing: 6
                    FocusableButton {
                        id: openChip
                        ringRadius: height / 2
                        objectName: "transferOpen"
                        text: TransfersLooks.open
                        leftPadding: 9
                        rightPadding: 9
                        topPadding: 3
                        bottomPadding: 3
                        implicitWidth: implicitContentWidth + leftPadding + rightPadding
                        implicitHeight: implicitContentHeight + topPadding + bottomPadding
                        Accessible.name: text
                        onClicked: root.model.open(transferRow.modelData.id)
                        contentItem: Text {
                            text: openChip.text
                            textFormat: Text.PlainText
                            font: TransfersLooks.chipFont
                            color: TransfersLooks.chipText
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: TransfersLooks.chipFill
                        }
                    }
                    FocusableButton {
                        id: folderButton
                        objectName: "transferReveal"
                        implicitWidth: 18
                        implicitHeight: 18
                        hoverEnabled: !root.Environment.isStaticRender
                        ToolTip.visible: HoverMoves.pointed
                        ToolTip.text: TransfersLooks.showInFolder
                        ToolTip.delay: 500
                        Accessible.name: TransfersLooks.showInFolderLabel(transferRow.modelData.name)
                        onClicked: root.model.reveal(transferRow.modelData.id)
                        contentItem: Symbol {
                            name: "folder"
                            size: TransfersLooks.folderFont.pixelSize
                            color: root.Environment.palette.secondary
                        }
                        background: Item {}
                    }
                }
            }
        }
    }
}
