import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The last button of the meeting column: opens the options panel, and
// reads "Back to the brief" while the options or the talk editor are open.
T.AbstractButton {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var more: model.moreSettings
    readonly property var sizes: SetupLook.sizes

    hoverEnabled: !Environment.isStaticRender
    leftPadding: sizes.morePaddingH
    rightPadding: sizes.morePaddingH
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: sizes.moreHeight
    text: more.title
    Accessible.name: text
    onClicked: root.model.pressMoreSettings()

    contentItem: RowLayout {
        spacing: root.sizes.moreSpacing
        Symbol {
            visible: root.more.open
            name: root.more.backSymbol
            size: root.sizes.moreChevronSize
            color: root.more.colour
        }
        Symbol {
            name: root.more.symbol
            size: root.sizes.moreSymbolSize
            color: root.more.colour
        }
        Text {
            objectName: "moreTitle"
            textFormat: Text.PlainText
            text: root.more.title
            color: root.more.colour
            font.family: Fonts.family
            font.pixelSize: Math.round(root.sizes.moreTitleSize)
            font.weight: Font.DemiBold
        }
        Item {
            Layout.fillWidth: true
        }
        Symbol {
            visible: !root.more.open
            name: root.more.onwardSymbol
            size: root.sizes.moreChevronSize
            color: root.more.colour
        }
    }

    background: Rectangle {
        radius: root.sizes.moreRadius
        color: root.more.fill
    }
}
