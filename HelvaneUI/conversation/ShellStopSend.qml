import QtQuick
import QtQuick.Controls
import HelvaneUI

// The shell row's Stop and Send group. With nothing to send while an
// answer runs, only the big Stop; otherwise the small Stop while an answer
// runs, then Send, which queues behind a running answer. Escape stops the
// answer whenever a Stop shows.
Row {
    id: root

    property ComposerModel composer: ComposerModel {}
    readonly property ShellComposerModel shell: composer.shell
    readonly property var look: shell.send
    readonly property motion hover: MotionContexts.animation(MotionContexts.Hover, Environment.reduceMotion)

    objectName: "shellStopSend"
    spacing: ShellComposerLooks.rowSpacing

    Shortcut {
        sequence: "Escape"
        enabled: root.shell.escapeStops
        onActivated: root.shell.stop()
    }

    FocusableButton {
        id: bigStop
        ringRadius: ShellComposerLooks.bigStopRadius
        objectName: "shellBigStop"
        anchors.verticalCenter: parent.verticalCenter
        visible: opacity > 0
        opacity: root.look.bigStopAlone ? 1 : 0
        enabled: root.look.bigStopAlone
        implicitWidth: ShellComposerLooks.bigStopSide
        implicitHeight: ShellComposerLooks.bigStopSide
        hoverEnabled: !root.Environment.isStaticRender
        Accessible.role: Accessible.Button
        Accessible.name: ShellComposerLooks.stopLabel
        Accessible.description: ShellComposerLooks.bigStopHelp
        ToolTip.text: ShellComposerLooks.bigStopHelp
        ToolTip.visible: HoverMoves.pointed
        onClicked: root.shell.stop()

        Behavior on opacity {
            enabled: root.hover.animated && !root.Environment.isStaticRender
            NumberAnimation { duration: root.hover.duration; easing: root.hover.easing }
        }
        background: Rectangle {
            radius: ShellComposerLooks.bigStopRadius
            color: ShellComposerLooks.lightFace
        }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: ShellComposerLooks.stopSymbol
                size: ShellComposerLooks.bigStopSymbol
                color: ShellComposerLooks.darkSymbol
            }
        }
    }

    FocusableButton {
        ringRadius: ShellComposerLooks.smallStopRadius
        objectName: "shellSmallStop"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.look.smallStop
        implicitWidth: ShellComposerLooks.smallStopSide
        implicitHeight: ShellComposerLooks.smallStopSide
        hoverEnabled: !root.Environment.isStaticRender
        Accessible.role: Accessible.Button
        Accessible.name: ShellComposerLooks.stopLabel
        Accessible.description: ShellComposerLooks.smallStopHelp
        ToolTip.text: ShellComposerLooks.smallStopHelp
        ToolTip.visible: HoverMoves.pointed
        onClicked: root.shell.stop()

        background: Rectangle {
            radius: ShellComposerLooks.smallStopRadius
            color: ShellComposerLooks.smallStopFace
        }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: ShellComposerLooks.stopSymbol
                size: ShellComposerLooks.smallStopSymbol
                color: LitSurfaceLook.palette.primary
            }
        }
    }

    FocusableButton {
        ringRadius: ShellComposerLooks.sendRadius
        objectName: "shellSend"
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.look.bigStopAlone
        enabled: root.look.enabled
        implicitWidth: ShellComposerLooks.sendSide
        implicitHeight: ShellComposerLooks.sendSide
        hoverEnabled: !root.Environment.isStaticRender
        Accessible.role: Accessible.Button
        Accessible.name: root.composer.sendLabel
        Accessible.description: root.look.help
        ToolTip.text: root.look.help
        ToolTip.visible: HoverMoves.pointed
        onClicked: root.composer.send()

        background: Rectangle {
            radius: ShellComposerLooks.sendRadius
            color: root.look.faint ? ShellComposerLooks.faintFace : ShellComposerLooks.lightFace
            Behavior on color {
                enabled: root.hover.animated && !root.Environment.isStaticRender
                ColorAnimation { duration: root.hover.duration; easing: root.hover.easing }
            }
        }
        contentItem: Item {
            Symbol {
                anchors.centerIn: parent
                name: root.look.symbol
                size: ShellComposerLooks.sendSymbol
                color: root.look.faint ? LitSurfaceLook.palette.muted : ShellComposerLooks.darkSymbol
            }
        }
    }
}
