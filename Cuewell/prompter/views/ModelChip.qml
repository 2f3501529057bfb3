import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The model the next call uses; each press steps to the next model the
// host offers. A still picture shows the name without a button.
T.AbstractButton {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var chip: model.modelChip
    readonly property var sizes: SetupLook.sizes

    enabled: !Environment.isStaticRender
    hoverEnabled: enabled
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    text: chip.title
    Accessible.name: text
    onClicked: root.model.nextModel()

    contentItem: Row {
        spacing: root.sizes.modelSpacing
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.chip.symbol
            size: root.sizes.modelSymbolSize
            color: root.chip.colour
        }
        Text {
            objectName: "modelTitle"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.chip.title
            color: root.chip.colour
            font.family: Fonts.family
            font.pixelSize: Math.round(root.sizes.modelTitleSize)
            font.weight: Font.Medium
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.chip.chevron
            size: root.sizes.modelChevronSize
            color: root.chip.colour
        }
    }
}
