import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import HelvaneUI

// The project's files by category: up to nine cards, three to a row, a
// short row filled out so every card keeps a third of the width. A card
// with a folder opens it.
InsightSection {
    id: root

    property ProjectInsightSectionsModel model
    readonly property var files: model ? model.files : ({})

    symbol: files.symbol ?? ""
    title: files.title ?? ""
    trailing: files.trailing ?? ""

    ColumnLayout {
        Layout.fillWidth: true
        spacing: ProjectPageLooks.cardGap
        visible: (root.files.rows ?? []).length > 0

        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.files.rows ?? []

            RowLayout {
                id: cardRow
                required property var modelData
                objectName: "categoryRow"
                Layout.fillWidth: true
                spacing: ProjectPageLooks.cardGap

                Repeater {
                    model: cardRow.modelData.cards

                    StyledButton {
                        id: card
                        required property var modelData
                        objectName: "category:" + modelData.name
                        buttonStyle: ButtonKinds.PressableRow
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        hoverEnabled: !Environment.isStaticRender
                        ToolTip.delay: ProjectPageLooks.tooltipDelay
                        ToolTip.visible: hovered
                        ToolTip.text: modelData.tooltip
                        Accessible.name: modelData.tooltip
                        onClicked: root.model.openCategory(modelData.index)

                        contentItem: Rectangle {
                            implicitHeight: cardColumn.implicitHeight + 2 * ProjectPageLooks.cardVerticalPadding
                            radius: ProjectPageLooks.cardRadius
                            color: ProjectPageLooks.cardFill

                            ColumnLayout {
                                id: cardColumn
                                x: ProjectPageLooks.cardHorizontalPadding
                                y: ProjectPageLooks.cardVerticalPadding
                                width: parent.width - 2 * ProjectPageLooks.cardHorizontalPadding
                                spacing: ProjectPageLooks.cardLineSpacing

                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: ProjectPageLooks.headerSpacing

                                    Item {
                                        implicitWidth: ProjectPageLooks.cardSymbolFrame
                                        implicitHeight: ProjectPageLooks.cardSymbolSize
                                        Symbol {
                                            anchors.centerIn: parent
                                            name: card.modelData.symbol
                                            size: ProjectPageLooks.cardSymbolSize
                                            color: ProjectPageLooks.cardSymbolBlue
                                        }
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        textFormat: Text.PlainText
                                        text: card.modelData.name
                                        font: ProjectPageLooks.cardNameFont
                                        color: root.Environment.palette.primary
                                        maximumLineCount: 1
                                        elide: Text.ElideRight
                                    }
                                    Text {
                                        textFormat: Text.PlainText
                                        text: card.modelData.count
                                        font: ProjectPageLooks.cardCountFont
                                        color: root.Environment.palette.muted
                                    }
                                }
                                Text {
                                    objectName: "categoryRecent"
                                    visible: card.modelData.recent.length > 0
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: card.modelData.recent
                                    font: ProjectPageLooks.cardRecentFont
                                    color: root.Environment.palette.secondary
                                    maximumLineCount: 1
                                    elide: Text.ElideLeft
                                }
                            }
                        }
                    }
                }
                Repeater {
                    model: cardRow.modelData.fillers

                    Item {
                        objectName: "categoryFiller"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: 1
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
