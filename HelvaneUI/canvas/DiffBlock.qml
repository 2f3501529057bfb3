import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The changes of one git worktree against its base: a header with the
// branch, the base and the totals, the changed files that open to show
// their lines, and the requests to merge it, open a pull request or
// remove it, each handed to the host as a sentence.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string path

    // The header's texts and flags (a map from C++).
    readonly property var header: diffModel.header

    implicitHeight: diffModel.form === DiffBlockModel.Diff ? content.implicitHeight
                  : diffModel.form === DiffBlockModel.Gone ? gone.implicitHeight : reading.implicitHeight

    DiffBlockModel {
        id: diffModel
        path: root.path
        context: root.context
        staticRender: root.Environment.isStaticRender
        shown: root.visible
    }

    Row {
        id: reading
        objectName: "diffReading"
        visible: diffModel.form === DiffBlockModel.Reading
        spacing: DiffBlockLooks.readingSpacing
        Spinner { anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: DiffBlockLooks.readingText
            font: DiffBlockLooks.messageFont
            color: root.Environment.palette.secondary
        }
    }

    Text {
        id: gone
        objectName: "diffGone"
        visible: diffModel.form === DiffBlockModel.Gone
        width: root.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: DiffBlockLooks.goneText
        font: DiffBlockLooks.messageFont
        color: root.Environment.palette.muted
    }

    Column {
        id: content
        objectName: "diffContent"
        visible: diffModel.form === DiffBlockModel.Diff
        width: root.width
        spacing: DiffBlockLooks.columnSpacing

        // The branch gives up its width first when the row is short; the
        // base and the totals keep theirs.
        Item {
            id: header
            objectName: "diffHeader"
            width: parent.width
            implicitHeight: Math.max(sides.implicitHeight, totals.implicitHeight)

            Row {
                id: sides
                anchors.verticalCenter: parent.verticalCenter
                spacing: DiffBlockLooks.headerSpacing

                Symbol {
                    id: mergeSymbol
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.triangle.merge"
                    size: DiffBlockLooks.mergeSymbolSize
                    color: DiffBlockLooks.blue
                }
                Text {
                    objectName: "diffBranch"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, Math.min(implicitWidth, header.width - totals.width - DiffBlockLooks.gapMinimum
                                                - mergeSymbol.width - arrow.width - base.width
                                                - 5 * DiffBlockLooks.headerSpacing))
                    textFormat: Text.PlainText
                    text: root.header.branch ?? ""
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font: DiffBlockLooks.branchFont
                    color: root.Environment.palette.primary
                }
                Symbol {
                    id: arrow
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.right"
                    size: DiffBlockLooks.arrowSymbolSize
                    color: root.Environment.palette.muted
                }
                Text {
                    id: base
                    objectName: "diffBase"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.header.base ?? ""
                    font: DiffBlockLooks.baseFont
                    color: root.Environment.palette.secondary
                }
            }
            Row {
                id: totals
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DiffBlockLooks.headerSpacing

                Text {
                    objectName: "diffAdded"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.header.added ?? ""
                    font: DiffBlockLooks.totalsFont
                    color: DiffBlockLooks.green
                }
                Text {
                    objectName: "diffDeleted"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.header.deleted ?? ""
                    font: DiffBlockLooks.totalsFont
                    color: DiffBlockLooks.red
                }
                Text {
                    objectName: "diffFiles"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.header.files ?? ""
                    font: DiffBlockLooks.filesFont
                    color: root.Environment.palette.muted
                }
            }
        }

        Text {
            objectName: "diffNoChanges"
            visible: root.header.noChanges ?? false
            textFormat: Text.PlainText
            text: DiffBlockLooks.noChangesText
            font: DiffBlockLooks.messageFont
            color: root.Environment.palette.muted
        }

        Item {
            objectName: "diffList"
            visible: diffModel.rows.length > 0
            width: parent.width
            implicitHeight: files.implicitHeight

            Rectangle {
                anchors.fill: parent
                radius: DiffBlockLooks.listRadius
                antialiasing: true
                color: DiffBlockLooks.listFill
            }
            RoundedClip {
                anchors.fill: parent
                radius: DiffBlockLooks.listRadius

                Column {
                    id: files
                    width: parent.width

                    Repeater {
                        model: diffModel.rows

                        // Qt 6.4's linter does not see the ids of the enclosing file inside an
                        // inline delegate; they resolve at run time.
                        // qmllint disable unqualified
                        Column {
                            id: file
                            objectName: "diffRow"
                            required property var modelData
                            readonly property bool opened: diffModel.openPaths.indexOf(modelData.path) >= 0
                            readonly property bool linesShown: modelData.hasLines
                                                               && diffModel.linesShown.indexOf(modelData.path) >= 0
                            width: files.width

                            FocusableButton {
                                id: toggle
                                objectName: "diffFileButton"
                                width: file.width
                                leftPadding: DiffBlockLooks.rowPaddingH
                                rightPadding: DiffBlockLooks.rowPaddingH
                                topPadding: DiffBlockLooks.rowPaddingV
                                bottomPadding: DiffBlockLooks.rowPaddingV
                                implicitHeight: label.implicitHeight + topPadding + bottomPadding
                                onClicked: diffModel.toggle(file.modelData.path)

                                // The folder gives up its width first when the row is
                                // short; the name and the counts keep theirs.
                                Item {
                                    id: label
                                    x: toggle.leftPadding
                                    y: toggle.topPadding
                                    width: toggle.availableWidth
                                    implicitHeight: Math.max(names.implicitHeight, counts.implicitHeight)

                                    Row {
                                        id: names
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: DiffBlockLooks.rowSpacing

                                        Symbol {
                                            id: chevron
                                            objectName: "diffChevron"
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "chevron.right"
                                            size: DiffBlockLooks.chevronSize
                                            color: root.Environment.palette.muted
                                            rotation: file.opened ? DiffBlockLooks.openTurn : 0
                                            Behavior on rotation {
                                                enabled: !root.Environment.isStaticRender
                                                NumberAnimation {
                                                    duration: DiffBlockLooks.openSpring.duration
                                                    easing: DiffBlockLooks.openSpring.easing
                                                }
                                            }
                                        }
                                        Row {
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: DiffBlockLooks.labelSpacing

                                            Text {
                                                id: fileName
                                                objectName: "diffFileName"
                                                anchors.verticalCenter: parent.verticalCenter
                                                textFormat: Text.PlainText
                                                text: file.modelData.name
                                                font: DiffBlockLooks.nameFont
                                                color: root.Environment.palette.primary
                                            }
                                            Text {
                                                objectName: "diffFileFolder"
                                                visible: file.modelData.folder !== ""
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: Math.max(0, Math.min(implicitWidth, label.width - counts.width
                                                                            - DiffBlockLooks.gapMinimum - chevron.width
                                                                            - fileName.width - DiffBlockLooks.labelSpacing
                                                                            - 3 * DiffBlockLooks.rowSpacing))
                                                textFormat: Text.PlainText
                                                text: file.modelData.folder
                                                elide: Text.ElideLeft
                                                maximumLineCount: 1
                                                font: DiffBlockLooks.folderFont
                                                color: root.Environment.palette.muted
                                            }
                                        }
                                    }
                                    Item {
                                        id: counts
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: file.modelData.binary ? binary.implicitWidth : bar.implicitWidth
                                        height: file.modelData.binary ? binary.implicitHeight : bar.implicitHeight

                                        Text {
                                            id: binary
                                            objectName: "diffBinary"
                                            visible: file.modelData.binary
                                            anchors.verticalCenter: parent.verticalCenter
                                            textFormat: Text.PlainText
                                            text: DiffBlockLooks.binaryText
                                            font: DiffBlockLooks.binaryFont
                                            color: root.Environment.palette.muted
                                        }
                                        ChangeBar {
                                            id: bar
                                            objectName: "diffChangeBar"
                                            visible: !file.modelData.binary
                                            anchors.verticalCenter: parent.verticalCenter
                                            added: file.modelData.added
                                            deleted: file.modelData.deleted
                                            cells: file.modelData.cells
                                        }
                                    }
                                }
                            }

                            Loader {
                                objectName: "diffFileLines"
                                active: file.linesShown
                                visible: active
                                width: file.width
                                opacity: active ? 1 : 0
                                Behavior on opacity {
                                    enabled: !root.Environment.isStaticRender
                                    NumberAnimation {
                                        duration: DiffBlockLooks.linesFade.duration
                                        easing: DiffBlockLooks.linesFade.easing
                                    }
                                }
                                sourceComponent: DiffLines {
                                    lines: file.modelData.lines
                                }
                            }

                            Rectangle {
                                objectName: "diffDivider"
                                visible: file.modelData.divider
                                width: file.width
                                height: DiffBlockLooks.dividerHeight
                                color: DiffBlockLooks.dividerFill
                            }
                        }
                    }
                }
            }
        }

        Text {
            objectName: "diffTruncated"
            visible: root.header.truncated ?? false
            textFormat: Text.PlainText
            text: DiffBlockLooks.truncatedText
            font: DiffBlockLooks.noteFont
            color: root.Environment.palette.muted
        }

        RowLayout {
            objectName: "diffActions"
            width: parent.width
            spacing: DiffBlockLooks.actionSpacing

            Repeater {
                model: diffModel.actions

                // qmllint disable unqualified
                PressScale {
                    id: action
                    ringRadius: height / 2
                    required property int index
                    required property var modelData
                    objectName: "diffAction_" + index
                    leftPadding: DiffBlockLooks.buttonPaddingH
                    rightPadding: DiffBlockLooks.buttonPaddingH
                    topPadding: DiffBlockLooks.buttonPaddingV
                    bottomPadding: DiffBlockLooks.buttonPaddingV
                    readonly property color ink: modelData.primary ? DiffBlockLooks.primaryButtonInk
                                                                   : root.Environment.palette.primary
                    onClicked: diffModel.press(index)

                    background: Rectangle {
                        radius: height / 2
                        antialiasing: true
                        color: action.modelData.primary ? DiffBlockLooks.primaryButtonFill : DiffBlockLooks.buttonFill
                    }
                    contentItem: Row {
                        spacing: DiffBlockLooks.buttonSpacing
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: action.modelData.symbol
                            size: DiffBlockLooks.buttonSymbolSize
                            color: action.ink
                        }
                        Text {
                            objectName: "diffActionLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: diffModel.labels[action.index] ?? ""
                            font: DiffBlockLooks.buttonFont
                            color: action.ink
                        }
                    }
                }
            }
            // The label gives up its width when a long button title needs it.
            Item {
                Layout.fillWidth: true
                implicitHeight: uncommitted.implicitHeight

                Row {
                    id: uncommitted
                    objectName: "diffUncommitted"
                    visible: root.header.uncommitted ?? false
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DiffBlockLooks.buttonSpacing
                    Symbol {
                        id: pencil
                        anchors.verticalCenter: parent.verticalCenter
                        name: "pencil"
                        size: DiffBlockLooks.noteSymbolSize
                        color: DiffBlockLooks.amber
                    }
                    Text {
                        objectName: "diffUncommittedText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, Math.min(implicitWidth, uncommitted.parent.width - pencil.width
                                                    - DiffBlockLooks.buttonSpacing))
                        textFormat: Text.PlainText
                        text: DiffBlockLooks.uncommittedText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: DiffBlockLooks.noteFont
                        color: DiffBlockLooks.amber
                    }
                }
            }
        }
    }
}
