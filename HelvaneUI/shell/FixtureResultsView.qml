import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The Results page over the result catalogue: at most five rows, each with
// its thumbnail, title, project and summary, an unseen dot and "View", and
// a link to every result once the catalogue holds six or more; the
// placeholder when there are no rows.
Item {
    id: root

    property CatalogueResultsPage model: CatalogueResultsPage {}

    readonly property var fonts: RoutePageLooks.fonts.catalogue
    readonly property var placeholder: ShellPageLooks.noCatalogueResults

    objectName: "fixtureResultsView"
    implicitWidth: 560
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: root.width
        spacing: 6

        ShellUnavailable {
            objectName: "catalogueEmpty"
            visible: root.model.empty
            Layout.fillWidth: true
            symbol: root.placeholder.symbol
            title: root.placeholder.title
            detail: root.placeholder.detail
        }
        Repeater {
            model: root.model.rows
            // qmllint disable unqualified
            RowLayout {
                id: resultRow
                required property var modelData
                objectName: "catalogueRow"
                Layout.fillWidth: true
                spacing: 10
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.title

                ResultThumb {
                    content: resultRow.modelData.content
                    kind: resultRow.modelData.kind
                    hue: RoutePageLooks.thumbHue
                    size: 30
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    Text {
                        objectName: "catalogueTitle"
                        Layout.fillWidth: true
                        text: resultRow.modelData.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: resultRow.modelData.unseen ? root.fonts.titleUnseen : root.fonts.title
                        color: root.Environment.palette.primary
                    }
                    Text {
                        objectName: "catalogueLine"
                        Layout.fillWidth: true
                        text: resultRow.modelData.line
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: root.fonts.line
                        color: root.Environment.palette.secondary
                    }
                }
                Rectangle {
                    objectName: "unseenDot"
                    visible: resultRow.modelData.unseen
                    implicitWidth: 6
                    implicitHeight: 6
                    radius: 3
                    color: RoutePageLooks.unreadDot
                    Accessible.ignored: true
                }
                StyledButton {
                    objectName: "viewResult"
                    buttonStyle: ButtonKinds.Chip
                    text: NotchLooks.texts.view
                    onClicked: root.model.view(resultRow.modelData.id)
                }
            }
            // qmllint enable unqualified
        }
        FocusableButton {
            id: all
            objectName: "allResults"
            visible: root.model.allLink.length > 0
            implicitWidth: contentItem.implicitWidth
            implicitHeight: contentItem.implicitHeight
            Accessible.role: Accessible.Button
            Accessible.name: root.model.allLink
            onClicked: root.model.openAll()
            background: Item {}
            contentItem: Text {
                text: root.model.allLink
                textFormat: Text.PlainText
                font: root.fonts.link
                color: root.Environment.palette.secondary
                opacity: all.pressed ? 0.6 : 1
            }
        }
    }
}
