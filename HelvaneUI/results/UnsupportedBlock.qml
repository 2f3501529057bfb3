import QtQuick
import HelvaneUI

// The card shown in place of a block that cannot be drawn: what is not
// drawn, why, and the block's own text, which can be selected and copied.
Item {
    id: root

    property string kind
    property string text
    // A text, or null when there is no reason.
    property var reason: null
    readonly property var look: ResultBlockLooks.unsupported(kind, text, reason, Environment.palette)

    implicitWidth: rows.implicitWidth + 2 * look.padding
    implicitHeight: rows.implicitHeight + 2 * look.padding
    Accessible.role: Accessible.StaticText
    Accessible.name: look.accessibleName

    Rectangle {
        anchors.fill: parent
        radius: root.look.radius
        antialiasing: true
        color: root.look.fill
        border.width: root.look.borderWidth
        border.color: root.look.borderColor
    }
    Column {
        id: rows
        x: root.look.padding
        y: root.look.padding
        width: Math.max(0, root.width - 2 * root.look.padding)
        spacing: root.look.spacing

        Row {
            objectName: "unsupportedHeading"
            spacing: root.look.headingSpacing
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: root.look.symbol
                size: root.look.symbolSize
                color: root.look.headingColor
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.look.heading
                font: root.look.headingFont
                color: root.look.headingColor
                Accessible.ignored: true
            }
        }
        PlainText {
            objectName: "unsupportedReason"
            visible: root.look.hasReason
            width: rows.width
            text: root.look.reason
            font: root.look.reasonFont
            color: root.look.reasonColor
            Accessible.ignored: true
        }
        TextEdit {
            objectName: "unsupportedText"
            visible: root.look.hasText
            width: rows.width
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: root.look.text
            font: root.look.textFont
            color: root.look.textColor
            Accessible.ignored: true
        }
    }
}
