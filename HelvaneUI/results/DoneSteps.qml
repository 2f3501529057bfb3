import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The steps of a finished turn: one line with a check mark (the step
// itself, or how many there were), which opens onto the list of steps
// joined by a connector when there are several.
Column {
    id: root

    property var steps: []
    property bool open: false
    // Whose steps these are: another turn's steps start closed.
    property string subject
    // The width a step's text may take up to, beside its connector.
    property real textWidth: 400
    readonly property var look: BubbleLooks.doneSteps(steps, open)

    objectName: "doneSteps"
    onSubjectChanged: open = false
    spacing: 4
    bottomPadding: 2

    Item {
        objectName: "doneStepsSummary"
        width: summary.implicitWidth
        height: summary.implicitHeight
        Accessible.role: Accessible.Button
        Accessible.name: root.look.summary
        Accessible.onPressAction: root.open = !root.open

        Row {
            id: summary
            spacing: 5

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                size: 8.5
                color: root.Environment.palette.success
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                text: root.look.summary
                font: root.look.summaryFont
                color: root.Environment.palette.secondary
            }
            Symbol {
                objectName: "doneStepsChevron"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.look.showsChevron
                name: "chevron.right"
                size: 8
                color: root.Environment.palette.muted
                rotation: root.look.chevronRotation

                Behavior on rotation {
                    enabled: !root.Environment.isStaticRender
                    NumberAnimation {
                        duration: BubbleLooks.stepsToggle
                        easing.type: Easing.OutQuad
                    }
                }
            }
        }
        TapHandler {
            onTapped: root.open = !root.open
        }
    }

    Column {
        objectName: "doneStepsList"
        visible: root.look.showsList
        leftPadding: 2
        spacing: 3

        // qmllint disable unqualified
        Repeater {
            model: root.look.rows

            Row {
                id: stepRow
                required property var modelData
                objectName: "doneStep"
                spacing: 6

                SmoothShape {
                    width: 12
                    height: 16
                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: BubbleLooks.connectorStroke
                        strokeWidth: 1
                        PathSvg { path: stepRow.modelData.connector }
                    }
                }
                PlainText {
                    width: Math.min(implicitWidth, root.textWidth)
                    maximumLineCount: 2
                    text: stepRow.modelData.text
                    font: root.look.summaryFont
                    color: root.Environment.palette.secondary
                }
            }
        }
        // qmllint enable unqualified
    }
}
