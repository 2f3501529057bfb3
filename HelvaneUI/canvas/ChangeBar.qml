import QtQuick
import HelvaneUI

// A file's added and deleted counts and its five cells: green for added,
// red for deleted, dim for the rest, as DiffContent works them out.
Row {
    id: root

    property string added
    property string deleted
    property var cells: []

    spacing: DiffBlockLooks.barSpacing

    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.added
        font: DiffBlockLooks.barFont
        color: DiffBlockLooks.green
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: root.deleted
        font: DiffBlockLooks.barFont
        color: DiffBlockLooks.red
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: DiffBlockLooks.cellSpacing
        Repeater {
            model: root.cells
            Rectangle {
                objectName: "diffCell"
                required property string modelData
                width: DiffBlockLooks.cellSize
                height: DiffBlockLooks.cellSize
                radius: DiffBlockLooks.cellRadius
                antialiasing: true
                color: DiffBlockLooks.cellColor(modelData)
            }
        }
    }
}
