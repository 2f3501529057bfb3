import QtQuick
import HelvaneUI

// One status line: a symbol tinted by the block's variant beside a label
// and a detail, read as one sentence.
Item {
    id: root

    // A status payload.
    property resultpayload payload
    // The block's variant, or null.
    property var variant: null
    readonly property var look: ResultBlockLooks.status(payload, variant, Environment.palette)

    implicitHeight: Math.max(mark.height + look.symbolTopPadding, texts.height)
    Accessible.role: Accessible.StaticText
    Accessible.name: look.accessibleName

    Symbol {
        id: mark
        objectName: "statusSymbol"
        y: root.look.symbolTopPadding
        name: root.look.symbol
        size: root.look.symbolSize
        color: root.look.tint
        Accessible.ignored: true
    }
    Column {
        id: texts
        x: mark.width + root.look.spacing
        width: Math.max(0, root.width - x)
        spacing: root.look.textSpacing

        PlainText {
            objectName: "statusLabel"
            width: parent.width
            text: root.look.label
            font: root.look.labelFont
            color: root.look.labelColor
            Accessible.ignored: true
        }
        PlainText {
            objectName: "statusDetail"
            width: parent.width
            text: root.look.detail
            font: root.look.detailFont
            color: root.look.detailColor
            Accessible.ignored: true
        }
    }
}
