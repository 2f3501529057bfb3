import QtQuick
import HelvaneUI

// A list row: the caller's leading view (its default content), a title and
// a subtitle line, and an optional trailing text. The whole row takes taps.
Item {
    id: root

    property string title
    property string subtitle
    property string trailing
    property bool compact: false
    default property alias leading: leadingSlot.data

    implicitWidth: leadingSlot.width + 11 + texts.implicitWidth + 4 + trailingText.width
    implicitHeight: Math.max(ThemeLooks.listRowMinHeight(compact), leadingSlot.height, texts.implicitHeight)
    Accessible.role: Accessible.ListItem
    Accessible.name: title + ", " + subtitle + (trailing.length > 0 ? ", " + trailing : "")

    Item {
        id: leadingSlot
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        x: leadingSlot.width + 11
        width: Math.max(0, root.width - x - 4 - (root.trailing.length > 0 ? trailingText.width + 11 : 0))
        spacing: 2
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: root.title
            font: root.compact ? Fonts.body : Fonts.bodyEmphasis
            color: root.Environment.palette.primary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: root.subtitle
            font: Fonts.meta
            color: root.Environment.palette.secondary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    Text {
        id: trailingText
        objectName: "listRowTrailing"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        visible: root.trailing.length > 0
        width: root.trailing.length > 0 ? implicitWidth : 0
        textFormat: Text.PlainText
        text: root.trailing
        font: Fonts.meta
        color: root.Environment.palette.muted
    }
}
