import QtQuick
import HelvaneUI
import Cuewell

// The live strip of a call: the line to say (or the large explanation, or
// the waiting sentence), the status row with the microphone, the language
// and the status slot, the chips, and the stop and close buttons.
Item {
    id: root

    property PrompterViewModel model: PrompterViewModel {}
    // The chips show their symbols only while the panel has an open side.
    property bool chipsBare: false
    readonly property var strip: model.strip
    readonly property bool moves: !Environment.reduceMotion && !Environment.isStaticRender

    Row {
        anchors.fill: parent
        spacing: PanelLook.stripSpacing

        Item {
            id: left
            width: parent.width - right.width - parent.spacing
            height: parent.height

            Column {
                id: mainLine
                width: parent.width
                spacing: PanelLook.leftSpacing

                ExplanationRows {
                    objectName: "explanationLarge"
                    visible: root.strip.main === PanelKinds.LargeExplanation
                    x: PanelLook.explanationIndent
                    width: parent.width - PanelLook.explanationIndent
                    // Down to the status row, never over it.
                    room: left.height - lower.height - mainLine.spacing
                    look: root.strip.explanation || ({})
                }

                PlainText {
                    visible: root.strip.main === PanelKinds.StageLine && root.strip.notice.length > 0
                    width: parent.width
                    text: root.strip.notice
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    color: PanelLook.accent
                    font.family: Fonts.family
                    font.pixelSize: Math.round(PanelLook.noticeSize)
                    font.weight: Font.DemiBold
                }

                ListView {
                    id: stage
                    objectName: "stageLine"
                    visible: root.strip.main === PanelKinds.StageLine
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    opacity: root.strip.lineOpacity
                    model: KeyedRows {
                        key: "id"
                        values: root.strip.stage
                    }
                    // The line that enters, the one now on stage, grows from
                    // this scale.
                    readonly property real entryScale: root.strip.stage.length > 0
                                                       ? root.strip.stage[0].look.entryScale : 1

                    // A new line fades in (a line to read also grows in from
                    // its top leading corner) as the old one fades out in
                    // its place.
                    add: Transition {
                        enabled: root.moves
                        NumberAnimation {
                            property: "opacity"
                            from: 0
                            to: 1
                            duration: PanelLook.lineMotion.duration
                            easing: PanelLook.lineMotion.easing
                        }
                        NumberAnimation {
                            property: "scale"
                            from: stage.entryScale
                            to: 1
                            duration: PanelLook.lineMotion.duration
                            easing: PanelLook.lineMotion.easing
                        }
                    }
                    remove: Transition {
                        enabled: root.moves
                        NumberAnimation {
                            property: "opacity"
                            to: 0
                            duration: PanelLook.lineMotion.duration
                            easing: PanelLook.lineMotion.easing
                        }
                    }

                    // Qt 6.4's linter does not see the ids of the enclosing file inside an
                    // inline delegate; they resolve at run time.
                    // qmllint disable unqualified
                    delegate: LineView {
                        id: line
                        required property var value
                        width: stage.width
                        transformOrigin: Item.TopLeft
                        minScale: root.strip.lineMinScale
                        look: line.value.look
                    }
                }

                PlainText {
                    visible: root.strip.main === PanelKinds.Waiting
                    width: parent.width
                    text: root.strip.waiting
                    maximumLineCount: 2
                    color: Environment.palette.secondary
                    font.family: Fonts.family
                    font.pixelSize: Math.round(PanelLook.waitingSize)
                    font.weight: Font.Medium
                }
            }

            Column {
                id: lower
                objectName: "statusAndChips"
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: PanelLook.leftSpacing

                Row {
                    width: parent.width
                    // Taller for a status of two lines.
                    height: Math.max(PanelLook.focusBarHeight, statusSlot.implicitHeight)
                    spacing: PanelLook.statusSpacing

                    LevelMeter {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.strip.listen
                        level: root.strip.meter.level
                        on: root.strip.meter.on
                        voice: root.strip.meter.voice
                    }
                    PlainText {
                        id: tag
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.strip.listen
                        text: root.strip.language
                        wrapMode: Text.NoWrap
                        color: Environment.palette.muted
                        font.family: Fonts.family
                        font.pixelSize: Math.round(PanelLook.tagSize)
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !root.strip.listen
                        width: PanelLook.dotSize
                        height: PanelLook.dotSize
                        radius: width / 2
                        color: Environment.palette.muted
                    }
                    StatusSlot {
                        id: statusSlot
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x
                        model: root.model
                    }
                }

                ControlsRow {
                    visible: root.strip.meeting
                    width: parent.width
                    model: root.model
                    bare: root.chipsBare
                }
                ScriptControls {
                    visible: !root.strip.meeting
                    width: parent.width
                    model: root.model
                    bare: root.chipsBare
                }
            }
        }

        // The stop and close buttons stand at the top of the strip.
        Column {
            id: right
            spacing: PanelLook.rightSpacing
            StyledButton {
                buttonStyle: ButtonKinds.Quiet
                contentItem: Symbol {
                    name: "stop.fill"
                    size: PanelLook.stopSymbolSize
                    color: Environment.palette.secondary
                }
                Accessible.name: PanelLook.stopLabel
                onClicked: root.model.press(PanelKinds.Stop)
            }
            StyledButton {
                buttonStyle: ButtonKinds.Quiet
                contentItem: Symbol {
                    name: "xmark"
                    size: PanelLook.stopSymbolSize
                    color: Environment.palette.secondary
                }
                Accessible.name: PanelLook.closeLabel
                onClicked: root.model.press(PanelKinds.Close)
            }
        }
    }
}
