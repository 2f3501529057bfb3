import QtQuick
import HelvaneUI

// A strip of large values with a label under each, on the sections' card
// fill; the cells share the width, a hairline before every cell but the
// first. `items` is a list of [value, label] texts, shown unchanged; cells
// are kept by position, so a changed value stays in its cell, and with
// `rolls` set a new value rolls in.
Item {
    id: root

    property var items: []
    property bool rolls: false

    readonly property var look: PhoneControlLooks.counters()

    implicitHeight: cells.implicitHeight + 2 * look.paddingV
    Accessible.role: Accessible.StaticText
    Accessible.name: PhoneControlLooks.countersLabel(items)

    Rectangle {
        anchors.fill: parent
        radius: root.look.radius
        color: PhoneTokens.rowFill
    }

    Row {
        id: cells
        x: root.look.paddingH
        y: root.look.paddingV
        width: root.width - 2 * root.look.paddingH

        Repeater {
            model: root.items.length
            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Item {
                id: cell
                required property int index
                readonly property bool divided: PhoneControlLooks.counterHasDivider(index)
                objectName: "phoneCounter" + index
                width: cells.width / Math.max(1, root.items.length)
                implicitHeight: column.implicitHeight
                height: implicitHeight

                Rectangle {
                    objectName: "phoneCounterDivider"
                    visible: cell.divided
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.look.dividerWidth
                    height: root.look.dividerHeight
                    color: PhoneTokens.separator
                    // A hairline narrower than a pixel, drawn wherever it falls.
                    antialiasing: true
                }
                Column {
                    id: column
                    x: cell.divided ? root.look.cellLeading : 0
                    width: cell.width - x
                    spacing: root.look.lineSpacing
                    RollingText {
                        objectName: "phoneCounterValue"
                        text: root.items[cell.index] ? String(root.items[cell.index][0]) : ""
                        rolls: root.rolls
                        font.family: Fonts.tabularFamily
                        font.pixelSize: root.look.valueSize
                        font.weight: Font.DemiBold
                        color: Environment.palette.primary
                    }
                    Text {
                        objectName: "phoneCounterLabel"
                        width: column.width
                        textFormat: Text.PlainText
                        text: root.items[cell.index] ? String(root.items[cell.index][1]) : ""
                        font.family: Fonts.family
                        font.pixelSize: root.look.labelSize
                        color: Environment.palette.secondary
                        elide: Text.ElideRight
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
