import QtQuick
import HelvaneUI

// The one-line notice shown in place of a block whose payload is missing.
Item {
    id: root

    // The wire name of the block's kind ("chart", "metric_group", …).
    property string kind
    readonly property var look: ResultBlockLooks.missingData(kind, Environment.palette)

    implicitWidth: notice.implicitWidth
    implicitHeight: notice.height + 2 * look.verticalPadding

    Row {
        id: notice
        y: root.look.verticalPadding
        spacing: root.look.spacing

        Symbol {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            name: root.look.symbol
            size: root.look.symbolSize
            color: root.look.symbolColor
        }
        PlainText {
            objectName: "missingDataText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, root.width - mark.width - notice.spacing))
            text: root.look.text
            font: root.look.font
            color: root.look.textColor
        }
    }
}
