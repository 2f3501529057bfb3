import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The frame of a project page section: a header of symbol, title and an
// optional trailing text over the section's rows, 9 apart, padded on a
// faint rounded face.
Rectangle {
    id: root

    property string symbol
    property string title
    property string trailing
    default property alias content: rows.data

    implicitHeight: column.implicitHeight + 2 * ProjectPageLooks.sectionPadding
    Layout.fillWidth: true
    radius: ProjectPageLooks.sectionRadius
    color: ProjectPageLooks.sectionFill

    ColumnLayout {
        id: column
        x: ProjectPageLooks.sectionPadding
        y: ProjectPageLooks.sectionPadding
        width: root.width - 2 * ProjectPageLooks.sectionPadding
        spacing: ProjectPageLooks.sectionSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: ProjectPageLooks.headerSpacing

            Symbol {
                name: root.symbol
                size: ProjectPageLooks.sectionSymbolSize
                color: root.Environment.palette.secondary
            }
            Text {
                objectName: "sectionTitle"
                textFormat: Text.PlainText
                text: root.title
                font: ProjectPageLooks.sectionTitleFont
                color: root.Environment.palette.primary
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "sectionTrailing"
                visible: root.trailing.length > 0
                textFormat: Text.PlainText
                text: root.trailing
                font: ProjectPageLooks.trailingFont
                color: root.Environment.palette.muted
            }
        }
        ColumnLayout {
            id: rows
            Layout.fillWidth: true
            spacing: ProjectPageLooks.sectionSpacing
        }
    }
}
