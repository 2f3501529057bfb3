import QtQuick
import HelvaneUI

// Moments the AI laid out in time: each time on the left, a rail of
// markers joined by thin segments, the title and detail on the right. The
// moment happening now pulses blue with a "Now" badge, finished ones are
// ticked and dimmed, waiting ones have an amber dot. When the block first
// appears the segments grow down from their markers; a still picture shows
// them whole.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    readonly property var rows: TimelineBlockLooks.rows(block)
    // How much of every segment is drawn: 0 until the growth starts, then
    // once to 1.
    property real drawn: 0

    implicitHeight: stack.height

    Column {
        id: stack
        width: root.width

        Repeater {
            model: root.rows.length

            // qmllint disable unqualified
            Item {
                id: moment
                required property int index
                readonly property var row: root.rows[index]

                objectName: "moment" + index
                width: stack.width
                height: Math.max(text.height, time.height + TimelineBlockLooks.timeTop,
                                 TimelineBlockLooks.markerFrame
                                 + (row.hasSegment ? TimelineBlockLooks.segmentLeast : 0))

                Text {
                    id: time
                    objectName: "momentTime"
                    y: TimelineBlockLooks.timeTop
                    width: TimelineBlockLooks.timeWidth
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: moment.row.time
                    font: TimelineBlockLooks.timeFont
                    color: moment.row.blueTime ? TimelineBlockLooks.blue : moment.Environment.palette.secondary
                }

                Item {
                    id: rail
                    x: TimelineBlockLooks.timeWidth + TimelineBlockLooks.rowSpacing
                    width: TimelineBlockLooks.markerFrame
                    height: moment.height

                    Item {
                        objectName: "momentMarker"
                        width: TimelineBlockLooks.markerFrame
                        height: TimelineBlockLooks.markerFrame
                        property string kind: moment.row.marker

                        LiveDot {
                            objectName: "momentLive"
                            visible: moment.row.marker === "live"
                            anchors.centerIn: parent
                            color: TimelineBlockLooks.blue
                            size: TimelineBlockLooks.liveSize
                            active: true
                        }
                        Symbol {
                            visible: moment.row.marker === "tick"
                            anchors.centerIn: parent
                            name: "checkmark.circle.fill"
                            size: TimelineBlockLooks.tickSize
                            color: TimelineBlockLooks.tickColour
                        }
                        Rectangle {
                            visible: moment.row.marker === "dot"
                            anchors.centerIn: parent
                            width: TimelineBlockLooks.dotSize
                            height: width
                            radius: width / 2
                            antialiasing: true
                            color: TimelineBlockLooks.amber
                        }
                        Rectangle {
                            visible: moment.row.marker === "ring"
                            anchors.centerIn: parent
                            width: TimelineBlockLooks.ringSize
                            height: width
                            radius: width / 2
                            antialiasing: true
                            color: "transparent"
                            border.width: TimelineBlockLooks.ringWidth
                            border.color: TimelineBlockLooks.ringColour
                        }
                    }

                    Rectangle {
                        objectName: "momentSegment"
                        visible: moment.row.hasSegment
                        x: (rail.width - width) / 2
                        y: TimelineBlockLooks.markerFrame
                        width: TimelineBlockLooks.segmentWidth
                        height: Math.max(TimelineBlockLooks.segmentLeast, rail.height - y)
                        color: moment.row.segment
                        transform: Scale {
                            origin.y: 0
                            yScale: moment.Environment.isStaticRender ? 1 : root.drawn
                        }
                    }
                }

                Column {
                    id: text
                    x: rail.x + rail.width + TimelineBlockLooks.rowSpacing
                    width: Math.max(0, moment.width - x)
                    spacing: TimelineBlockLooks.textSpacing
                    bottomPadding: TimelineBlockLooks.textBottom

                    Item {
                        width: text.width
                        height: Math.max(title.height, badge.visible ? badge.height : 0)
                        Text {
                            id: title
                            objectName: "momentTitle"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, text.width - (badge.visible ? badge.width
                                                                                        + TimelineBlockLooks.titleSpacing
                                                                                      : 0))
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: moment.row.title
                            font: moment.row.boldTitle ? TimelineBlockLooks.nowTitleFont : TimelineBlockLooks.titleFont
                            color: moment.row.dimTitle ? moment.Environment.palette.secondary
                                                       : moment.Environment.palette.primary
                        }
                        Rectangle {
                            id: badge
                            objectName: "momentBadge"
                            visible: moment.row.badge
                            x: title.width + TimelineBlockLooks.titleSpacing
                            anchors.verticalCenter: parent.verticalCenter
                            width: badgeText.width + 2 * TimelineBlockLooks.badgePaddingH
                            height: badgeText.height + 2 * TimelineBlockLooks.badgePaddingV
                            radius: height / 2
                            color: TimelineBlockLooks.badgeFill
                            Text {
                                id: badgeText
                                x: TimelineBlockLooks.badgePaddingH
                                y: TimelineBlockLooks.badgePaddingV
                                textFormat: Text.PlainText
                                text: TimelineBlockLooks.badgeText
                                font: TimelineBlockLooks.badgeFont
                                color: TimelineBlockLooks.blue
                            }
                        }
                    }
                    StyledText {
                        objectName: "momentDetail"
                        visible: moment.row.hasDetail
                        width: text.width
                        markdown: moment.row.detail
                        font: TimelineBlockLooks.detailFont
                        color: moment.Environment.palette.muted
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    SequentialAnimation {
        id: growth
        PauseAnimation { duration: TimelineBlockLooks.growth.delay }
        NumberAnimation {
            target: root
            property: "drawn"
            to: 1
            duration: TimelineBlockLooks.growth.duration
            easing: TimelineBlockLooks.growth.easing
        }
    }

    Component.onCompleted: growth.start()
}
