import QtQuick
import HelvaneUI

// A group of phone rows on one rounded card, with an optional title above
// and note below. The rows touch each other, and nothing they draw reaches
// past the card's corners.
Column {
    id: root

    property string header
    property string footer
    default property alias content: rows.data

    readonly property var look: PhoneLooks.section()

    topPadding: look.top
    spacing: look.spacing

    Text {
        objectName: "phoneSectionHeader"
        visible: root.header.length > 0
        width: root.width
        leftPadding: root.look.headerLeading
        textFormat: Text.PlainText
        text: root.header
        font.family: Fonts.family
        font.pixelSize: root.look.headerSize
        font.weight: Font.DemiBold
        color: Environment.palette.primary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: root.header
    }

    RoundedClip {
        objectName: "phoneSectionCard"
        width: root.width
        height: rows.height
        radius: root.look.radius

        Rectangle {
            anchors.fill: parent
            radius: root.look.radius
            color: PhoneTokens.rowFill
        }
        Column {
            id: rows
            width: parent.width
        }
    }

    Text {
        objectName: "phoneSectionFooter"
        visible: root.footer.length > 0
        width: root.width
        leftPadding: root.look.footerPadding
        rightPadding: root.look.footerPadding
        textFormat: Text.PlainText
        text: root.footer
        font.family: Fonts.family
        font.pixelSize: root.look.footerSize
        color: Environment.palette.secondary
        wrapMode: Text.Wrap
    }
}
