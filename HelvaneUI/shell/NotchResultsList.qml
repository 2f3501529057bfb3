import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The short list of ready results: "Ready" with the total and the data's
// provenance, the first three results with their thumbnails, lines,
// unread dots and "View", and a button to the rest while more are ready.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}
    readonly property var look: model.look

    objectName: "notchResults"
    implicitWidth: look.width
    implicitHeight: column.implicitHeight + 12

    ColumnLayout {
        id: column
        x: 16
        width: parent.width - 32
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 30
            Text {
                text: NotchLooks.texts.ready
                textFormat: Text.PlainText
                font: NotchLooks.fonts.sectionTitle
                color: root.Environment.palette.primary
            }
            RollingText {
                objectName: "resultsTotal"
                text: root.look.resultsTotal
                rolls: true
                font: NotchLooks.fonts.total
                color: root.Environment.palette.secondary
            }
            Item { Layout.fillWidth: true }
            ProvenanceBadge {
                provenance: root.look.provenance
                compact: true
            }
        }
        Repeater {
            model: root.look.resultRows
            // qmllint disable unqualified
            Item {
                id: resultRow
                required property var modelData
                objectName: "resultRow"
                Layout.fillWidth: true
                implicitHeight: rowLayout.implicitHeight + 8
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.accessibleLabel

                RowLayout {
                    id: rowLayout
                    y: 4
                    width: parent.width
                    spacing: 10
                    ResultThumb {
                        content: resultRow.modelData.content
                        kind: resultRow.modelData.kind
                        hue: NotchLooks.neutralHue
                        size: 28
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        Text {
                            objectName: "resultLine"
                            Layout.fillWidth: true
                            text: resultRow.modelData.line
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: NotchLooks.fonts.rowLine
                            color: root.Environment.palette.primary
                        }
                        Text {
                            objectName: "resultSubtitle"
                            Layout.fillWidth: true
                            text: resultRow.modelData.subtitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: NotchLooks.fonts.rowSubtitle
                            color: root.Environment.palette.secondary
                        }
                    }
                    Item { Layout.minimumWidth: 4 }
                    Rectangle {
                        objectName: "unreadDot"
                        visible: resultRow.modelData.unread
                        implicitWidth: 6
                        implicitHeight: 6
                        radius: 3
                        color: NotchLooks.unreadDot
                        Accessible.ignored: true
                    }
                    StyledButton {
                        objectName: "viewResult"
                        buttonStyle: ButtonKinds.Chip
                        text: NotchLooks.texts.view
                        onClicked: root.model.openRow(resultRow.modelData.id)
                    }
                }
            }
            // qmllint enable unqualified
        }
        FocusableButton {
            id: more
            objectName: "moreInReady"
            visible: root.look.showsMore
            Layout.topMargin: 2
            implicitWidth: contentItem.implicitWidth
            implicitHeight: contentItem.implicitHeight
            Accessible.role: Accessible.Button
            Accessible.name: root.look.moreText
            onClicked: root.model.openReady()
            background: Item {}
            contentItem: Text {
                text: root.look.moreText
                textFormat: Text.PlainText
                font: NotchLooks.fonts.more
                color: root.Environment.palette.secondary
                opacity: more.pressed ? 0.6 : 1
            }
        }
    }
}
