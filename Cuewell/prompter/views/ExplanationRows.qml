import QtQuick
import HelvaneUI
import Cuewell

// The rows of one explanation: what they want, why, and the words to say
// after "Say"; the waiting sentence until a want arrives. Centred, never
// wider than the look allows.
Item {
    id: root

    property var look: ({})

    implicitHeight: rows.implicitHeight

    Behavior on implicitHeight {
        enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
        NumberAnimation { duration: PanelLook.explanationMotion.duration; easing: PanelLook.explanationMotion.easing }
    }

    Column {
        id: rows
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, root.look.widest || 480)
        spacing: root.look.spacing || 0

        ExplanationText {
            visible: text.length > 0
            text: root.look.want || ""
            size: root.look.wantSize || 22
            weight: Font.DemiBold
            smallest: root.look.minScale || 1
            color: Environment.palette.primary
        }
        ExplanationText {
            visible: text.length > 0 && (root.look.want || "").length > 0
            text: root.look.why || ""
            size: root.look.whySize || 15
            weight: Font.Medium
            smallest: root.look.minScale || 1
            color: Environment.palette.secondary
        }
        Item {
            visible: (root.look.say || "").length > 0 && (root.look.want || "").length > 0
            width: parent.width
            height: sayRow.implicitHeight + (root.look.sayTop || 0)
            Row {
                id: sayRow
                y: root.look.sayTop || 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: root.look.sayLabelSpacing || 7
                PlainText {
                    id: label
                    text: root.look.sayLabel || ""
                    wrapMode: Text.NoWrap
                    color: Environment.palette.muted
                    font.family: Fonts.family
                    font.pixelSize: Math.round(root.look.labelSize || 10.5)
                    font.weight: Font.Bold
                    anchors.baseline: say.baseline
                }
                ExplanationText {
                    id: say
                    room: rows.width - label.width - sayRow.spacing
                    width: Math.min(implicitWidth, room)
                    text: root.look.say || ""
                    size: root.look.saySize || 17
                    weight: Font.DemiBold
                    smallest: root.look.minScale || 1
                    color: root.look.sayColour || PanelLook.accent
                }
            }
        }
        ExplanationText {
            visible: text.length > 0
            text: root.look.waiting || ""
            size: root.look.waitingSize || 18
            weight: Font.Medium
            smallest: root.look.minScale || 1
            color: Environment.palette.muted
        }
    }
}
