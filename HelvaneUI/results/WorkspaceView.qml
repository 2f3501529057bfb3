import QtQuick
import HelvaneUI

// The desktop workspace screen: the projects sidebar (title and count, the
// search field, the projects by load state) beside one conversation with
// the user's AI (header, turns, composer). The host makes `workspace` and
// gives it the snapshot's state, the store and "Close".
Item {
    id: root

    property WorkspaceModel workspace: WorkspaceModel {}
    readonly property var look: workspace.look(Environment.palette)
    readonly property var texts: workspace.texts

    objectName: "workspaceView"
    clip: true
    Component.onCompleted: workspace.followHooksOf(root)

    Rectangle {
        anchors.fill: parent
        visible: !root.look.ambient
        color: root.look.background
    }
    AmbientBackdrop {
        anchors.fill: parent
        visible: root.look.ambient
    }

    Item {
        id: sidebar
        objectName: "workspaceSidebar"
        visible: root.workspace.sidebarVisible
        width: visible ? 232 : 0
        height: parent.height

        Rectangle {
            anchors.fill: parent
            color: root.look.sidebarFill
        }
        Column {
            id: sidebarColumn
            x: 12
            y: 16
            width: parent.width - 24

            Item {
                width: sidebarColumn.width
                height: sidebarTitle.implicitHeight

                PlainText {
                    id: sidebarTitle
                    objectName: "sidebarTitle"
                    x: 4
                    wrapMode: Text.NoWrap
                    text: root.texts.projects
                    font: root.look.titleFont
                    color: root.Environment.palette.primary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                PlainText {
                    objectName: "sidebarCount"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.baseline: sidebarTitle.baseline
                    wrapMode: Text.NoWrap
                    text: root.workspace.projectCount
                    font: root.look.countFont
                    color: root.Environment.palette.muted
                }
            }
            Item {
                width: sidebarColumn.width
                height: search.height + 22

                LitSurface {
                    id: search
                    y: 12
                    width: parent.width
                    height: searchField.implicitHeight + 16
                    radius: 10
                    strength: 0.8
                    Accessible.role: Accessible.EditableText
                    Accessible.name: root.texts.search

                    Symbol {
                        id: glass
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        name: "magnifyingglass"
                        size: 11
                        color: root.look.searchMuted
                    }
                    AdaptiveTextField {
                        id: searchField
                        objectName: "projectSearch"
                        x: glass.x + glass.width + 7
                        anchors.verticalCenter: parent.verticalCenter
                        width: search.width - x - 10
                        placeholder: root.texts.search
                        font: root.look.searchFont
                        textColor: root.look.searchText
                        placeholderColor: root.look.searchMuted
                        text: root.workspace.query
                        onTextChanged: root.workspace.query = text
                    }
                }
            }
            StateContainer {
                id: projectState
                objectName: "projectState"
                width: sidebarColumn.width
                viewState: root.workspace.viewState
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline component; they resolve at run time.
                // qmllint disable unqualified
                content: Component {
                    Item {
                        property var value
                        implicitHeight: Math.max(0, sidebar.height - sidebarColumn.y - projectState.y)

                        PlainText {
                            objectName: "noMatchingProjects"
                            visible: root.workspace.noMatches
                            padding: 8
                            text: root.texts.noMatches
                            font: Fonts.meta
                            color: root.Environment.palette.secondary
                        }
                        AdaptiveLazyVStack {
                            objectName: "projectList"
                            visible: !root.workspace.noMatches
                            width: parent.width
                            height: parent.height
                            spacing: 1
                            model: root.workspace.projects
                            delegate: projectRow
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
    Rectangle {
        objectName: "sidebarDivider"
        visible: sidebar.visible
        x: sidebar.width
        width: 0.75
        height: parent.height
        gradient: Gradient {
            GradientStop { position: 0; color: root.look.dividerTop }
            GradientStop { position: 1; color: root.look.dividerBottom }
        }
    }

    Item {
        id: main
        x: sidebar.visible ? sidebar.width + 0.75 + 22 : 22
        y: 18
        width: root.width - x - 22
        height: root.height - 36

        Item {
            id: header
            objectName: "workspaceHeader"
            width: main.width
            height: Math.max(mark.height, headerText.implicitHeight) + 6

            AssistantMark {
                id: mark
                objectName: "workspaceMark"
                size: 34
                activity: root.workspace.activity
            }
            Column {
                id: headerText
                x: mark.width + 12
                anchors.verticalCenter: mark.verticalCenter
                spacing: 3

                PlainText {
                    objectName: "workspaceTitle"
                    wrapMode: Text.NoWrap
                    text: root.texts.yourAI
                    font: root.look.nameFont
                    color: root.Environment.palette.primary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                LiveCounts {
                    objectName: "workspaceCounts"
                    visible: root.workspace.hasSnapshot
                    working: root.workspace.working
                    ready: root.workspace.ready
                    needsYou: root.workspace.needsYou
                    size: 11.5
                }
                PlainText {
                    objectName: "workspaceOneAssistant"
                    visible: !root.workspace.hasSnapshot
                    wrapMode: Text.NoWrap
                    text: root.texts.oneAssistant
                    font: Fonts.meta
                    color: root.Environment.palette.secondary
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: mark.verticalCenter
                spacing: 12

                ProvenanceBadge {
                    objectName: "workspaceProvenance"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.workspace.hasSnapshot
                    provenance: root.workspace.provenance
                }
                StyledButton {
                    objectName: "workspaceClose"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.workspace.showsClose
                    buttonStyle: ButtonKinds.Chip
                    text: root.texts.close
                    onClicked: root.workspace.close()
                }
            }
        }

        ListView {
            id: conversation
            objectName: "conversation"
            y: header.height
            width: main.width
            height: main.height - y - composer.height
            clip: true
            interactive: !root.Environment.isStaticRender
            topMargin: 14
            bottomMargin: 14
            spacing: 14
            boundsBehavior: Flickable.StopAtBounds
            model: root.workspace.messages
            // Qt 6.4's linter does not see the ids of the enclosing file in
            // the list's inline components; they resolve at run time.
            // qmllint disable unqualified
            header: PlainText {
                objectName: "conversationHint"
                width: conversation.width
                height: root.workspace.showsHint ? implicitHeight : 0
                visible: root.workspace.showsHint
                topPadding: 20
                text: root.texts.hint
                font: Fonts.meta
                color: root.Environment.palette.secondary
            }
            delegate: MessageBubble {
                required property var entry
                width: conversation.width
                look: entry
                actions: root.workspace.actions
            }
            // qmllint enable unqualified

            function report() {
                root.workspace.scrolled(contentY - originY + topMargin, height, contentHeight + topMargin + bottomMargin)
            }
            onContentYChanged: report()
            onHeightChanged: report()
            onContentHeightChanged: report()

            Connections {
                target: root.workspace
                function onEndWanted(row) {
                    conversation.positionViewAtIndex(row, ListView.End)
                }
            }
        }

        GlobalComposer {
            id: composer
            anchors.bottom: parent.bottom
            width: main.width
            model: root.workspace.composer
        }
    }

    // qmllint disable unqualified
    Component {
        id: projectRow

        Item {
            id: row
            required property var entry
            objectName: "projectRow:" + entry.id
            width: sidebarColumn.width
            height: rowLabel.implicitHeight + 12
            Accessible.role: Accessible.Button
            Accessible.name: entry.accessibleLabel
            Accessible.onPressAction: root.workspace.select(row.entry.id)

            Rectangle {
                anchors.fill: parent
                radius: 9
                antialiasing: true
                color: root.look.selectedFill
                border.width: 0.6
                border.color: root.look.selectedBorder
                opacity: row.entry.selected ? 1 : 0

                Behavior on opacity {
                    enabled: !root.Environment.isStaticRender
                    MotionAnimation {
                        context: MotionContexts.Handoff
                        reduceMotion: root.Environment.reduceMotion
                    }
                }
            }
            Item {
                id: rowLabel
                x: 7
                width: row.width - 14
                implicitHeight: Math.max(name.implicitHeight, trail.height)
                anchors.verticalCenter: parent.verticalCenter

                PlainText {
                    id: name
                    objectName: "projectName"
                    width: Math.min(implicitWidth, rowLabel.width - trail.width - 11)
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                    text: row.entry.name
                    font: row.entry.selected ? root.look.selectedRowFont : root.look.rowFont
                    color: row.entry.selected ? root.Environment.palette.primary : root.look.rowName
                }
                Item {
                    id: trail
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: hand.visible ? hand.width : live.visible ? live.width : 0
                    height: Math.max(hand.height, live.height)

                    Symbol {
                        id: hand
                        objectName: "projectNeedsYou"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.entry.trailing === "needsYou"
                        name: "hand.raised.fill"
                        size: 9
                        color: root.Environment.palette.warning
                        Accessible.role: Accessible.Graphic
                        Accessible.name: root.texts.needsYou
                    }
                    Row {
                        id: live
                        objectName: "projectActive"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.entry.trailing === "active"
                        spacing: 4

                        LiveDot {
                            anchors.verticalCenter: parent.verticalCenter
                            color: root.look.liveDot
                            size: 5
                            active: row.entry.pulses
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.NoWrap
                            text: row.entry.activeCount
                            font: root.look.activeFont
                            color: root.Environment.palette.muted
                        }
                    }
                }
            }
            TapHandler {
                onTapped: root.workspace.select(row.entry.id)
            }
        }
    }
    // qmllint enable unqualified
}
