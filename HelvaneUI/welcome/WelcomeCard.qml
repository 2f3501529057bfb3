import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A card of the welcome steps: a tinted symbol beside a title and a detail
// that wraps over as many lines as it needs, on the dark rounded fill, as
// wide as its container.
Rectangle {
    id: root

    property welcomecard card

    implicitHeight: content.implicitHeight + 2 * MacWelcomeLooks.cardPadding
    radius: MacWelcomeLooks.cardRadius
    color: MacWelcomeLooks.cardColour

    RowLayout {
        id: content
        x: MacWelcomeLooks.cardPadding
        y: MacWelcomeLooks.cardPadding
        width: root.width - 2 * MacWelcomeLooks.cardPadding
        spacing: MacWelcomeLooks.cardSpacing

        Symbol {
            objectName: "cardSymbol"
            Layout.alignment: Qt.AlignTop
            name: root.card.symbol
            size: MacWelcomeLooks.cardSymbolFont
            color: MacWelcomeLooks.tint(root.Environment.palette, root.card.tint)
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: MacWelcomeLooks.cardLineSpacing
            Text {
                objectName: "cardTitle"
                Layout.fillWidth: true
                text: root.card.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Fonts.family
                font.pixelSize: MacWelcomeLooks.cardTitleFont
                font.weight: Font.DemiBold
                color: root.Environment.palette.primary
            }
            Text {
                objectName: "cardDetail"
                Layout.fillWidth: true
                text: root.card.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Fonts.family
                font.pixelSize: MacWelcomeLooks.smallFont
                color: root.Environment.palette.secondary
            }
        }
    }
}
