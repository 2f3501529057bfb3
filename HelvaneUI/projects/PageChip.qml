import QtQuick
import HelvaneUI

// A capsule chip of a project page: white with black ink while marked,
// faint otherwise, with an optional symbol before its label.
FocusableButton {
    id: root

    property string label
    property string symbol
    property bool marked: false

    ringRadius: height / 2
    verticalPadding: ProjectPageLooks.choicePaddingV

    hoverEnabled: !Environment.isStaticRender
    implicitWidth: row.implicitWidth + 2 * ProjectPageLooks.choicePaddingH
    implicitHeight: row.implicitHeight + 2 * root.verticalPadding
    Accessible.role: Accessible.CheckBox
    Accessible.checked: root.marked
    Accessible.name: root.label

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.marked ? ProjectPageLooks.markedChip : ProjectPageLooks.chipFill
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: ProjectPageLooks.chipGap

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.symbol.length > 0
            name: root.symbol
            size: ProjectPageLooks.choiceFont.pixelSize
            color: root.marked ? ProjectPageLooks.markedInk : root.Environment.palette.primary
        }
        Text {
            textFormat: Text.PlainText
            text: root.label
            font: ProjectPageLooks.choiceFont
            color: root.marked ? ProjectPageLooks.markedInk : root.Environment.palette.primary
        }
    }
}
