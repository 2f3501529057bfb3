import QtQuick
import HelvaneUI

// A plan on the result card: its title, a row per step on a timeline (a
// state dot joined by a line to the next step's; the step, when it runs,
// the provider's mark and who carries it out) and the cost note beside
// "Approve plan". The button calls the host's `approve` with the plan's id
// and revision; it is drawn disabled when the host gives none.
ResultSurface {
    id: root

    // A plan payload.
    property resultpayload payload
    // The host's callbacks; only `approve` is read.
    property resultactions actions
    readonly property var look: ResultViewLooks.plan(payload, Environment.palette)

    Column {
        id: content
        width: parent.width

        PlainText {
            objectName: "planTitle"
            width: content.width
            bottomPadding: root.look.titleBottom
            elide: Text.ElideNone
            text: root.look.title
            font: root.look.titleFont
            color: root.look.primaryColor
        }
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.look.rows

            Item {
                id: step
                required property var modelData
                objectName: "planStep:" + modelData.id
                width: content.width
                height: details.height
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.accessibleName

                Rectangle {
                    id: dot
                    objectName: "planDot"
                    y: root.look.dotTop
                    width: root.look.dotSide
                    height: width
                    radius: width / 2
                    antialiasing: true
                    color: modelData.fillColor
                    border.width: root.look.dotOutline
                    border.color: modelData.outlineColor
                    Accessible.ignored: true
                }
                Rectangle {
                    objectName: "planConnector"
                    visible: modelData.joinsNext
                    x: (root.look.railWidth - width) / 2
                    y: dot.y + dot.height
                    width: root.look.connectorWidth
                    height: step.height - y
                    color: root.look.connectorColor
                    Accessible.ignored: true
                }
                Column {
                    id: details
                    x: root.look.railWidth + root.look.rowSpacing
                    width: step.width - x
                    spacing: root.look.detailSpacing
                    bottomPadding: root.look.detailBottom

                    Item {
                        width: details.width
                        height: Math.max(stepTitle.height, when.height)

                        PlainText {
                            id: stepTitle
                            width: parent.width - when.width - root.look.firstLineSpacing
                            elide: Text.ElideNone
                            text: modelData.title
                            font: root.look.stepFont
                            color: root.look.primaryColor
                            Accessible.ignored: true
                        }
                        PlainText {
                            id: when
                            anchors.right: parent.right
                            anchors.verticalCenter: stepTitle.verticalCenter
                            width: Math.min(implicitWidth, parent.width / 2)
                            elide: Text.ElideNone
                            horizontalAlignment: Text.AlignRight
                            text: modelData.when
                            font: root.look.whenFont
                            color: root.look.secondaryColor
                            Accessible.ignored: true
                        }
                    }
                    Row {
                        spacing: root.look.secondLineSpacing

                        PlainText {
                            objectName: "planMark"
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.NoWrap
                            text: modelData.mark
                            font: root.look.markFont
                            color: modelData.markColor
                            Accessible.ignored: true
                        }
                        PlainText {
                            objectName: "planOwner"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, details.width - x)
                            elide: Text.ElideNone
                            text: modelData.ownerLine
                            font: root.look.metaFont
                            color: root.look.secondaryColor
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
        Item {
            width: content.width
            height: Math.max(cost.height, approve.height)

            PlainText {
                id: cost
                objectName: "planCost"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - approve.width - root.look.firstLineSpacing
                elide: Text.ElideNone
                text: root.look.costNote
                font: root.look.metaFont
                color: root.look.secondaryColor
            }
            StyledButton {
                id: approve
                objectName: "planApprove"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: root.actions.canApprove
                buttonStyle: ButtonKinds.Chip
                text: root.look.approveTitle
                onClicked: root.actions.approve(root.payload)
            }
        }
    }
}
