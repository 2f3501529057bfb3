import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The head of a slide's lines: its name and, from the talk's second slide
// on, how the slide comes in.
RowLayout {
    id: root

    property FlowRows rows: null
    property int i: 0
    readonly property var look: root.rows ? (root.rows.revision, root.rows.head(root.i))
                                          : ({ title: "", menu: false, entry: "" })

    spacing: 8

    AppText {
        Layout.alignment: Qt.AlignVCenter
        objectName: "slideTitle"
        text: root.look.title
        size: 12.5
        font.bold: true
    }
    Item {
        Layout.fillWidth: true
    }
    TextMenu {
        Layout.alignment: Qt.AlignVCenter
        objectName: "entryMenu"
        visible: root.look.menu
        label: root.look.entry
        items: root.rows ? root.rows.entryItems : []
        onChosen: index => root.rows.setEntry(root.i, index)
    }
}
