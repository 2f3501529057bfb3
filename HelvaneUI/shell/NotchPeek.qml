import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The short peek: the AI's mark and the live counts, and the top line when
// there is one, as one element for accessibility.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}
    readonly property var look: model.look

    objectName: "notchPeek"
    implicitWidth: look.width
    implicitHeight: Math.max(look.height, column.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: look.peekAccessible

    ColumnLayout {
        id: column
        x: 14
        width: parent.width - 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            AssistantMark {
                size: 15
                activity: root.look.activity
            }
            LiveCounts {
                working: root.look.working
                ready: root.look.ready
                needsYou: root.look.needsYou
                size: 11.5
            }
        }
        Text {
            objectName: "peekLine"
            visible: root.look.hasTopLine
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            text: root.look.topLine
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: NotchLooks.fonts.peekLine
            color: root.Environment.palette.secondary
        }
    }
}
