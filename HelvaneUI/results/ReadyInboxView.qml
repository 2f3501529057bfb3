import QtQuick
import HelvaneUI

// The inbox of results: the "Ready" title with where the data comes from,
// the catalogue's counts, the three filters, the search field, and the
// list: "Priority" over the four most pressing rows, then the others by
// project and day, fifty at a time. A click on a row hands it to the host.
// The host makes `inbox` (seeding its filter and search text) and shows
// load states on it.
Item {
    id: root

    property ReadyInboxModel inbox: ReadyInboxModel {}
    readonly property var look: inbox.look(Environment.palette)
    // Where the list starts and how much room it has below.
    readonly property real listRoom: Math.max(0, height - stack.y - content.y)

    clip: true

    Rectangle {
        anchors.fill: parent
        visible: !root.look.ambient
        color: root.look.background
    }
    AmbientBackdrop {
        anchors.fill: parent
        visible: root.look.ambient
    }

    Column {
        id: stack
        x: root.look.horizontalPadding
        y: root.look.topPadding
        width: root.width - 2 * root.look.horizontalPadding

        Item {
            width: stack.width
            height: Math.max(title.visible ? title.implicitHeight : 0, badge.implicitHeight)

            PlainText {
                id: title
                objectName: "inboxTitle"
                visible: root.inbox.showsTitle
                wrapMode: Text.NoWrap
                text: root.look.title
                font: root.look.titleFont
                color: root.look.primary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ProvenanceBadge {
                id: badge
                objectName: "inboxProvenance"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.inbox.hasCatalogue
                provenance: root.inbox.provenance
            }
        }

        Row {
            objectName: "inboxCounts"
            visible: root.inbox.hasCatalogue
            topPadding: root.look.countsTop
            spacing: root.look.countsSpacing

            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Repeater {
                model: root.inbox.counts

                Row {
                    id: count
                    required property var modelData
                    objectName: "inboxCount:" + modelData.kind
                    spacing: root.look.countSpacing
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.value + " " + modelData.label

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.look.countDot
                        height: width
                        radius: width / 2
                        antialiasing: true
                        color: count.modelData.kind === "ready" ? root.look.readyDot
                             : count.modelData.kind === "needsYou" ? root.look.needsYouDot : root.look.unreadDot
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        text: count.modelData.value
                        font: root.look.countNumberFont
                        color: root.look.primary
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.NoWrap
                        text: count.modelData.label
                        font: root.look.countLabelFont
                        color: root.look.secondary
                    }
                }
            }
            // qmllint enable unqualified
        }

        Item {
            width: stack.width
            height: root.look.barTop + bar.height

            LitSurface {
                id: bar
                objectName: "inboxFilters"
                y: root.look.barTop
                width: parent.width
                height: filters.height + 2 * root.look.barPadding
                radius: root.look.surfaceRadius
                strength: root.look.surfaceStrength

                readonly property real slotWidth: (width - 2 * root.look.barPadding
                                                   - (root.inbox.filterNames.length - 1) * root.look.barSpacing)
                                                  / root.inbox.filterNames.length

                SoftShadow {
                    anchors.fill: highlight
                    color: root.look.highlightShadow
                    blur: root.look.highlightShadowRadius
                    offsetY: root.look.highlightShadowY
                    radius: root.look.highlightRadius
                }
                Rectangle {
                    id: highlight
                    x: root.look.barPadding + root.inbox.filter * (bar.slotWidth + root.look.barSpacing)
                    y: root.look.barPadding
                    width: bar.slotWidth
                    height: filters.height
                    radius: root.look.highlightRadius
                    antialiasing: true
                    gradient: Gradient {
                        GradientStop { position: 0; color: root.look.highlightTop }
                        GradientStop { position: 1; color: root.look.highlightBottom }
                    }

                    Behavior on x {
                        enabled: !root.Environment.isStaticRender
                        MotionAnimation {
                            context: MotionContexts.Tab
                            reduceMotion: root.Environment.reduceMotion
                        }
                    }
                }
                Row {
                    id: filters
                    x: root.look.barPadding
                    y: root.look.barPadding
                    spacing: root.look.barSpacing

                    // qmllint disable unqualified
                    Repeater {
                        model: root.inbox.filterNames

                        Item {
                            id: filterButton
                            required property string modelData
                            required property int index
                            readonly property bool current: root.inbox.filter === index
                            objectName: "inboxFilter:" + modelData
                            width: bar.slotWidth
                            height: label.implicitHeight + 2 * root.look.filterPadding
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData
                            Accessible.selected: current
                            Accessible.onPressAction: root.inbox.filter = index

                            PlainText {
                                id: label
                                anchors.centerIn: parent
                                wrapMode: Text.NoWrap
                                text: filterButton.modelData
                                font: filterButton.current ? root.look.currentFilterFont : root.look.filterFont
                                color: filterButton.current ? root.look.currentFilterColor : root.look.filterColor
                            }
                            TapHandler {
                                onTapped: root.inbox.filter = filterButton.index
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }

        Item {
            width: stack.width
            height: search.height + 2 * root.look.searchMargin

            LitSurface {
                id: search
                y: root.look.searchMargin
                width: parent.width
                height: field.implicitHeight + 2 * root.look.searchVerticalPadding
                radius: root.look.surfaceRadius
                strength: root.look.surfaceStrength
                Accessible.role: Accessible.EditableText
                Accessible.name: root.look.searchPlaceholder

                Symbol {
                    id: glass
                    x: root.look.searchHorizontalPadding
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.look.searchSymbol
                    size: root.look.searchSymbolSize
                    color: root.look.searchSymbolColor
                }
                AdaptiveTextField {
                    id: field
                    objectName: "inboxSearch"
                    x: glass.x + glass.width + root.look.searchSpacing
                    anchors.verticalCenter: parent.verticalCenter
                    width: search.width - x - root.look.searchHorizontalPadding
                    placeholder: root.look.searchPlaceholder
                    font: root.look.searchFont
                    textColor: root.look.searchText
                    placeholderColor: root.look.searchPlaceholderColor
                    text: root.inbox.query
                    onTextChanged: root.inbox.query = text
                }
            }
        }

        StateContainer {
            id: content
            objectName: "inboxState"
            width: stack.width
            viewState: root.inbox.viewState
            // Qt 6.4's linter does not see the ids of the enclosing file
            // inside an inline component; they resolve at run time.
            // qmllint disable unqualified
            content: Component {
                Item {
                    property var value
                    implicitHeight: root.listRoom

                    StateContainer {
                        objectName: "inboxEmpty"
                        visible: root.inbox.listEmpty
                        width: parent.width
                        viewState: root.inbox.emptyState
                    }
                    AdaptiveLazyVStack {
                        objectName: "inboxList"
                        visible: !root.inbox.listEmpty
                        width: parent.width
                        height: parent.height
                        model: root.inbox.entries
                        delegate: entryDelegate
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // qmllint disable unqualified
    Component {
        id: entryDelegate

        Item {
            id: slot
            required property var entry
            objectName: "inboxEntry:" + entry.key
            width: stack.width
            height: shown.height

            Loader {
                id: shown
                width: slot.width
                sourceComponent: slot.entry.kind === "row" ? rowButton
                               : slot.entry.kind === "group" ? groupHeader
                               : slot.entry.kind === "more" ? moreButton : priorityHeader
            }

            Component {
                id: priorityHeader
                Item {
                    height: header.implicitHeight + root.look.priorityTop
                    SectionHeader {
                        id: header
                        objectName: "inboxPriority"
                        y: root.look.priorityTop
                        width: parent.width
                        title: slot.entry.text
                    }
                }
            }
            Component {
                id: groupHeader
                PlainText {
                    objectName: "inboxGroup"
                    topPadding: root.look.groupTop
                    bottomPadding: root.look.groupBottom
                    wrapMode: Text.NoWrap
                    text: slot.entry.text
                    font: root.look.groupFont
                    color: root.look.secondary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Component {
                id: rowButton
                Item {
                    height: row.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: row.look.accessibleLabel
                    Accessible.onPressAction: root.inbox.open(slot.entry.key)

                    ResultRow {
                        id: row
                        objectName: "inboxRow"
                        width: parent.width
                        result: slot.entry.result
                        projectName: slot.entry.text
                        now: root.inbox.now
                        showProject: true
                    }
                    Rectangle {
                        x: root.look.dividerInset
                        anchors.bottom: parent.bottom
                        width: parent.width - x
                        height: root.look.dividerHeight
                        color: root.look.divider
                    }
                    TapHandler {
                        onTapped: root.inbox.open(slot.entry.key)
                    }
                }
            }
            Component {
                id: moreButton
                Item {
                    height: more.height + 2 * root.look.moreMargin
                    StyledButton {
                        id: more
                        objectName: "inboxShowMore"
                        y: root.look.moreMargin
                        width: parent.width
                        buttonStyle: ButtonKinds.Secondary
                        text: slot.entry.text
                        onClicked: root.inbox.showMore()
                    }
                }
            }
        }
    }
    // qmllint enable unqualified
}
