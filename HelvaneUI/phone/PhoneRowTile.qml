import QtQuick
import HelvaneUI

// The 32-point leading tile of a phone row, as its `RowIcon` says: a
// provider tile, a brand mark or a symbol on the dark rounded tile, or a
// glyph or a name's initial (this one on a circle).
Item {
    id: root

    property rowicon icon

    implicitWidth: icon.side
    implicitHeight: icon.side

    ProviderTile {
        visible: root.icon.isProvider
        provider: root.icon.isProvider ? root.icon.value : "custom"
        size: root.icon.side
    }
    Rectangle {
        objectName: "phoneRowTileFill"
        visible: root.icon.present && !root.icon.isProvider
        anchors.fill: parent
        radius: root.icon.tileRadius
        color: root.icon.tileColor
    }
    BrandLogo {
        visible: root.icon.isBrand
        anchors.centerIn: parent
        markId: root.icon.isBrand ? root.icon.value : "custom"
        size: root.icon.markSize
    }
    Symbol {
        visible: root.icon.isSymbol
        anchors.centerIn: parent
        name: root.icon.isSymbol ? root.icon.value : ""
        size: root.icon.fontSize
    }
    Text {
        objectName: "phoneRowTileText"
        visible: root.icon.isText
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.icon.text
        font.family: Fonts.family
        font.pixelSize: root.icon.fontSize
        font.weight: root.icon.fontWeight
        color: Environment.palette.primary
    }
}
