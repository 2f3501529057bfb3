import QtQuick
import HelvaneUI

// One result in a list: its thumbnail beside a meta line (the project,
// the kind's group, the series and pin marks, how long ago it changed and
// the unread dot), the title, the summary with "Needs you" where the result
// needs the user, and its badges. Spoken as one element. `now` is the
// caller's clock; the row never reads it.
Item {
    id: root

    property resultrow result
    property string projectName
    property date now
    property bool showProject: true
    readonly property var look: ResultSurfaceLooks.row(result, projectName, now, showProject, Environment.palette)

    implicitHeight: Math.max(thumb.height, lines.height) + 2 * look.verticalPadding
    Accessible.role: Accessible.ListItem
    Accessible.name: look.accessibleLabel

    ResultThumb {
        id: thumb
        y: root.look.verticalPadding
        content: root.look.content
        kind: root.look.kind
        hue: root.look.thumbHue
        size: root.look.thumbSize
        Accessible.ignored: true
    }
    Column {
        id: lines
        x: thumb.width + root.look.spacing
        y: root.look.verticalPadding
        width: root.width - x
        spacing: root.look.lineSpacing

        Item {
            width: lines.width
            height: Math.max(meta.height, trailing.height)

            Row {
                id: meta
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.look.metaSpacing

                PlainText {
                    objectName: "rowProject"
                    visible: root.look.hasProject
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    text: root.look.project
                    font: root.look.metaFont
                    color: root.look.projectColor
                    Accessible.ignored: true
                }
                PlainText {
                    objectName: "rowGroup"
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    text: root.look.group
                    font: root.look.metaFont
                    color: root.look.mutedColor
                    Accessible.ignored: true
                }
                Symbol {
                    objectName: "rowSeries"
                    visible: root.look.inSeries
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.look.seriesSymbol
                    size: root.look.symbolSize
                    color: root.look.mutedColor
                    Accessible.ignored: true
                }
                Symbol {
                    objectName: "rowPin"
                    visible: root.look.pinned
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.look.pinSymbol
                    size: root.look.symbolSize
                    color: root.look.mutedColor
                    Accessible.ignored: true
                }
            }
            Row {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.look.metaSpacing

                PlainText {
                    objectName: "rowTime"
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    text: root.look.time
                    font: root.look.timeFont
                    color: root.look.timeColor
                    Accessible.ignored: true
                }
                Rectangle {
                    objectName: "rowUnread"
                    visible: root.look.unread
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.look.unreadDot
                    height: width
                    radius: width / 2
                    antialiasing: true
                    color: root.look.unreadColor
                    Accessible.ignored: true
                }
            }
        }
        PlainText {
            objectName: "rowTitle"
            width: lines.width
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            text: root.look.title
            font: root.look.titleFont
            color: root.look.titleColor
            Accessible.ignored: true
        }
        Item {
            width: lines.width
            height: Math.max(summary.visible ? summary.height : 0, needsYou.visible ? needsYou.height : 0)

            PlainText {
                id: summary
                objectName: "rowSummary"
                visible: root.look.hasSummary
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (needsYou.visible ? needsYou.width + root.look.summarySpacing : 0)
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                text: root.look.summary
                font: root.look.summaryFont
                color: root.look.summaryColor
                Accessible.ignored: true
            }
            StatusPill {
                id: needsYou
                objectName: "rowNeedsYou"
                visible: root.look.needsYou
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.look.needsYouText
                symbol: root.look.needsYouSymbol
                color: root.look.needsYouColor
                Accessible.ignored: true
            }
        }
        ResultBadges {
            objectName: "rowBadges"
            topPadding: root.look.badgesTop
            result: root.result
            Accessible.ignored: true
        }
    }
}
