import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// One of the call's files on the card: its kind, its name, its size when
// known, and the button that takes it off the call.
Rectangle {
    id: root

    property var file: ({ name: "", symbol: "", url: "" })
    property color colour: SetupLook.primary
    property string size
    property string tooltip
    property color removeColour: SetupLook.muted
    property string removeSymbol
    readonly property var sizes: SetupLook.sizes
    property real paddingH: sizes.lineChipPaddingH
    property real paddingV: sizes.lineChipPaddingV
    signal remove(url file)

    implicitWidth: content.implicitWidth + 2 * paddingH
    implicitHeight: content.implicitHeight + 2 * paddingV
    radius: height / 2

    HoverHandler {
        id: hover
        enabled: !root.Environment.isStaticRender
    }
    ToolTip.visible: hover.HoverMoves.pointed && root.tooltip.length > 0
    ToolTip.text: root.tooltip

    Row {
        id: content
        x: root.paddingH
        y: root.paddingV
        spacing: root.sizes.chipSpacing

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.file.symbol
            size: root.sizes.chipSymbolSize
            color: root.colour
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.file.name
            color: root.colour
            font.family: Fonts.family
            font.pixelSize: Math.round(root.sizes.chipNameSize)
            font.weight: Font.Medium
            maximumLineCount: 1
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.size.length > 0
            textFormat: Text.PlainText
            text: root.size
            color: root.removeColour
            font.family: Fonts.family
            font.pixelSize: Math.round(root.sizes.sizeSize)
            maximumLineCount: 1
        }
        T.AbstractButton {
            objectName: "removeFile"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            hoverEnabled: !root.Environment.isStaticRender
            onClicked: root.remove(root.file.url)
            contentItem: Symbol {
                name: root.removeSymbol
                size: root.sizes.removeSize
                color: root.removeColour
            }
        }
    }
}
