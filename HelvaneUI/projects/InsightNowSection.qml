import QtQuick
import QtQuick.Layouts
import HelvaneUI

// Who is working on the project now: a live dot and the first three
// working AIs as chips, or a quiet line when nobody is, and the button to
// ask about the project, on a faint rounded panel.
Rectangle {
    id: root

    property ProjectInsightSectionsModel model
    readonly property var now: model ? model.now : ({})

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * ProjectPageLooks.nowVerticalPadding
    radius: ProjectPageLooks.nowRadius
    color: ProjectPageLooks.nowFill

    RowLayout {
        id: row
        x: ProjectPageLooks.nowHorizontalPadding
        y: ProjectPageLooks.nowVerticalPadding
        width: root.width - 2 * ProjectPageLooks.nowHorizontalPadding
        spacing: ProjectPageLooks.nowSpacing

        LiveDot {
            objectName: "nowLiveDot"
            visible: root.now.active ?? false
            color: ProjectPageLooks.workBlue
            size: ProjectPageLooks.nowDotSize
            active: true
        }
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: root.now.chips ?? []

            Rectangle {
                id: chip
                required property var modelData
                objectName: "workerChip:" + modelData.id
                implicitWidth: chipRow.implicitWidth + 2 * ProjectPageLooks.chipHorizontalPadding
                implicitHeight: chipRow.implicitHeight + 2 * ProjectPageLooks.chipVerticalPadding
                Layout.maximumWidth: implicitWidth
                Layout.fillWidth: true
                radius: height / 2
                color: ProjectPageLooks.workChipFill
                clip: true

                RowLayout {
                    id: chipRow
                    x: ProjectPageLooks.chipHorizontalPadding
                    y: ProjectPageLooks.chipVerticalPadding
                    width: chip.width - 2 * ProjectPageLooks.chipHorizontalPadding
                    spacing: ProjectPageLooks.headerSpacing

                    ProviderTile {
                        provider: chip.modelData.provider
                        size: ProjectPageLooks.chipTileSize
                        running: true
                    }
                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: chip.modelData.title
                        font: ProjectPageLooks.chipTitleFont
                        color: root.Environment.palette.primary
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: chip.modelData.phase
                        font: ProjectPageLooks.chipPhaseFont
                        color: root.Environment.palette.secondary
                        maximumLineCount: 1
                    }
                }
            }
        }
        // qmllint enable unqualified
        Symbol {
            visible: !(root.now.active ?? false)
            name: "moon.zzz"
            size: ProjectPageLooks.nowIdleSymbolSize
            color: root.Environment.palette.muted
        }
        Text {
            objectName: "nowIdle"
            visible: !(root.now.active ?? false)
            textFormat: Text.PlainText
            text: root.now.idleText ?? ""
            font: ProjectPageLooks.noteFont
            color: root.Environment.palette.secondary
        }
        Item { Layout.fillWidth: true }
        StyledButton {
            objectName: "askAboutProject"
            buttonStyle: ButtonKinds.Chip
            text: root.now.askLabel ?? ""
            onClicked: root.model.ask()
        }
    }
}
