import QtQuick
import HelvaneUI
import Cuewell

// The rows of one explanation: what they want, why, and the words to say
// after "Say"; the waiting sentence until a want arrives. Centred, never
// wider than the look allows, and fitted to the height of `room`: shrunk,
// then cut, never drawn past it.
Item {
    id: root

    property var look: ({})
    // The height the rows may take.
    property real room: Infinity
    readonly property var fit: ExplanationFit.fit(look, width, room)

    implicitHeight: Math.min(rows.implicitHeight, room)
    clip: rows.implicitHeight > room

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
            fitted: root.fit.want
            weight: Font.DemiBold
            color: Environment.palette.primary
        }
        ExplanationText {
            visible: text.length > 0 && (root.look.want || "").length > 0
            text: root.look.why || ""
            fitted: root.fit.why
            weight: Font.Medium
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
                    width: Math.min(implicitWidth, rows.width - label.width - sayRow.spacing)
                    text: root.look.say || ""
                    fitted: root.fit.say
                    weight: Font.DemiBold
                    color: root.look.sayColour || PanelLook.accent
                }
            }
        }
        ExplanationText {
            visible: text.length > 0
            text: root.look.waiting || ""
            fitted: root.fit.waiting
            weight: Font.Medium
            color: Environment.palette.muted
        }
    }
}
