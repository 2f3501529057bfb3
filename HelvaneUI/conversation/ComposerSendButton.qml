import QtQuick
import HelvaneUI

// The composer's Send button: a light circle with a dark arrow when there
// is something to send, a faint one with a muted arrow (and disabled) when
// the draft is empty; the change between the two animates.
FocusableButton {
    id: root

    property bool empty: true
    readonly property motion hover: MotionContexts.animation(MotionContexts.Hover, Environment.reduceMotion)

    ringRadius: width / 2
    objectName: "composerSend"
    enabled: !empty
    implicitWidth: ComposerLooks.sendSide
    implicitHeight: ComposerLooks.sendSide
    Accessible.role: Accessible.Button

    background: Rectangle {
        radius: width / 2
        color: root.empty ? ComposerLooks.emptySendFill : ComposerLooks.lightFace
        Behavior on color {
            enabled: root.hover.animated && !root.Environment.isStaticRender
            ColorAnimation { duration: root.hover.duration; easing: root.hover.easing }
        }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: ComposerLooks.sendSymbol
            size: ComposerLooks.sendSymbolSize
            color: root.empty ? LitSurfaceLook.palette.muted : ComposerLooks.darkSymbol
        }
    }
}
