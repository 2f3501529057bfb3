import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The first page of the Projects route: the user's projects as cards, the
// import of an existing folder, joining a shared project by invite and the
// outcome of the last import or join. Live the cards fill as many columns
// as fit; a still picture lays them three to a row.
ColumnLayout {
    id: root

    property ProjectsRouteModel route
    readonly property var list: route ? route.list : ({})

    spacing: ProjectsRouteLooks.pageSpacing

    RowLayout {
        Layout.fillWidth: true

        Text {
            textFormat: Text.PlainText
            text: root.list.title ?? ""
            font: ProjectsRouteLooks.titleFont
            color: root.Environment.palette.primary
        }
        Text {
            objectName: "projectCount"
            textFormat: Text.PlainText
            text: root.list.count ?? ""
            font: ProjectsRouteLooks.countFont
            color: root.Environment.palette.muted
        }
        Item { Layout.fillWidth: true }
        StyledButton {
            objectName: "joinProject"
            visible: root.list.hasJoin ?? false
            buttonStyle: ButtonKinds.Chip
            text: root.list.joinLabel ?? ""
            onClicked: root.route.toggleJoin()
        }
        StyledButton {
            objectName: "importExisting"
            buttonStyle: ButtonKinds.Chip
            symbol: "folder.badge.plus"
            text: root.list.importLabel ?? ""
            onClicked: root.route.chooseFolder()
        }
    }

    RowLayout {
        objectName: "joinRow"
        visible: root.list.joining ?? false
        Layout.fillWidth: true

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: ProjectsRouteLooks.fieldHeight
            radius: ProjectsRouteLooks.fieldRadius
            color: root.Environment.palette.surface
            border.width: 1
            border.color: root.Environment.palette.border

            AdaptiveTextField {
                objectName: "joinField"
                anchors.fill: parent
                anchors.leftMargin: ProjectsRouteLooks.fieldPadding
                anchors.rightMargin: ProjectsRouteLooks.fieldPadding
                controlled: true
                placeholder: root.list.joinPlaceholder ?? ""
                text: root.route ? root.route.joinCode : ""
                font: ProjectsRouteLooks.fieldFont
                onEdited: text => root.route.joinCode = text
            }
        }
        StyledButton {
            objectName: "acceptInvite"
            buttonStyle: ButtonKinds.Chip
            text: root.list.acceptLabel ?? ""
            enabled: root.list.canAccept ?? false
            onClicked: root.route.acceptInvite()
        }
    }

    Text {
        objectName: "joinNotice"
        visible: root.list.hasNotice ?? false
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.list.notice ?? ""
        font: ProjectsRouteLooks.noticeFont
        color: (root.list.noticeFailed ?? false) ? root.Environment.palette.error : root.Environment.palette.success
    }

    RowLayout {
        objectName: "importLine"
        visible: root.list.hasImportLine ?? false
        Layout.fillWidth: true

        Symbol {
            visible: !(root.list.importFailed ?? false)
            name: "checkmark.circle.fill"
            size: ProjectsRouteLooks.noticeFont.pixelSize
            color: root.Environment.palette.success
        }
        Text {
            objectName: "importLineText"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.list.importLine ?? ""
            font: ProjectsRouteLooks.noticeFont
            color: (root.list.importFailed ?? false) ? root.Environment.palette.error
                                                     : root.Environment.palette.success
        }
    }

    Text {
        objectName: "emptyProjects"
        visible: root.list.empty ?? false
        Layout.fillWidth: true
        topPadding: ProjectsRouteLooks.emptyTop
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.list.emptyText ?? ""
        font: ProjectsRouteLooks.emptyFont
        color: root.Environment.palette.secondary
    }

    AdaptiveScroll {
        objectName: "cardScroll"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Loader {
            width: parent.width
            sourceComponent: root.Environment.isStaticRender ? stillCards : liveCards
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate or component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: liveCards

        Grid {
            id: grid
            objectName: "cardGrid"
            readonly property int columnCount: root.route ? root.route.columns(width) : 1
            columns: columnCount
            columnSpacing: ProjectsRouteLooks.gridGap
            rowSpacing: ProjectsRouteLooks.gridGap
            topPadding: ProjectsRouteLooks.gridPadding
            bottomPadding: ProjectsRouteLooks.gridPadding

            Repeater {
                model: root.route ? root.route.cards : []

                ProjectCard {
                    required property var modelData
                    objectName: "card:" + modelData.id
                    width: root.route.cardWidth(grid.width, grid.columnCount)
                    card: modelData
                    editable: root.list.editsIcons ?? false
                    takesDrops: root.list.takesIconDrops ?? false
                    onOpen: root.route.openProject(modelData.id)
                    onEditIcon: root.route.editIcon(modelData.id)
                    onDropIcon: file => root.route.dropIcon(modelData.id, file)
                }
            }
        }
    }

    Component {
        id: stillCards

        Column {
            id: still
            objectName: "stillCards"
            spacing: ProjectsRouteLooks.gridGap

            Repeater {
                model: root.route ? root.route.stillRows : []

                Row {
                    id: stillRow
                    required property var modelData
                    objectName: "stillRow"
                    spacing: ProjectsRouteLooks.gridGap

                    Repeater {
                        model: stillRow.modelData.cards

                        ProjectCard {
                            required property var modelData
                            objectName: "card:" + modelData.id
                            width: root.route.cardWidth(still.width, ProjectsRouteLooks.stillColumns)
                            card: modelData
                        }
                    }
                    Repeater {
                        model: stillRow.modelData.fillers

                        Item {
                            objectName: "stillFiller"
                            width: root.route.cardWidth(still.width, ProjectsRouteLooks.stillColumns)
                            height: 1
                        }
                    }
                }
            }
        }
    }
}
