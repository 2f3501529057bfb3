import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A countdown of whole minutes: a ring that empties as the time runs out
// with the time left inside it, and beside it the heading, the minute
// steps, start or pause, and reset while a countdown is under way. The
// length is shared by every timer; each counts down on its own.
Row {
    id: root

    // The inks of the ground it is drawn on: the window's, or the dark
    // palette's on a board's tile, which is dark in either scheme.
    property palettecolors ink: Environment.palette

    readonly property TimerModel model: state
    readonly property bool still: Environment.reduceMotion || Environment.isStaticRender

    spacing: TimerLooks.spacing

    TimerModel {
        id: state
        objectName: "timerModel"
        staticRender: root.Environment.isStaticRender
    }

    Item {
        objectName: "timerRing"
        anchors.verticalCenter: parent.verticalCenter
        width: TimerLooks.ringSize
        height: TimerLooks.ringSize

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                fillColor: "transparent"
                strokeColor: TimerLooks.track
                strokeWidth: TimerLooks.lineWidth
                PathAngleArc {
                    centerX: TimerLooks.ringSize / 2; centerY: TimerLooks.ringSize / 2
                    radiusX: TimerLooks.ringRadius; radiusY: TimerLooks.ringRadius
                    startAngle: 0; sweepAngle: 360
                }
            }
            ShapePath {
                fillColor: "transparent"
                // An arc of no length draws nothing, not a dot of its caps.
                strokeColor: arc.sweepAngle <= 0 ? "transparent"
                           : state.finished ? root.ink.success : TimerLooks.arc
                strokeWidth: TimerLooks.lineWidth
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    id: arc
                    objectName: "timerArc"
                    centerX: TimerLooks.ringSize / 2; centerY: TimerLooks.ringSize / 2
                    radiusX: TimerLooks.ringRadius; radiusY: TimerLooks.ringRadius
                    startAngle: -90
                    sweepAngle: 360 * state.share
                    Behavior on sweepAngle {
                        NumberAnimation {
                            readonly property motion follow: TimerLooks.arcMotion(root.still)
                            duration: follow.duration
                            easing: follow.easing
                        }
                    }
                }
            }
        }
        Text {
            objectName: "timerLabel"
            anchors.centerIn: parent
            text: state.label
            textFormat: Text.PlainText
            font: TimerLooks.labelFont
            color: root.ink.primary
        }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: TimerLooks.controlsSpacing

        WidgetTitle {
            ink: root.ink
            text: state.heading
            symbol: "timer"
        }
        Row {
            leftPadding: TimerLooks.rowPadding
            rightPadding: TimerLooks.rowPadding
            spacing: TimerLooks.buttonSpacing
            MediaButton {
                ink: root.ink
                objectName: "timerMinus"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "minus"
                symbolSize: TimerLooks.buttonSymbolSize
                label: state.minusLabel
                onActivated: state.minus()
            }
            MediaButton {
                ink: root.ink
                objectName: "timerStart"
                anchors.verticalCenter: parent.verticalCenter
                symbol: state.startSymbol
                symbolSize: TimerLooks.buttonSymbolSize
                label: state.startLabel
                onActivated: state.startOrPause()
            }
            MediaButton {
                ink: root.ink
                objectName: "timerPlus"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "plus"
                symbolSize: TimerLooks.buttonSymbolSize
                label: state.plusLabel
                onActivated: state.plus()
            }
            MediaButton {
                ink: root.ink
                objectName: "timerReset"
                anchors.verticalCenter: parent.verticalCenter
                visible: state.resettable
                symbol: "arrow.counterclockwise"
                symbolSize: TimerLooks.buttonSymbolSize
                label: state.resetLabel
                onActivated: state.reset()
            }
        }
    }
}
