import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import HelvaneUI

// A folder's git repository as a small tree, read through the host's
// loader: a header with the repository's name, owner, counts and working
// tree state, the current branch as the root with the other branches under
// it, and each branch's pull requests as chips. Branches the canvas asks to
// highlight are lit and pulse. Read-only.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string folder
    property var highlight
    readonly property int form: model.form
    readonly property var tree: model.tree

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    RepositoryTreeModel {
        id: model
        folder: root.folder
        highlight: root.highlight
        context: root.context
        staticRender: root.Environment.isStaticRender
        shown: root.visible
    }

    Column {
        id: column
        width: root.width

        Row {
            objectName: "repositoryReading"
            visible: model.form === RepositoryTreeModel.Reading
            spacing: RepositoryTreeLooks.readingSpacing
            Spinner { anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: model.readingText
                font: RepositoryTreeLooks.readingFont
                color: root.Environment.palette.secondary
            }
        }
        Text {
            objectName: "repositoryEmpty"
            visible: model.form === RepositoryTreeModel.Empty
            width: parent.width
            textFormat: Text.PlainText
            text: model.emptyText
            font: RepositoryTreeLooks.readingFont
            color: root.Environment.palette.muted
            wrapMode: Text.Wrap
        }
        Column {
            objectName: "repositoryTree"
            visible: model.form === RepositoryTreeModel.Tree
            width: parent.width
            readonly property var header: root.tree.header ?? ({})

            RowLayout {
                id: header
                width: parent.width
                spacing: RepositoryTreeLooks.headerSpacing
                readonly property var look: parent.header

                Item {
                    implicitWidth: RepositoryTreeLooks.tileSize
                    implicitHeight: RepositoryTreeLooks.tileSize
                    SmoothShape {
                        anchors.fill: parent
                        ShapePath {
                            fillColor: RepositoryTreeLooks.tileFill
                            strokeColor: "transparent"
                            PathSvg {
                                path: ShapePaths.roundedRect(RepositoryTreeLooks.tileSize, RepositoryTreeLooks.tileSize,
                                                             RepositoryTreeLooks.tileRadius)
                            }
                        }
                    }
                    Symbol {
                        anchors.centerIn: parent
                        name: "arrow.triangle.branch"
                        size: RepositoryTreeLooks.tileSymbolFont.pixelSize
                        color: root.Environment.palette.secondary
                    }
                }
                Column {
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    spacing: RepositoryTreeLooks.titleSpacing
                    Text {
                        objectName: "repositoryTitle"
                        width: Math.min(implicitWidth, parent.width)
                        textFormat: Text.PlainText
                        text: header.look.title ?? ""
                        font: RepositoryTreeLooks.titleFont
                        color: root.Environment.palette.primary
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                    Row {
                        spacing: RepositoryTreeLooks.countsSpacing
                        Text {
                            objectName: "repositoryOwner"
                            visible: header.look.hasOwner === true
                            textFormat: Text.PlainText
                            text: header.look.owner ?? ""
                            font: RepositoryTreeLooks.smallFont
                            color: root.Environment.palette.muted
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "repositoryBranches"
                            textFormat: Text.PlainText
                            text: header.look.branches ?? ""
                            font: RepositoryTreeLooks.smallFont
                            color: root.Environment.palette.muted
                        }
                        Text {
                            objectName: "repositoryPullRequests"
                            visible: text.length > 0
                            textFormat: Text.PlainText
                            text: header.look.pullRequests ?? ""
                            font: RepositoryTreeLooks.smallFont
                            color: root.Environment.palette.muted
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: RepositoryTreeLooks.leastGap
                }
                Item {
                    id: stateItem
                    objectName: "repositoryState"
                    readonly property bool clean: header.look.clean !== false
                    implicitWidth: stateLabel.implicitWidth + (clean ? 0 : 2 * RepositoryTreeLooks.capsulePaddingH)
                    implicitHeight: stateLabel.implicitHeight + (clean ? 0 : 2 * RepositoryTreeLooks.capsulePaddingV)
                    SmoothShape {
                        anchors.fill: parent
                        visible: !stateItem.clean
                        ShapePath {
                            fillColor: RepositoryTreeLooks.changedFill
                            strokeColor: "transparent"
                            PathSvg {
                                path: ShapePaths.roundedRect(stateItem.width, stateItem.height, stateItem.height / 2)
                            }
                        }
                    }
                    Row {
                        id: stateLabel
                        anchors.centerIn: parent
                        spacing: RepositoryTreeLooks.stateSpacing
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: header.look.stateSymbol ?? "checkmark.circle.fill"
                            size: RepositoryTreeLooks.stateIconSize
                            color: header.look.stateColor ?? "transparent"
                        }
                        Text {
                            objectName: "repositoryStateText"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: header.look.state ?? ""
                            font: RepositoryTreeLooks.stateFont
                            color: header.look.stateColor ?? "transparent"
                        }
                    }
                }
            }
            Item {
                width: 1
                height: RepositoryTreeLooks.headerBelow
            }
            ThreadTree {
                objectName: "repositoryBranchTree"
                width: parent.width
                rows: root.tree.rows ?? []
                indent: RepositoryTreeLooks.indent
                avatar: RepositoryTreeLooks.avatar
                // qmllint disable unqualified
                avatarDelegate: Item {
                    id: avatarItem
                    property var row: ({})
                    readonly property bool pull: row.kind === "pullRequest"
                    width: RepositoryTreeLooks.avatar
                    height: RepositoryTreeLooks.avatar
                    SmoothShape {
                        anchors.fill: parent
                        ShapePath {
                            fillColor: avatarItem.pull ? RepositoryTreeLooks.pullAvatarFill
                                                       : (avatarItem.row.avatarFill ?? "transparent")
                            strokeColor: "transparent"
                            PathSvg {
                                path: ShapePaths.roundedRect(RepositoryTreeLooks.avatar, RepositoryTreeLooks.avatar,
                                                             RepositoryTreeLooks.avatar / 2)
                            }
                        }
                    }
                    Symbol {
                        objectName: "branchSymbol"
                        anchors.centerIn: parent
                        name: avatarItem.pull ? "arrow.triangle.pull" : (avatarItem.row.symbol ?? "arrow.triangle.branch")
                        size: avatarItem.pull ? RepositoryTreeLooks.smallSymbolSize : RepositoryTreeLooks.branchSymbolSize
                        color: avatarItem.pull ? RepositoryTreeLooks.violet : (avatarItem.row.dot ?? "transparent")
                    }
                }
                contentDelegate: Item {
                    id: content
                    property var row: ({})
                    readonly property bool pull: row.kind === "pullRequest"
                    implicitHeight: pull ? chip.implicitHeight : branch.implicitHeight
                    height: implicitHeight
                    RepositoryBranchRow {
                        id: branch
                        visible: !content.pull
                        width: content.width
                        row: content.pull ? ({}) : content.row
                    }
                    PRChip {
                        id: chip
                        visible: content.pull
                        width: content.width
                        chip: content.pull ? content.row : ({})
                    }
                }
                // qmllint enable unqualified
            }
            Text {
                objectName: "repositoryMore"
                visible: text.length > 0
                leftPadding: RepositoryTreeLooks.moreLeading
                topPadding: RepositoryTreeLooks.moreTop
                textFormat: Text.PlainText
                text: root.tree.more ?? ""
                font: RepositoryTreeLooks.smallFont
                color: root.Environment.palette.muted
            }
            Text {
                objectName: "repositoryNote"
                visible: root.tree.hasNote === true
                width: parent.width
                topPadding: RepositoryTreeLooks.noteTop
                textFormat: Text.PlainText
                text: root.tree.note ?? ""
                font: RepositoryTreeLooks.smallFont
                color: root.Environment.palette.muted
                wrapMode: Text.Wrap
            }
        }
    }
}
