import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The large read-along rows right under the camera, and the bottom bar with
// the microphone, the language, Next, the Explain and Focus chips and the
// stop and close buttons. A click on the rows moves the reading on.
Item {
    id: root

    property PrompterViewModel model: PrompterViewModel {}
    readonly property var focusLook: model.focus
    readonly property bool moves: !Environment.reduceMotion && !Environment.isStaticRender

    Item {
        id: reading
        anchors.top: parent.top
        anchors.bottom: bar.top
        anchors.bottomMargin: PanelLook.focusSpacing
        width: parent.width
        clip: true

        TapHandler {
            enabled: !root.Environment.isStaticRender
            onTapped: root.model.advanceFocus()
        }

        Column {
            width: parent.width
            spacing: PanelLook.focusRowSpacing

            PlainText {
                visible: text.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.focusLook.backNote
                maximumLineCount: 1
                wrapMode: Text.NoWrap
                color: root.focusLook.accent
                font.family: Fonts.family
                font.pixelSize: Math.round(PanelLook.focusNoteSize)
                font.weight: Font.DemiBold
            }

            Item {
                visible: root.focusLook.explanation !== undefined
                width: parent.width
                height: large.implicitHeight + PanelLook.focusExplanationTop
                ExplanationRows {
                    id: large
                    y: PanelLook.focusExplanationTop
                    width: parent.width
                    room: reading.height - PanelLook.focusExplanationTop
                    look: root.focusLook.explanation || ({})
                }
            }

            Item {
                visible: root.focusLook.empty.length > 0
                width: parent.width
                height: empty.implicitHeight + PanelLook.focusEmptyTop
                PlainText {
                    id: empty
                    y: PanelLook.focusEmptyTop
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.focusLook.empty
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                    color: Environment.palette.secondary
                    font.family: Fonts.family
                    font.pixelSize: Math.round(PanelLook.focusEmptySize)
                    font.weight: Font.Medium
                }
            }

            ListView {
                id: rowList
                objectName: "focusRows"
                width: parent.width
                height: contentHeight
                interactive: false
                spacing: PanelLook.focusRowSpacing
                model: KeyedRows {
                    key: "id"
                    values: root.focusLook.rows
                }

                // A row that arrives fades in from the bottom edge, one that
                // leaves fades out over the top edge, and the rest slide.
                add: Transition {
                    enabled: root.moves
                    NumberAnimation {
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: PanelLook.rowsMotion.duration
                        easing: PanelLook.rowsMotion.easing
                    }
                    NumberAnimation {
                        property: "y"
                        from: reading.height
                        duration: PanelLook.rowsMotion.duration
                        easing: PanelLook.rowsMotion.easing
                    }
                }
                remove: Transition {
                    enabled: root.moves
                    NumberAnimation {
                        property: "opacity"
                        to: 0
                        duration: PanelLook.rowsMotion.duration
                        easing: PanelLook.rowsMotion.easing
                    }
                    NumberAnimation {
                        property: "y"
                        to: -PanelLook.focusMinRowHeight
                        duration: PanelLook.rowsMotion.duration
                        easing: PanelLook.rowsMotion.easing
                    }
                }
                displaced: Transition {
                    enabled: root.moves
                    NumberAnimation {
                        property: "y"
                        duration: PanelLook.rowsMotion.duration
                        easing: PanelLook.rowsMotion.easing
                    }
                }

                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                delegate: Item {
                    id: focusRow
                    required property var value
                    width: rowList.width
                    height: Math.max(PanelLook.focusMinRowHeight, words.implicitHeight) + focusRow.value.spaceAbove
                    Row {
                        id: words
                        y: focusRow.value.spaceAbove
                        anchors.horizontalCenter: parent.horizontalCenter
                        opacity: focusRow.value.opacity
                        spacing: PanelLook.focusWordSpacing
                        Repeater {
                            model: KeyedRows {
                                values: focusRow.value.words
                            }
                            Text {
                                id: word
                                required property var value
                                textFormat: Text.PlainText
                                text: word.value.text
                                color: word.value.colour
                                font.family: Fonts.family
                                font.pixelSize: TextFit.row(focusRow.value.texts, focusRow.value.size, Font.DemiBold,
                                                            rowList.width, PanelLook.focusWordSpacing,
                                                            focusRow.value.minScale)
                                font.weight: Font.DemiBold

                                // The lit words move on smoothly as the voice is heard.
                                Behavior on color {
                                    enabled: root.moves
                                    ColorAnimation {
                                        duration: PanelLook.progressMotion.duration
                                        easing: PanelLook.progressMotion.easing
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
        height: PanelLook.focusBarHeight

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: PanelLook.focusBarSpacing
            LevelMeter {
                anchors.verticalCenter: parent.verticalCenter
                level: root.focusLook.meter.level
                on: root.focusLook.meter.on
                voice: root.focusLook.meter.voice
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.focusLook.language
                wrapMode: Text.NoWrap
                color: Environment.palette.muted
                font.family: Fonts.family
                font.pixelSize: Math.round(PanelLook.tagSize)
                font.weight: Font.Bold
            }
            T.AbstractButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.focusLook.hasNext
                implicitWidth: contentItem.implicitWidth
                implicitHeight: contentItem.implicitHeight
                Accessible.name: root.focusLook.nextLabel
                onClicked: root.model.press(PanelKinds.Next)
                contentItem: PlainText {
                    text: root.focusLook.nextLabel
                    wrapMode: Text.NoWrap
                    elide: Text.ElideNone
                    color: root.focusLook.accent
                    font.family: Fonts.family
                    font.pixelSize: Math.round(PanelLook.focusNextSize)
                    font.weight: Font.DemiBold
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: PanelLook.focusBarSpacing

            Repeater {
                model: root.focusLook.chips
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                Chip {
                    id: chip
                    required property var modelData
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    text: chip.modelData.title
                    symbol: chip.modelData.symbol
                    on: chip.modelData.on
                    onClicked: root.model.press(chip.modelData.press)
                }
            }
            StyledButton {
                anchors.verticalCenter: parent.verticalCenter
                buttonStyle: ButtonKinds.Quiet
                contentItem: Symbol {
                    name: "stop.fill"
                    size: PanelLook.focusStopSymbolSize
                    color: Environment.palette.secondary
                }
                Accessible.name: PanelLook.stopLabel
                onClicked: root.model.press(PanelKinds.Stop)
            }
            StyledButton {
                anchors.verticalCenter: parent.verticalCenter
                buttonStyle: ButtonKinds.Quiet
                contentItem: Symbol {
                    name: "xmark"
                    size: PanelLook.focusStopSymbolSize
                    color: Environment.palette.secondary
                }
                Accessible.name: PanelLook.closeLabel
                onClicked: root.model.press(PanelKinds.Close)
            }
        }
    }
}
