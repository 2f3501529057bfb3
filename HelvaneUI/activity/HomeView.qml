import QtQuick
import HelvaneUI

// The workspace home: the date line and where the data comes from, "Home",
// then by load state the AI's activity with live counts, three counters,
// the first projects with their providers, the line of those left out and
// what is ready; the composer stays pinned under the scrolling column. The
// host makes `home` and gives it the snapshot's state and the store. A host
// that sizes the page gives its height, and the column scrolls in what is
// left above the composer; shown without one, the page is as tall as the
// whole column and the composer under it, so nothing is cut.
Item {
    id: root

    property HomeModel home: HomeModel {}
    readonly property var texts: home.texts
    readonly property var look: home.look(Environment.palette)
    // The composer's room above and below it.
    readonly property real composerTop: 7
    readonly property real composerBottom: 17

    objectName: "homeView"
    implicitHeight: page.contentHeight + composerTop + composer.height + composerBottom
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

    AdaptiveScroll {
        id: page
        objectName: "homeScroll"
        width: root.width
        height: Math.max(0, root.height - root.composerTop - composer.height - root.composerBottom)

        Column {
            id: column
            x: 19
            width: Math.max(0, page.width - 38)

            Item {
                width: column.width
                height: Math.max(dateLine.implicitHeight, badge.implicitHeight) + 5

                PlainText {
                    id: dateLine
                    objectName: "homeDateLine"
                    y: 5
                    width: Math.min(implicitWidth, column.width - badge.width - 8)
                    wrapMode: Text.NoWrap
                    text: root.home.dateLine
                    font: Fonts.meta
                    color: root.Environment.palette.secondary
                }
                ProvenanceBadge {
                    id: badge
                    objectName: "homeProvenance"
                    anchors.right: parent.right
                    anchors.verticalCenter: dateLine.verticalCenter
                    visible: root.home.hasSnapshot
                    provenance: root.home.provenance
                }
            }
            PlainText {
                objectName: "homeTitle"
                topPadding: 14
                wrapMode: Text.NoWrap
                text: root.texts.title
                font: Fonts.title
                color: root.Environment.palette.primary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            StateContainer {
                objectName: "homeState"
                width: column.width
                viewState: root.home.viewState
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline component; they resolve at run time.
                // qmllint disable unqualified
                content: Component {
                    Column {
                        property var value
                        width: column.width

                        Row {
                            objectName: "homeActivity"
                            topPadding: 14
                            spacing: 12

                            AssistantMark {
                                objectName: "homeMark"
                                anchors.verticalCenter: parent.verticalCenter
                                size: 30
                                activity: root.home.activity
                            }
                            LiveCounts {
                                objectName: "homeCounts"
                                anchors.verticalCenter: parent.verticalCenter
                                working: root.home.working
                                ready: root.home.ready
                                needsYou: root.home.needsYou
                                size: 13
                            }
                        }
                        Item {
                            width: column.width
                            height: strip.height + 34

                            CounterStrip {
                                id: strip
                                objectName: "homeStrip"
                                y: 17
                                width: parent.width
                                items: root.home.strip
                            }
                        }
                        Item {
                            width: column.width
                            height: projectsHeader.height - 16

                            SectionHeader {
                                id: projectsHeader
                                objectName: "homeProjectsHeader"
                                y: -16
                                width: parent.width
                                title: root.texts.projects
                                trailing: root.home.projectsTrailing
                            }
                        }
                        AdaptiveLazyVStack {
                            objectName: "homeProjects"
                            width: column.width
                            // The live list is as tall as all its rows.
                            height: (item as ListView)?.contentHeight ?? (item as Item)?.implicitHeight ?? 0
                            model: root.home.projects
                            delegate: projectRow
                        }
                        PlainText {
                            objectName: "homeMore"
                            visible: root.home.moreLine.length > 0
                            topPadding: 8
                            bottomPadding: 8
                            text: root.home.moreLine
                            font: Fonts.meta
                            color: root.Environment.palette.secondary
                        }
                        SectionHeader {
                            objectName: "homeReadyHeader"
                            visible: root.home.readyRows.length > 0
                            width: column.width
                            title: root.texts.ready
                        }
                        Repeater {
                            model: root.home.readyRows
                            delegate: readyRow
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    GlobalComposer {
        id: composer
        x: 14
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.composerBottom
        width: Math.max(0, root.width - 28)
        model: root.home.composer
    }

    // qmllint disable unqualified
    Component {
        id: projectRow

        Item {
            id: row
            required property var modelData
            objectName: "homeProject:" + modelData.id
            width: column.width
            height: listRow.implicitHeight
            Accessible.role: Accessible.Button
            Accessible.name: modelData.name
            Accessible.onPressAction: root.home.openProject(row.modelData.id)

            ListRow {
                id: listRow
                width: parent.width
                title: row.modelData.name
                subtitle: row.modelData.summary

                GlyphTile {
                    glyph: row.modelData.glyph
                    size: 37
                }
            }
            Row {
                objectName: "homeTrail"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: -5

                Repeater {
                    model: row.modelData.providers

                    Item {
                        id: tile
                        required property string modelData
                        objectName: "homeTrailTile"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20

                        ProviderTile {
                            anchors.fill: parent
                            provider: tile.modelData
                            size: 20
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            antialiasing: true
                            color: "transparent"
                            border.width: 1.5
                            border.color: root.look.trailOutline
                        }
                    }
                }
                Item {
                    objectName: "homeTrailHand"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.modelData.needsYou
                    width: hand.width + 10 + 5
                    height: hand.height

                    Symbol {
                        id: hand
                        x: 15
                        name: "hand.raised.fill"
                        size: 10
                        color: root.Environment.palette.warning
                    }
                }
            }
            Rectangle {
                x: 48
                anchors.bottom: parent.bottom
                width: parent.width - x
                height: 0.5
                color: root.look.divider
            }
            TapHandler {
                onTapped: root.home.openProject(row.modelData.id)
            }
        }
    }
    Component {
        id: readyRow

        Item {
            id: ready
            required property var modelData
            objectName: "homeReady:" + modelData.id
            width: column.width
            height: readyListRow.implicitHeight

            ListRow {
                id: readyListRow
                width: parent.width
                title: ready.modelData.title
                subtitle: ready.modelData.detail

                GlyphTile {
                    glyph: ready.modelData.glyph
                    size: 37
                    tint: root.home.readyTint(ready.modelData.needsYou, root.Environment.palette)
                }
            }
            StatusPill {
                objectName: "homeReadyNeedsYou"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: ready.modelData.needsYou
                text: root.texts.needsYou
                symbol: "hand.raised.fill"
                color: root.Environment.palette.warning
            }
            Symbol {
                objectName: "homeReadyChevron"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !ready.modelData.needsYou
                name: "chevron.right"
                size: 11
                color: root.Environment.palette.muted
            }
            Rectangle {
                x: 48
                anchors.bottom: parent.bottom
                width: parent.width - x
                height: 0.5
                color: root.look.divider
            }
        }
    }
    // qmllint enable unqualified
}
