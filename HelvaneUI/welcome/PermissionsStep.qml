import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The permissions step: each permission the host reports, "Allowed" once
// given or an "Allow" pill that opens its setting, on one dark rounded
// list. While the list shows, its model has the host re-read the statuses.
Item {
    id: root

    property MacWelcomeFrame frame

    implicitHeight: column.implicitHeight

    PermissionsStepModel {
        id: step
        objectName: "permissionsStep"
        frame: root.frame
    }

    Rectangle {
        anchors.fill: parent
        radius: MacWelcomeLooks.cardRadius
        color: MacWelcomeLooks.cardColour
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 0

        // Qt 6.4's linter does not see the file's ids inside a delegate;
        // they resolve at run time.
        // qmllint disable unqualified
        // By count, so a row's controls stay in place while its status
        // changes and the change can play.
        Repeater {
            model: step.rowCount
            Item {
                id: row
                required property int index
                readonly property permissionrow modelData: step.rows[index]
                objectName: "permissionRow"
                Layout.fillWidth: true
                implicitHeight: line.implicitHeight + 2 * MacWelcomeLooks.rowPaddingEnd

                RowLayout {
                    id: line
                    x: MacWelcomeLooks.rowPaddingSide
                    y: MacWelcomeLooks.rowPaddingEnd
                    width: row.width - 2 * MacWelcomeLooks.rowPaddingSide
                    spacing: MacWelcomeLooks.rowSpacing

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: MacWelcomeLooks.rowLineSpacing
                        Text {
                            objectName: "permissionTitle"
                            Layout.fillWidth: true
                            text: row.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Fonts.family
                            font.pixelSize: MacWelcomeLooks.rowTitleFont
                            font.weight: Font.Medium
                            color: root.Environment.palette.primary
                        }
                        Text {
                            objectName: "permissionDetail"
                            Layout.fillWidth: true
                            text: row.modelData.detail
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: Fonts.family
                            font.pixelSize: MacWelcomeLooks.smallFont
                            color: root.Environment.palette.secondary
                        }
                    }
                    Item {
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: row.modelData.granted ? allowed.implicitWidth : allow.implicitWidth
                        implicitHeight: Math.max(allowed.implicitHeight, allow.implicitHeight)

                        RowLayout {
                            id: allowed
                            objectName: "permissionAllowed"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: MacWelcomeLooks.allowedSpacing
                            opacity: row.modelData.granted ? 1 : 0
                            scale: row.modelData.granted ? 1 : step.enterScale
                            visible: opacity > 0
                            Behavior on opacity {
                                enabled: step.statusMotion.animated
                                NumberAnimation { duration: step.statusMotion.duration; easing: step.statusMotion.easing }
                            }
                            Behavior on scale {
                                enabled: step.statusMotion.animated
                                NumberAnimation { duration: step.statusMotion.duration; easing: step.statusMotion.easing }
                            }
                            Symbol {
                                name: "checkmark.circle.fill"
                                size: MacWelcomeLooks.allowedFont
                                color: root.Environment.palette.success
                            }
                            Text {
                                text: step.allowedText
                                textFormat: Text.PlainText
                                font.family: Fonts.family
                                font.pixelSize: MacWelcomeLooks.allowedFont
                                font.weight: Font.Medium
                                color: root.Environment.palette.success
                            }
                        }
                        StyledButton {
                            id: allow
                            objectName: "permissionAllow"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            focusPolicy: Qt.TabFocus
                            buttonStyle: ButtonKinds.MacPill
                            pill: ButtonKinds.SecondaryPill
                            small: true
                            enabled: !row.modelData.granted
                            visible: !row.modelData.granted
                            text: step.allowText
                            Accessible.name: row.modelData.allowName
                            onClicked: step.allow(row.modelData.id)
                        }
                    }
                }
                Rectangle {
                    objectName: "permissionDivider"
                    visible: row.modelData.divider
                    x: MacWelcomeLooks.permissionSeparatorInset
                    y: row.height - height
                    width: row.width - x
                    height: MacWelcomeLooks.hairlineHeight
                    color: MacWelcomeLooks.hairline
                }
            }
        }
    }
}
