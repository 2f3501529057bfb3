import QtQuick
import HelvaneUI

// One panel of the before and after comparison: its fill and, at the
// bottom corner of its side, its label over the screenshot's name.
Rectangle {
    id: root

    // {label, caption, fill, leading} of the view's look.
    property var panel: ({})
    property font labelFont: Fonts.meta
    property font captionFont: Fonts.meta
    // The view's look, for the padding and the caption's colours.
    property var look: ({})

    radius: look.panelRadius ?? 0
    antialiasing: true
    color: panel.fill ?? Environment.palette.raised

    Column {
        x: (root.panel.leading ?? true) ? padding : root.width - width - padding
        y: root.height - height - padding
        readonly property real padding: root.look.captionPadding ?? 0
        spacing: root.look.captionSpacing ?? 0

        Text {
            anchors.right: (root.panel.leading ?? true) ? undefined : parent.right
            textFormat: Text.PlainText
            text: root.panel.label ?? ""
            font: root.labelFont
            color: root.look.panelLabelColor ?? root.Environment.palette.primary
        }
        Text {
            objectName: "panelCaption"
            anchors.right: (root.panel.leading ?? true) ? undefined : parent.right
            textFormat: Text.PlainText
            text: root.panel.caption ?? ""
            font: root.captionFont
            color: root.look.panelCaptionColor ?? root.Environment.palette.muted
        }
    }
}
