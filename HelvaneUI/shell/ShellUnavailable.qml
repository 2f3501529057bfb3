import QtQuick
import HelvaneUI

// The plain page of a place with nothing to show: a symbol, a title and
// a detail whose lines are centred, in a column across the whole width
// offered, 40 points below its top.
Item {
    id: root

    property string symbol
    property string title
    property string detail

    objectName: "shellUnavailable"
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + ShellPageLooks.placeholderTop

    Column {
        id: column
        y: ShellPageLooks.placeholderTop
        width: root.width
        spacing: ShellPageLooks.placeholderSpacing

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.symbol
            size: ShellPageLooks.placeholderSymbolSize
            color: root.Environment.palette.muted
        }
        Text {
            objectName: "unavailableTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.title
            font: ShellPageLooks.placeholderTitleFont
            color: root.Environment.palette.primary
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "unavailableDetail"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.detail
            font: ShellPageLooks.placeholderDetailFont
            color: root.Environment.palette.secondary
            wrapMode: Text.Wrap
        }
    }
}
