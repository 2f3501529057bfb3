import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One project's page: the header with the way back, the picture, the
// name, kind and role, the folder button and "Customize view"; the row
// that links a folder of this computer; the invite control; the chips of
// the standard blocks while customising; and a scrolling body that is the
// project's own canvas, its standard page, a note while it is read, or a
// reduced page.
ColumnLayout {
    id: root

    property ProjectPageModel page: ProjectPageModel {}
    readonly property var header: page ? page.header : ({})
    readonly property var folderLink: page ? page.folderLink : ({})
    readonly property var shows: page ? page.shows : ({})
    readonly property var texts: page ? page.texts : ({})
    readonly property var people: page ? page.people : ({})

    spacing: ProjectPageLooks.pageSpacing

    RowLayout {
        objectName: "pageHeader"
        Layout.fillWidth: true
        spacing: ProjectPageLooks.rowSpacing

        FocusableButton {
            objectName: "pageBack"
            implicitWidth: back.implicitWidth
            implicitHeight: back.implicitHeight
            hoverEnabled: !Environment.isStaticRender
            Accessible.role: Accessible.Button
            Accessible.name: ProjectPageLooks.backLabel
            onClicked: root.page.back()
            Symbol {
                id: back
                name: "chevron.left"
                size: ProjectPageLooks.backSymbolSize
                color: root.Environment.palette.secondary
            }
        }
        ProjectAvatar {
            objectName: "pageAvatar"
            projectId: root.header.projectId ?? ""
            name: root.header.name ?? ""
            icon: root.header.icon ?? null
            size: ProjectPageLooks.avatarSize
            showEdit: false
            editable: root.header.editable ?? false
            takesDrops: root.header.takesDrops ?? false
            onEdit: root.page.editIcon()
            onDrop: file => root.page.dropIcon(file)
        }
        Text {
            objectName: "pageName"
            Layout.minimumWidth: 0
            Layout.preferredWidth: implicitWidth
            textFormat: Text.PlainText
            text: root.header.name ?? ""
            font: ProjectPageLooks.nameFont
            color: root.Environment.palette.primary
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "pageBadge"
            visible: (root.header.badge ?? "").length > 0
            implicitWidth: badge.implicitWidth + 2 * ProjectPageLooks.badgePaddingH
            implicitHeight: badge.implicitHeight + 2 * ProjectPageLooks.badgePaddingV
            radius: height / 2
            color: ProjectPageLooks.chipFill
            Text {
                id: badge
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: root.header.badge ?? ""
                font: ProjectPageLooks.badgeFont
                color: root.Environment.palette.secondary
            }
        }
        Text {
            objectName: "pageRole"
            visible: text.length > 0
            textFormat: Text.PlainText
            text: root.header.role ?? ""
            font: ProjectPageLooks.phaseFont
            color: root.Environment.palette.muted
        }
        Item { Layout.fillWidth: true }
        StyledButton {
            objectName: "pageFolder"
            visible: (root.header.folderLabel ?? "").length > 0
            buttonStyle: ButtonKinds.Chip
            text: root.header.folderLabel ?? ""
            onClicked: root.page.openFolder()
        }
        StyledButton {
            objectName: "pageCustomize"
            buttonStyle: ButtonKinds.Chip
            text: root.header.customizeLabel ?? ""
            onClicked: root.page.toggleCustomizing()
        }
    }

    RowLayout {
        objectName: "folderLink"
        visible: root.folderLink.shown ?? false
        Layout.fillWidth: true
        spacing: ProjectPageLooks.rowSpacing
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.folderLink.sentence ?? ""
            font: ProjectPageLooks.emptyNoteFont
            color: root.Environment.palette.secondary
        }
        StyledButton {
            objectName: "linkFolder"
            buttonStyle: ButtonKinds.Chip
            text: root.folderLink.button ?? ""
            onClicked: root.page.linkFolder()
        }
    }
    Text {
        objectName: "folderIssue"
        visible: (root.folderLink.shown ?? false) && (root.folderLink.issue ?? "").length > 0
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.folderLink.issue ?? ""
        font: ProjectPageLooks.smallNoteFont
        color: root.Environment.palette.error
    }

    ProjectInviteControl {
        objectName: "inviteControl"
        visible: root.page ? root.page.hasInvite : false
        Layout.fillWidth: true
        model: root.page ? root.page.invite : null
    }

    RowLayout {
        objectName: "customizeRow"
        visible: root.page ? root.page.customizing : false
        Layout.fillWidth: true
        spacing: ProjectPageLooks.headerSpacing

        Flow {
            Layout.fillWidth: true
            spacing: ProjectPageLooks.headerSpacing

            // Qt 6.4's linter does not see the ids of the enclosing file inside
            // an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Repeater {
                model: root.page ? root.page.chips : []

                PageChip {
                    required property var modelData
                    objectName: "blockChip:" + modelData.name
                    label: modelData.title
                    symbol: modelData.symbol
                    marked: modelData.chosen
                    verticalPadding: ProjectPageLooks.blockChipPaddingV
                    onClicked: root.page.toggleBlock(modelData.name)
                }
            }
            // qmllint enable unqualified
        }
        Text {
            Layout.alignment: Qt.AlignTop
            textFormat: Text.PlainText
            text: root.page ? root.page.personalNote : ""
            font: ProjectPageLooks.trailingFont
            color: root.Environment.palette.muted
        }
    }

    AdaptiveScroll {
        objectName: "pageBody"
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            id: body
            width: parent.width
            spacing: ProjectPageLooks.pageBodySpacing

            // The project's own canvas.
            RowLayout {
                objectName: "customNote"
                visible: root.page ? root.page.body === ProjectPageModel.Custom : false
                spacing: ProjectPageLooks.headerSpacing
                Symbol {
                    name: "sparkles"
                    size: ProjectPageLooks.sparkleSize
                    color: root.Environment.palette.muted
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: root.texts.customNote ?? ""
                    font: ProjectPageLooks.trailingFont
                    color: root.Environment.palette.muted
                }
            }
            Loader {
                objectName: "customCanvas"
                Layout.fillWidth: true
                active: root.page ? root.page.body === ProjectPageModel.Custom : false
                visible: active
                sourceComponent: customCanvas
            }

            // The standard page.
            ProjectInsightSections {
                objectName: "insightSections"
                visible: root.page ? root.page.body === ProjectPageModel.Standard : false
                Layout.fillWidth: true
                model: root.page ? root.page.sections : null
                context: root.page ? root.page.canvasContext : undefined
            }

            // While the project's folder is read.
            Item {
                objectName: "readingProject"
                visible: root.page ? root.page.body === ProjectPageModel.Reading : false
                Layout.fillWidth: true
                implicitHeight: ProjectPageLooks.readingMinHeight
                opacity: visible ? 1 : 0
                Behavior on opacity {
                    enabled: !root.Environment.isStaticRender && !root.Environment.reduceMotion
                    NumberAnimation {
                        duration: ProjectPageLooks.fade.duration
                        easing: ProjectPageLooks.fade.easing
                    }
                }
                Row {
                    anchors.centerIn: parent
                    spacing: ProjectPageLooks.rowSpacing
                    Spinner { anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        textFormat: Text.PlainText
                        text: root.texts.reading ?? ""
                        font: ProjectPageLooks.noteFont
                        color: root.Environment.palette.secondary
                    }
                }
            }

            // The people, the AIs and the cards of the standard and reduced pages.
            ProjectTeam {
                objectName: "projectTeam"
                visible: root.people.shown ?? false
                people: root.people
            }
            AgentNetworkView {
                objectName: "projectNetwork"
                visible: root.shows.network ?? false
                Layout.fillWidth: true
                model: root.page ? root.page.network : null
            }
            MastersConversationView {
                objectName: "projectThread"
                visible: root.shows.thread ?? false
                Layout.fillWidth: true
                model: root.page ? root.page.thread : null
            }
            ProjectNotesView {
                objectName: "projectNotes"
                visible: root.shows.notes ?? false
                Layout.fillWidth: true
                model: root.page ? root.page.notes : null
            }
            SharingSettings {
                objectName: "sharingSettings"
                visible: root.shows.sharing ?? false
                model: root.page ? root.page.sharing : null
            }
            Row {
                objectName: "readingFiles"
                visible: root.shows.readingFiles ?? false
                spacing: ProjectPageLooks.labelSpacing
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "sparkle.magnifyingglass"
                    size: ProjectPageLooks.noteFont.pixelSize
                    color: root.Environment.palette.secondary
                }
                Text {
                    textFormat: Text.PlainText
                    text: root.texts.reading ?? ""
                    font: ProjectPageLooks.noteFont
                    color: root.Environment.palette.secondary
                }
            }
            // qmllint disable unqualified
            Repeater {
                model: root.page ? root.page.standardBlocks : []

                ProjectStandardBlock {
                    required property string modelData
                    objectName: "block:" + modelData
                    page: root.page
                    name: modelData
                }
            }
            // qmllint enable unqualified
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: customCanvas
        ProjectPageScope {
            implicitHeight: canvas.implicitHeight
            page: root.page.pageContext
            CanvasBlocksView {
                id: canvas
                width: parent.width
                view: root.page.customPage
                shellData: root.page.shellData
                context: root.page.canvasContext
                showTitle: true
                from: CanvasColumnModel.Leading
            }
        }
    }
    // qmllint enable unqualified
}
