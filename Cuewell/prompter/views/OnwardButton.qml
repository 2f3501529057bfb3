import QtQuick
import HelvaneUI
import Cuewell

// A quiet button of the options panel whose label may end in a chevron: the
// press leads to a page of the host.
StyledButton {
    id: root

    property bool onward: false
    property string chevron
    readonly property var sizes: SetupLook.sizes

    buttonStyle: ButtonKinds.Quiet
    Accessible.name: text

    contentItem: Row {
        spacing: root.sizes.optionSpacing
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.text
            font: root.font
            color: root.look.foreground
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.onward
            name: root.chevron
            size: root.sizes.optionChevronSize
            color: root.look.foreground
        }
    }
}
