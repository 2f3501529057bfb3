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
                        id: categoryCard
                        required property var modelData
                        objectName: "category:" + modelData.name
                        buttonStyle: ButtonKinds.PressableRow
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        hoverEnabled: !Environment.isStaticRender
                        ToolTip.delay: ProjectPageLooks.tooltipDelay
                        ToolTip.visible: HoverMoves.pointed
                        ToolTip.text: modelData.tooltip
                        Accessible.name: modelData.tooltip
                        onClicked: root.model.openCategory(modelData.index)

                        contentItem: InsightCategoryLabel {
                            card: categoryCard.modelData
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
