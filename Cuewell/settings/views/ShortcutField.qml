import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The recorder of one shortcut's key combination: shows it, records a new
// one when pressed, and offers the way back to the default.
RowLayout {
    id: root

    required property ShortcutFieldModel field

    spacing: ShortcutSizes.rowSpacing
    opacity: root.field.dimmed ? ShortcutSizes.offOpacity : 1

    // Leaving the field ends a recording of it: the field goes off the
    // screen, or its window no longer has the keyboard.
    readonly property bool windowActive: Window.active
    onVisibleChanged: if (!visible) root.field.left()
    onWindowActiveChanged: if (!windowActive) root.field.left()
    Component.onDestruction: root.field.left()

    // The way back to the default: a square as high as the field, on the
    // field's own face, brighter under the pointer, with the ring while the
    // keyboard is on it.
    T.AbstractButton {
        id: reset
        objectName: "resetShortcut"
        visible: root.field.showsReset
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        implicitWidth: ShortcutSizes.height
        implicitHeight: ShortcutSizes.height
        Accessible.role: Accessible.Button
        Accessible.name: root.field.resetTip
        ToolTip.visible: HoverMoves.pointed || visualFocus
        ToolTip.text: root.field.resetTip
        onClicked: root.field.reset()

        FocusRing {
            visible: reset.visualFocus
            cornerRadius: ShortcutSizes.radius
        }
        contentItem: Item {
            Symbol {
                objectName: "resetSymbol"
                anchors.centerIn: parent
                name: "arrow.counterclockwise"
                size: ShortcutSizes.resetSize
                color: reset.HoverMoves.pointed || reset.visualFocus ? Look.text : Look.soft
            }
        }
        background: Rectangle {
            objectName: "resetFill"
            radius: ShortcutSizes.radius
            color: reset.HoverMoves.pointed || reset.down ? ShortcutSizes.overFill : ShortcutSizes.idleFill
            Behavior on color {
                ColorAnimation { duration: ShortcutSizes.overMilliseconds; easing.type: Easing.OutQuad }
            }
        }
    }

    T.AbstractButton {
        id: main
        objectName: "shortcutField"
        hoverEnabled: true
        leftPadding: ShortcutSizes.padding
        rightPadding: ShortcutSizes.padding
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: ShortcutSizes.height
        Accessible.role: Accessible.Button
        Accessible.name: root.field.text
        ToolTip.visible: HoverMoves.pointed
        ToolTip.text: root.field.tip
        onClicked: root.field.press()

        contentItem: RowLayout {
            spacing: ShortcutSizes.labelSpacing
            AppText {
                objectName: "shortcutText"
                text: root.field.text
                size: ShortcutSizes.textSize
                font.weight: Font.DemiBold
                color: root.field.recordingThis ? Look.window : Look.text
                Behavior on color {
                    ColorAnimation { duration: ShortcutSizes.recordingMilliseconds; easing.type: Easing.OutQuad }
                }
            }
            Symbol {
                objectName: "pencil"
                visible: !root.field.recordingThis
                name: "pencil"
                size: ShortcutSizes.pencilSize
                color: Look.faint
                opacity: main.HoverMoves.pointed ? ShortcutSizes.pencilOver : ShortcutSizes.pencilIdle
                Behavior on opacity {
                    NumberAnimation { duration: ShortcutSizes.overMilliseconds; easing.type: Easing.OutQuad }
                }
            }
        }

        background: Rectangle {
            objectName: "shortcutFill"
            radius: ShortcutSizes.radius
            color: root.field.recordingThis ? ShortcutSizes.recordingFill
                                            : (main.HoverMoves.pointed ? ShortcutSizes.overFill : ShortcutSizes.idleFill)
            Behavior on color {
                ColorAnimation {
                    duration: root.field.recordingThis ? ShortcutSizes.recordingMilliseconds
                                                       : ShortcutSizes.overMilliseconds
                    easing.type: Easing.OutQuad
                }
            }
        }
    }
}
