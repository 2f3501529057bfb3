import QtQuick
import HelvaneUI

// The shell folded to a band round the camera housing: the small orb on
// the left; a host's note, the hint while work runs, or the counts; and on
// a screen without a notch the one-line count between them. A note longer
// than its slot overflows it on both sides and is cut at the band's edge,
// so none of it shows beside the black.
Item {
    id: root

    property NotchShellModel model: NotchShellModel {}
    readonly property var look: model.compact
    readonly property string variant: look.variant
    readonly property real side: look.sideWidth
    readonly property bool animates: !Environment.reduceMotion && !Environment.isStaticRender

    objectName: "shellCompact"
    implicitWidth: model.frame.width
    implicitHeight: model.frame.height
    clip: true

    Item {
        objectName: "compactOrbSlot"
        width: root.side
        height: root.height
        MiniOrb {
            objectName: "compactOrb"
            anchors.centerIn: parent
            mood: root.look.mood
            level: root.look.level
        }
    }

    // The note: one line at its natural width, centred on the right slot.
    Text {
        objectName: "compactNote"
        visible: root.variant === "note"
        x: root.width - root.side / 2 - implicitWidth / 2
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.look.note
        maximumLineCount: 1
        font: ShellLooks.fonts.note
        color: root.Environment.palette.primary
        opacity: visible ? 1 : 0
        Behavior on opacity {
            enabled: root.animates
            NumberAnimation { duration: ShellLooks.fade.duration; easing: ShellLooks.fade.easing }
        }
    }

    CompactHint {
        visible: root.variant === "hint"
        look: root.look
        x: root.width - root.side / 2 - width / 2
        anchors.verticalCenter: parent.verticalCenter
    }

    // The counts: fades in and out as a whole.
    Item {
        objectName: "compactCounts"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.variant === "counts" ? 1 : 0
        Behavior on opacity {
            enabled: root.animates
            NumberAnimation { duration: ShellLooks.fade.duration; easing: ShellLooks.fade.easing }
        }

        RollingText {
            objectName: "compactLabel"
            visible: !root.look.notchKnown
            anchors.centerIn: parent
            text: root.look.label
            rolls: true
            font: ShellLooks.fonts.countsLabel
            color: root.look.labelWarning ? root.Environment.palette.warning : root.Environment.palette.primary
        }

        Item {
            objectName: "compactRightSlot"
            x: root.width - root.side
            width: root.side
            height: root.height

            Row {
                objectName: "compactHand"
                anchors.centerIn: parent
                visible: root.look.right === "hand"
                spacing: 2
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "hand.raised.fill"
                    size: ShellLooks.fonts.hand.pixelSize
                    color: root.Environment.palette.warning
                }
                Text {
                    objectName: "compactHandCount"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    text: root.look.handCount
                    font: ShellLooks.fonts.handCount
                    color: root.Environment.palette.warning
                }
            }
            LiveBars {
                objectName: "compactBars"
                anchors.centerIn: parent
                visible: root.look.right === "bars"
                width: 18
                height: 12
                level: ShellLooks.barsLevel
                color: root.Environment.palette.success
            }
            Symbol {
                objectName: "compactReady"
                anchors.centerIn: parent
                visible: root.look.right === "check"
                name: "checkmark.circle.fill"
                size: ShellLooks.fonts.readyCheck.pixelSize
                color: root.Environment.palette.success
            }
        }
    }
}
