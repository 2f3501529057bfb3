import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The face of one file category's card: its symbol, name and count over
// the shortened path of its newest file.
Rectangle {
    id: root

    property var card: ({})

    implicitHeight: column.implicitHeight + 2 * ProjectPageLooks.cardVerticalPadding
    radius: ProjectPageLooks.cardRadius
    color: ProjectPageLooks.cardFill

    ColumnLayout {
        id: column
        x: ProjectPageLooks.cardHorizontalPadding
        y: ProjectPageLooks.cardVerticalPadding
        width: root.width - 2 * ProjectPageLooks.cardHorizontalPadding
        spacing: ProjectPageLooks.cardLineSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: ProjectPageLooks.headerSpacing

            Item {
                implicitWidth: ProjectPageLooks.cardSymbolFrame
                implicitHeight: ProjectPageLooks.cardSymbolSize
                Symbol {
                    anchors.centerIn: parent
                    name: root.card.symbol ?? ""
                    size: ProjectPageLooks.cardSymbolSize
                    color: ProjectPageLooks.cardSymbolBlue
                }
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.card.name ?? ""
                font: ProjectPageLooks.cardNameFont
                color: root.Environment.palette.primary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                text: root.card.count ?? ""
                font: ProjectPageLooks.cardCountFont
                color: root.Environment.palette.muted
            }
        }
        Text {
            objectName: "categoryRecent"
            visible: text.length > 0
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.card.recent ?? ""
            font: ProjectPageLooks.cardRecentFont
            color: root.Environment.palette.secondary
            maximumLineCount: 1
            elide: Text.ElideLeft
        }
    }
}
