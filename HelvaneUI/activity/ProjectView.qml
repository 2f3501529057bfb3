import QtQuick
import HelvaneUI

// The page of one project: "‹ Home" and where the data comes from, the
// project's name and whether it is shared, then by load state the counters
// of its agents, the four tabs and the chosen tab's content: on Activity
// its agents by environment, each group folded to three rows until the
// user unfolds it. The host makes `page` and gives it the project, the
// snapshot's state and the tab to open on. A host that sizes the page gives
// its height, and the column scrolls in it; shown without one, the page is
// as tall as its whole column, so nothing is cut.
Rectangle {
    id: root

    property ProjectViewModel page: ProjectViewModel {}
    readonly property var look: page.look(Environment.palette)
    readonly property var texts: page.texts

    objectName: "projectView"
    implicitHeight: scroll.contentHeight
    color: Environment.palette.background
    clip: true

    AdaptiveScroll {
        id: scroll
        objectName: "projectScroll"
        anchors.fill: parent

        Column {
            id: column
            x: 19
            width: Math.max(0, scroll.width - 38)

            Item {
                width: column.width
                height: Math.max(back.implicitHeight, badge.implicitHeight) + 5

                PlainText {
                    id: back
                    objectName: "projectBack"
                    y: 5
                    wrapMode: Text.NoWrap
                    text: root.texts.back
                    font: Fonts.body
                    color: root.Environment.palette.secondary
                }
                ProvenanceBadge {
                    id: badge
                    objectName: "projectProvenance"
                    anchors.right: parent.right
                    anchors.verticalCenter: back.verticalCenter
                    visible: root.page.hasSnapshot
                    provenance: root.page.provenance
                }
            }
            PlainText {
                objectName: "projectName"
                width: column.width
                topPadding: 12
                text: root.page.name
                font: Fonts.title
                color: root.Environment.palette.primary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            PlainText {
                objectName: "projectSharing"
                width: column.width
                text: root.page.sharingLine
                font: Fonts.meta
                color: root.Environment.palette.secondary
            }
            StateContainer {
                objectName: "projectState"
                width: column.width
                viewState: root.page.viewState
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline component; they resolve at run time.
                // qmllint disable unqualified
                content: Component {
                    Column {
                        property var value
                        width: column.width

                        Item {
                            width: column.width
                            height: strip.height + 34

                            CounterStrip {
                                id: strip
                                objectName: "projectStrip"
                                y: 17
                                width: parent.width
                                items: root.page.strip
                            }
                        }
                        Rectangle {
                            objectName: "projectTabs"
                            width: column.width
                            height: tabRow.height + 6
                            radius: 11
                            antialiasing: true
                            color: root.look.barFill

                            Row {
                                id: tabRow
                                x: 3
                                y: 3
                                width: parent.width - 6
                                spacing: 4

                                Repeater {
                                    model: root.page.tabs

                                    Rectangle {
                                        id: segment
                                        required property string modelData
                                        readonly property bool chosen: root.page.tab === modelData
                                        objectName: "projectTab:" + modelData
                                        width: (tabRow.width - 3 * tabRow.spacing) / 4
                                        height: tabLabel.implicitHeight + 16
                                        radius: 8
                                        antialiasing: true
                                        color: chosen ? root.look.chosenFill : "transparent"
                                        Accessible.role: Accessible.PageTab
                                        Accessible.name: modelData
                                        Accessible.selected: chosen
                                        Accessible.onPressAction: root.page.chooseTab(segment.modelData)

                                        PlainText {
                                            id: tabLabel
                                            anchors.centerIn: parent
                                            wrapMode: Text.NoWrap
                                            text: segment.modelData
                                            font: root.look.tabFont
                                            color: segment.chosen ? root.look.chosenText : root.look.otherText
                                        }
                                        TapHandler {
                                            onTapped: root.page.chooseTab(segment.modelData)
                                        }
                                    }
                                }
                            }
                        }
                        StateContainer {
                            objectName: "projectNotice"
                            visible: root.page.notice["case"] !== undefined
                            width: column.width
                            viewState: visible ? root.page.notice : ({ "case": "empty", "text": "" })
                        }
                        Repeater {
                            model: root.page.groups
                            delegate: environmentGroup
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    // qmllint disable unqualified
    Component {
        id: environmentGroup

        Column {
            id: group
            required property var modelData
            objectName: "projectGroup:" + modelData.environment
            width: column.width

            Item {
                objectName: "projectGroupHeader"
                width: group.width
                height: groupLabel.implicitHeight + 22

                PlainText {
                    id: groupLabel
                    y: 17
                    wrapMode: Text.NoWrap
                    text: group.modelData.environment
                    font: root.look.groupFont
                    color: root.look.groupText
                }
                PlainText {
                    objectName: "projectGroupCount"
                    anchors.right: parent.right
                    y: 17
                    wrapMode: Text.NoWrap
                    text: group.modelData.count
                    font: root.look.groupFont
                    color: root.look.groupText
                }
            }
            ConnectorTree {
                width: group.width
                height: implicitHeight
                indent: 19

                AdaptiveLazyVStack {
                    id: rows
                    width: parent.width
                    // The live list is as tall as all its rows.
                    height: (item as ListView)?.contentHeight ?? (item as Item)?.implicitHeight ?? 0
                    model: group.modelData.rows
                    delegate: ListRow {
                        id: agent
                        required property var modelData
                        objectName: "projectAgent:" + modelData.id
                        width: rows.width
                        title: modelData.title
                        subtitle: modelData.subtitle
                        trailing: modelData.trailing
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.accessibleLabel

                        ProviderTile {
                            provider: agent.modelData.provider
                            size: 37
                            running: agent.modelData.running
                        }
                    }
                }
            }
            Item {
                visible: group.modelData.fold.length > 0
                width: group.width
                height: visible ? fold.height + 12 : 0

                StyledButton {
                    id: fold
                    objectName: "projectFold"
                    y: 6
                    width: parent.width
                    buttonStyle: ButtonKinds.Secondary
                    text: group.modelData.fold
                    onClicked: root.page.toggleGroup(group.modelData.environment)
                }
            }
        }
    }
    // qmllint enable unqualified
}
