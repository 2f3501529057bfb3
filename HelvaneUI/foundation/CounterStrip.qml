import QtQuick
import QtQuick.Layouts
import HelvaneUI

// Several numbers with their labels side by side on a lit strip, sharing
// its width, with a thin divider before every cell but the first. `items`
// is a list of [value, label] pairs.
Item {
    id: root

    property var items: []

    implicitWidth: cells.implicitWidth + 28
    implicitHeight: Math.max(cells.implicitHeight, 0) + 24

    LitSurface {
        anchors.fill: parent
        radius: 16
        strength: 1
    }
    RowLayout {
        id: cells
        x: 14
        y: 12
        width: Math.max(0, root.width - 28)
        spacing: 0
        Repeater {
            model: root.items
            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            delegate: Item {
                id: cell
                required property var modelData
                required property int index
                readonly property real leading: ThemeLooks.counterCellLeadingPadding(index)

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: texts.implicitHeight
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData[0] + " " + modelData[1]

                Column {
                    id: texts
                    x: cell.leading
                    spacing: 1
                    Text {
                        textFormat: Text.PlainText
                        text: cell.modelData[0]
                        font.family: Fonts.family
                        font.pixelSize: 22
                        font.weight: Font.Medium
                        color: LitSurfaceLook.palette.primary
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: cell.modelData[1]
                        font.family: Fonts.family
                        font.pixelSize: 11
                        color: LitSurfaceLook.palette.secondary
                    }
                }
                Rectangle {
                    visible: ThemeLooks.counterCellHasDivider(cell.index)
                    anchors.verticalCenter: parent.verticalCenter
                    width: 1
                    height: 28
                    color: LitSurfaceLook.palette.border
                }
            }
        }
    }
}
