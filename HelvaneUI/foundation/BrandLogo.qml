import QtQuick
import HelvaneUI

// The mark of a provider or service from the brand-mark registry (`markId`,
// or a provider's raw value): its picture when the library has one, else
// its glyph lettered in its accent colour.
Item {
    id: root

    property string markId: "claude"
    property real size: 24

    readonly property var look: IdentityLooks.brandLogo(markId, size)

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: look.label

    BrandMarkImage {
        objectName: "brandMarkImage"
        anchors.fill: parent
        visible: root.look.hasImage
        assetName: root.look.assetName
    }
    Text {
        objectName: "brandMarkGlyph"
        anchors.centerIn: parent
        visible: !root.look.hasImage
        textFormat: Text.PlainText
        text: root.look.glyph
        font.family: Fonts.family
        font.pixelSize: root.look.glyphSize
        font.weight: Font.DemiBold
        color: root.look.color
    }
}
