import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A row of reply chips that come in one after another shortly after the
// row appears; a tap hands the chip's text to the owner. Hidden chips keep
// their place, so the row has its width from the start; a still picture
// shows them all.
Item {
    id: root

    property var chips: []
    // How many chips are in when the row is made.
    property int shown: 0
    // The widest a chip's text may be before it ends in "…".
    property real maxTextWidth: 240
    readonly property int shownChips: sequence.shown

    signal tapped(string text)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    EntranceSequence {
        id: sequence
        count: root.chips.length
        firstDelay: RichBlockLooks.chipFirstDelay
        nextDelay: RichBlockLooks.chipNextDelay
    }

    Row {
        id: row
        spacing: RichBlockLooks.chipSpacing

        Repeater {
            model: root.chips.length

            // qmllint disable unqualified
            PressScale {
                id: chip
                required property int index
                readonly property bool entered: index < sequence.shown
                property real enteredOpacity: entered ? 1 : 0
                property real enteredDrop: entered ? 0 : RichBlockLooks.chipHiddenOffset

                objectName: "replyChip" + index
                leftPadding: RichBlockLooks.chipPaddingH
                rightPadding: RichBlockLooks.chipPaddingH
                topPadding: RichBlockLooks.chipPaddingV
                bottomPadding: RichBlockLooks.chipPaddingV
                opacity: Environment.isStaticRender ? 1 : enteredOpacity
                transform: Translate { y: chip.Environment.isStaticRender ? 0 : chip.enteredDrop }
                Behavior on enteredOpacity {
                    NumberAnimation {
                        duration: RichBlockLooks.chipSpring.duration
                        easing: RichBlockLooks.chipSpring.easing
                    }
                }
                Behavior on enteredDrop {
                    NumberAnimation {
                        duration: RichBlockLooks.chipSpring.duration
                        easing: RichBlockLooks.chipSpring.easing
                    }
                }

                contentItem: Row {
                    spacing: RichBlockLooks.chipLabelSpacing
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.turn.down.right"
                        size: RichBlockLooks.chipArrowSize
                        color: chip.Environment.palette.muted
                    }
                    Text {
                        objectName: "chipText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, root.maxTextWidth)
                        textFormat: Text.PlainText
                        text: root.chips[chip.index]
                        font: RichBlockLooks.chipFont
                        color: chip.Environment.palette.primary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                background: Item {
                    SmoothShape {
                        anchors.fill: parent
                        ShapePath {
                            fillColor: RichBlockLooks.chipFill
                            strokeColor: "transparent"
                            PathSvg { path: ShapePaths.roundedRect(chip.width, chip.height, chip.height / 2) }
                        }
                        ShapePath {
                            fillColor: RichBlockLooks.chipBorder
                            fillRule: ShapePath.OddEvenFill
                            strokeColor: "transparent"
                            PathSvg {
                                path: ShapePaths.innerBorder(chip.width, chip.height, chip.height / 2,
                                                             RichBlockLooks.chipBorderWidth)
                            }
                        }
                    }
                }

                onClicked: root.tapped(root.chips[index])
            }
            // qmllint enable unqualified
        }
    }

    onVisibleChanged: visible ? sequence.start() : sequence.stop()
    Component.onCompleted: {
        sequence.shown = shown;
        sequence.start();
    }
    Component.onDestruction: sequence.stop()
}
