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

            Repeater {
                model: root.focusLook.rows
                // Qt 6.4's linter does not see the ids of the enclosing file inside an
                // inline delegate; they resolve at run time.
                // qmllint disable unqualified
                Item {
                    id: focusRow
                    required property var modelData
                    width: parent ? parent.width : 0
                    height: Math.max(PanelLook.focusMinRowHeight, words.implicitHeight) + focusRow.modelData.spaceAbove
                    opacity: focusRow.modelData.opacity
                    Row {
                        id: words
                        y: focusRow.modelData.spaceAbove
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: PanelLook.focusWordSpacing
                        Repeater {
                            model: focusRow.modelData.words
                            Text {
                                id: word
                                required property var modelData
                                textFormat: Text.PlainText
                                text: word.modelData.text
                                color: word.modelData.colour
                                font.family: Fonts.family
                                font.pixelSize: Math.round(focusRow.modelData.size)
                                font.weight: Font.DemiBold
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
                symbol: "stop.fill"
                Accessible.name: PanelLook.stopLabel
                onClicked: root.model.press(PanelKinds.Stop)
            }
            StyledButton {
                anchors.verticalCenter: parent.verticalCenter
                buttonStyle: ButtonKinds.Quiet
                symbol: "xmark"
                Accessible.name: PanelLook.closeLabel
                onClicked: root.model.press(PanelKinds.Close)
            }
        }
    }
}
