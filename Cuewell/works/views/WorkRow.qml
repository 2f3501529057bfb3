import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The row of work chips in the prompter's setup card: every work as a
// capsule, the current one lit, led by a check mark and ending in its
// pencil, then the add chip. It scrolls sideways when the chips are wider
// than the card. Under it, while a pick has put a written brief away, one
// line says where it is kept and how it comes back.
Item {
    id: root

    required property WorkRowModel model

    implicitHeight: WorkLook.chipHeight + (note.visible ? WorkLook.gap + note.implicitHeight : 0)
    // Where the row is given only the chips' height, the line is not drawn
    // over what lies under it.
    clip: true

    Flickable {
        id: strip
        objectName: "chipStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        height: WorkLook.chipHeight
        contentWidth: chips.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.Environment.isStaticRender
        clip: true

        Row {
            id: chips
            height: strip.height
            spacing: WorkLook.chipSpacing

            Repeater {
                model: root.model.chips

                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                delegate: Item {
                    id: chip
                    required property var modelData

                    objectName: "chip"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitHeight: WorkLook.chipHeight
                    implicitWidth: chipContent.implicitWidth + 2 * WorkLook.chipPadding
                    // A screen reader hears the work's name and whether it is
                    // the one the coming call is for.
                    Accessible.role: Accessible.Button
                    Accessible.name: chip.modelData.label
                    Accessible.checkable: true
                    Accessible.checked: chip.modelData.lit
                    Accessible.onPressAction: root.model.tap(chip.modelData.id)

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: WorkLook.unlitFill
                    }
                    Rectangle {
                        objectName: "pearl"
                        anchors.fill: parent
                        opacity: chip.modelData.lit ? 1 : 0
                        radius: height / 2
                        gradient: Gradient {
                            GradientStop { position: 0; color: Look.pearlTop }
                            GradientStop { position: 1; color: Look.pearlBottom }
                        }
                        Behavior on opacity {
                            enabled: !root.Environment.isStaticRender
                            NumberAnimation { duration: WorkLook.tap.duration; easing: WorkLook.tap.easing }
                        }
                    }
                    MouseArea {
                        objectName: "chipTap"
                        anchors.fill: parent
                        onClicked: root.model.tap(chip.modelData.id)
                    }

                    Row {
                        id: chipContent
                        anchors.centerIn: parent
                        spacing: WorkLook.chipSpacing

                        Symbol {
                            objectName: "litMark"
                            visible: chip.modelData.lit
                            anchors.verticalCenter: parent.verticalCenter
                            name: "checkmark"
                            size: WorkLook.litMark
                            leastLineWidth: WorkLook.litMarkLineWidth
                            color: Look.window
                        }
                        Text {
                            objectName: "chipLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: chip.modelData.label
                            color: chip.modelData.lit ? Look.window : Look.text
                            font.family: Fonts.family
                            font.pixelSize: Math.round(WorkLook.chipFont)
                            font.weight: Font.DemiBold
                            maximumLineCount: 1
                            wrapMode: Text.NoWrap
                        }
                        Symbol {
                            objectName: "pencil"
                            visible: chip.modelData.lit
                            anchors.verticalCenter: parent.verticalCenter
                            name: "pencil"
                            size: WorkLook.pencil
                            color: Look.window

                            MouseArea {
                                objectName: "pencilTap"
                                anchors.fill: parent
                                anchors.margins: -WorkLook.gap
                                hoverEnabled: true
                                onClicked: root.model.edit(chip.modelData.id)
                                ToolTip.visible: HoverMoves.pointed
                                ToolTip.text: root.model.editTip
                            }
                        }
                    }
                }
            }

            T.AbstractButton {
                id: addChip
                objectName: "addChip"
                anchors.verticalCenter: parent.verticalCenter
                implicitHeight: WorkLook.chipHeight
                implicitWidth: addContent.implicitWidth + 2 * WorkLook.addPadding
                // What screen readers call it; the label below draws it.
                text: root.model.addLabel
                onClicked: root.model.add()
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: root.model.addTip
                background: Rectangle {
                    radius: height / 2
                    color: WorkLook.addFill
                }
                contentItem: Item {}

                Row {
                    id: addContent
                    anchors.centerIn: parent
                    spacing: WorkLook.addSpacing

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "plus"
                        size: WorkLook.plus
                        color: Look.soft
                    }
                    Text {
                        objectName: "addLabel"
                        visible: text.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.model.addLabel
                        color: Look.soft
                        font.family: Fonts.family
                        font.pixelSize: Math.round(WorkLook.chipFont)
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }

    Text {
        id: note
        objectName: "workNote"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: strip.bottom
        anchors.topMargin: WorkLook.gap
        visible: text.length > 0
        textFormat: Text.PlainText
        text: root.model.note
        color: Look.soft
        font.family: Fonts.family
        font.pixelSize: Math.round(WorkLook.noteFont)
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
