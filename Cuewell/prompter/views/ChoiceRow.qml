import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// One labelled row of the choices column: the title on the left, the
// control on the right.
RowLayout {
    id: root

    property string title
    property color titleColour: SetupLook.muted
    readonly property var sizes: SetupLook.sizes

    spacing: sizes.choiceSpacing
    Layout.minimumHeight: sizes.choiceHeight

    Text {
        textFormat: Text.PlainText
        text: root.title
        color: root.titleColour
        font.family: Fonts.family
        font.pixelSize: Math.round(root.sizes.choiceTitleSize)
        font.weight: Font.Medium
        maximumLineCount: 1
    }
    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: root.sizes.choiceGap - root.spacing
    }
}
