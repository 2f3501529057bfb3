import QtQuick
import HelvaneUI

// One project's results: the breadcrumb and title of the chosen stage,
// then the overview (pinned, recent, one row per kind) or the chosen kind's
// collection with its count, a search field when it is long, and its
// topic rows or results. A tap on a kind or topic row narrows the screen; a
// tap on a result hands it to the host. The host makes `results` (with the
// project and the first kind and topic) and shows load states on it.
Rectangle {
    id: root

    property ProjectResultsModel results: ProjectResultsModel {}
    readonly property var look: results.look(Environment.palette)
    readonly property real listRoom: Math.max(0, height - stack.y - content.y)

    color: look.background
    clip: true

    Column {
        id: stack
        x: root.look.horizontalPadding
        width: root.width - 2 * root.look.horizontalPadding

        PlainText {
            objectName: "projectBreadcrumb"
            width: stack.width
            topPadding: root.look.breadcrumbTop
            wrapMode: Text.NoWrap
            text: root.results.breadcrumb
            font: root.look.breadcrumbFont
            color: root.look.secondary
        }
        PlainText {
            objectName: "projectTitle"
            width: stack.width
            topPadding: root.look.titleTop
            wrapMode: Text.NoWrap
            text: root.results.title
            font: root.look.titleFont
            color: root.look.primary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        StateContainer {
            id: content
            objectName: "projectState"
            width: stack.width
            viewState: root.results.viewState
            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline component; they resolve at run time.
            // qmllint disable unqualified
            content: Component {
                Item {
                    property var value
                    implicitHeight: root.listRoom

                    StateContainer {
                        objectName: "projectEmpty"
                        visible: root.results.empty
                        width: parent.width
                        viewState: root.results.emptyState
                    }
                    Column {
                        id: collection
                        visible: !root.results.empty
                        width: parent.width

                        PlainText {
                            id: countLine
                            objectName: "projectCount"
                            width: collection.width
                            topPadding: root.look.countTop
                            wrapMode: Text.NoWrap
                            text: root.results.countLine
                            font: root.look.countFont
                            color: root.look.secondary
                        }
                        Item {
                            id: searchSlot
                            visible: root.results.searchable
                            width: collection.width
                            height: visible ? searchFace.height + 2 * root.look.searchMargin : 0

                            Rectangle {
                                id: searchFace
                                y: root.look.searchMargin
                                width: parent.width
                                height: field.implicitHeight + 2 * root.look.searchPadding
                                radius: root.look.searchRadius
                                color: root.look.surface

                                AdaptiveTextField {
                                    id: field
                                    objectName: "projectSearch"
                                    x: root.look.searchPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 2 * root.look.searchPadding
                                    placeholder: root.results.searchPlaceholder
                                    font: root.look.searchFont
                                    text: root.results.query
                                    onTextChanged: root.results.query = text
                                }
                            }
                        }
                        AdaptiveLazyVStack {
                            objectName: "projectList"
                            width: collection.width
                            height: Math.max(0, root.listRoom - countLine.height - searchSlot.height)
                            model: root.results.entries
                            delegate: entryDelegate
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline delegate; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: entryDelegate

        Item {
            id: slot
            required property var entry
            objectName: "projectEntry:" + entry.key
            width: stack.width
            height: shown.height

            Loader {
                id: shown
                width: slot.width
                sourceComponent: slot.entry.kind === "result" ? resultButton
                               : slot.entry.kind === "header" ? sectionHeader : drillRow
            }

            Component {
                id: sectionHeader
                SectionHeader {
                    objectName: "projectSection"
                    title: slot.entry.text
                }
            }
            Component {
                id: resultButton
                Item {
                    height: row.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: row.look.accessibleLabel
                    Accessible.onPressAction: root.results.open(slot.entry.key)

                    ResultRow {
                        id: row
                        objectName: "projectRow"
                        width: parent.width
                        result: slot.entry.result
                        projectName: root.results.projectName
                        now: root.results.now
                        showProject: false
                    }
                    Rectangle {
                        x: root.look.dividerInset
                        anchors.bottom: parent.bottom
                        width: parent.width - x
                        height: root.look.dividerHeight
                        color: root.look.divider
                    }
                    TapHandler {
                        onTapped: root.results.open(slot.entry.key)
                    }
                }
            }
            Component {
                id: drillRow
                Item {
                    objectName: slot.entry.kind === "kind" ? "projectKindRow" : "projectTopicRow"
                    height: Math.max(label.height, count.height) + 2 * root.look.rowPadding
                    Accessible.role: Accessible.Button
                    Accessible.name: slot.entry.text + ", " + slot.entry.count
                    Accessible.onPressAction: pick()

                    function pick() {
                        if (slot.entry.kind === "kind")
                            root.results.chooseKind(slot.entry.choice)
                        else
                            root.results.chooseTopic(slot.entry.choice)
                    }

                    Column {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - count.width - chevron.width - 2 * root.look.rowGap
                        spacing: root.look.detailSpacing

                        PlainText {
                            width: label.width
                            wrapMode: Text.NoWrap
                            text: slot.entry.text
                            font: slot.entry.kind === "kind" ? root.look.rowTitleFont : root.look.topicFont
                            color: root.look.primary
                        }
                        PlainText {
                            objectName: "projectTopicFirst"
                            visible: slot.entry.kind === "topic"
                            width: label.width
                            wrapMode: Text.NoWrap
                            maximumLineCount: 1
                            text: slot.entry.detail
                            font: root.look.detailFont
                            color: root.look.secondary
                        }
                    }
                    PlainText {
                        id: count
                        objectName: "projectRowCount"
                        anchors.right: chevron.left
                        anchors.rightMargin: root.look.rowGap
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        text: slot.entry.count
                        font: root.look.rowCountFont
                        color: root.look.secondary
                    }
                    Symbol {
                        id: chevron
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.look.chevron
                        size: root.look.chevronSize
                        color: root.look.muted
                    }
                    Rectangle {
                        x: root.look.dividerInset
                        anchors.bottom: parent.bottom
                        width: parent.width - x
                        height: root.look.dividerHeight
                        color: root.look.divider
                    }
                    TapHandler {
                        onTapped: parent.pick()
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
