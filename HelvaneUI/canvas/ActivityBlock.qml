import QtQuick
import HelvaneUI

// The latest entries of the host's activity record as a small timeline:
// each entry's clock time, its mark joined to the next by a thin line, its
// title with a "failed" tag when it failed, and its detail.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property int last: 20

    implicitHeight: activityModel.form === ActivityModel.Entries ? timeline.implicitHeight
                  : activityModel.form === ActivityModel.Empty ? empty.implicitHeight : reading.implicitHeight

    ActivityModel {
        id: activityModel
        context: root.context
        last: root.last
        staticRender: root.Environment.isStaticRender
        shown: root.visible
    }

    Row {
        id: reading
        objectName: "activityReading"
        visible: activityModel.form === ActivityModel.Reading
        spacing: ActivityBlockLooks.readingSpacing
        Spinner { anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: ActivityBlockLooks.readingText
            font: ActivityBlockLooks.messageFont
            color: root.Environment.palette.secondary
        }
    }

    Text {
        id: empty
        objectName: "activityEmpty"
        visible: activityModel.form === ActivityModel.Empty
        textFormat: Text.PlainText
        text: ActivityBlockLooks.emptyText
        font: ActivityBlockLooks.messageFont
        color: root.Environment.palette.muted
    }

    Column {
        id: timeline
        visible: activityModel.form === ActivityModel.Entries
        width: root.width

        Repeater {
            model: activityModel.rows

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            Item {
                id: entry
                objectName: "activityRow"
                required property var modelData
                readonly property bool isFinal: modelData.final
                width: timeline.width
                implicitHeight: Math.max(ActivityBlockLooks.timeTop + time.implicitHeight,
                                         ActivityBlockLooks.markSize + (isFinal ? 0 : ActivityBlockLooks.lineMinimum),
                                         texts.implicitHeight + (isFinal ? 0 : ActivityBlockLooks.textBottom))

                Text {
                    id: time
                    objectName: "activityTime"
                    y: ActivityBlockLooks.timeTop
                    width: ActivityBlockLooks.timeWidth
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    text: entry.modelData.time
                    font: ActivityBlockLooks.timeFont
                    color: root.Environment.palette.muted
                }

                Item {
                    id: mark
                    x: time.width + ActivityBlockLooks.rowSpacing
                    width: ActivityBlockLooks.markSize
                    height: entry.height

                    Rectangle {
                        objectName: "activityMark"
                        width: ActivityBlockLooks.markSize
                        height: ActivityBlockLooks.markSize
                        radius: width / 2
                        antialiasing: true
                        color: ActivityBlockLooks.markFill(entry.modelData.colour)
                        Symbol {
                            anchors.centerIn: parent
                            name: entry.modelData.symbol
                            size: ActivityBlockLooks.markSymbolSize
                            color: entry.modelData.colour
                        }
                    }
                    Rectangle {
                        objectName: "activityLine"
                        visible: !entry.isFinal
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: ActivityBlockLooks.markSize
                        width: ActivityBlockLooks.lineWidth
                        height: entry.height - ActivityBlockLooks.markSize
                        color: ActivityBlockLooks.lineFill
                    }
                }

                Column {
                    id: texts
                    x: mark.x + mark.width + ActivityBlockLooks.rowSpacing
                    width: entry.width - x
                    spacing: ActivityBlockLooks.textSpacing

                    Row {
                        width: parent.width
                        spacing: ActivityBlockLooks.headSpacing
                        Text {
                            objectName: "activityTitle"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - (tag.visible ? tag.implicitWidth + parent.spacing : 0))
                            textFormat: Text.PlainText
                            text: entry.modelData.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: ActivityBlockLooks.titleFont
                            color: root.Environment.palette.primary
                        }
                        Text {
                            id: tag
                            objectName: "activityFailed"
                            visible: entry.modelData.failed
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: ActivityBlockLooks.failedText
                            font: ActivityBlockLooks.failedFont
                            color: ActivityBlockLooks.failedColor
                        }
                    }
                    Text {
                        objectName: "activityDetail"
                        visible: entry.modelData.detail !== ""
                        width: parent.width
                        textFormat: Text.PlainText
                        text: entry.modelData.detail
                        wrapMode: Text.Wrap
                        maximumLineCount: ActivityBlockLooks.detailLines
                        elide: Text.ElideRight
                        font: ActivityBlockLooks.detailFont
                        color: root.Environment.palette.secondary
                    }
                }
            }
        }
    }
}
