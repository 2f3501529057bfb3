import QtQuick
import HelvaneUI

// The live progress of a turn the user's AI works on: the latest steps,
// each ticked off as the next one comes, the step in progress with a
// spinner and its seconds counter, and a spinner line with `fallback`
// while there is no step or none in progress. It only draws what it is
// given.
Item {
    id: root

    property alias steps: turn.steps
    // The step in progress; null or undefined for none.
    property alias current: turn.current
    property alias fallback: turn.fallback
    readonly property alias model: turn

    implicitWidth: column.implicitWidth + HomeAnswerLooks.stepsInset
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: turn.accessibleLabel

    TurnStepsModel {
        id: turn
        isStatic: root.Environment.isStaticRender
    }

    Column {
        id: column
        x: HomeAnswerLooks.stepsInset
        spacing: HomeAnswerLooks.stepsSpacing

        Repeater {
            model: turn
            // The linter does not see this file's ids inside the delegate;
            // they resolve at run time.
            // qmllint disable unqualified
            delegate: Row {
                id: row
                required property int key
                required property string title
                required property bool live
                required property bool last

                objectName: "step" + key
                spacing: HomeAnswerLooks.stepSpacing
                opacity: root.Environment.isStaticRender ? 1 : shown
                transform: Translate { y: root.Environment.isStaticRender ? 0 : (row.shown - 1) * HomeAnswerLooks.stepEntryOffset }
                property real shown: 0

                Item {
                    width: HomeAnswerLooks.markSlot
                    height: HomeAnswerLooks.markSlot
                    anchors.verticalCenter: parent.verticalCenter
                    Spinner {
                        objectName: "stepSpinner"
                        visible: row.live
                        anchors.centerIn: parent
                        width: HomeAnswerLooks.markSlot
                        height: HomeAnswerLooks.markSlot
                        scale: HomeAnswerLooks.spinnerScale
                    }
                    Symbol {
                        objectName: "stepCheck"
                        visible: !row.live
                        anchors.centerIn: parent
                        name: "checkmark"
                        size: HomeAnswerLooks.checkSize
                        color: root.Environment.palette.success
                    }
                }
                Text {
                    objectName: "stepTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.title
                    font: HomeAnswerLooks.stepFont
                    color: row.last ? root.Environment.palette.primary : root.Environment.palette.secondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, Math.max(0, root.width - HomeAnswerLooks.stepsInset
                                                            - HomeAnswerLooks.markSlot - 2 * HomeAnswerLooks.stepSpacing
                                                            - (counter.visible ? counter.implicitWidth : 0)))
                }
                Text {
                    id: counter
                    objectName: "stepCounter"
                    visible: row.live && text.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.live ? turn.counter : ""
                    font: HomeAnswerLooks.counterFont
                    color: root.Environment.palette.muted
                }

                NumberAnimation {
                    id: entry
                    target: row
                    property: "shown"
                    to: 1
                    duration: HomeAnswerLooks.stepsMotion.duration
                    easing: HomeAnswerLooks.stepsMotion.easing
                }
                Component.onCompleted: entry.start()
            }
            // qmllint enable unqualified
        }

        Row {
            objectName: "stepsFallback"
            visible: turn.showsFallback
            spacing: HomeAnswerLooks.stepSpacing
            Spinner {
                anchors.verticalCenter: parent.verticalCenter
                width: HomeAnswerLooks.markSlot
                height: HomeAnswerLooks.markSlot
                scale: HomeAnswerLooks.spinnerScale
            }
            Text {
                objectName: "stepsFallbackText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: turn.fallback
                font: HomeAnswerLooks.stepFont
                color: root.Environment.palette.secondary
            }
        }
    }
}
