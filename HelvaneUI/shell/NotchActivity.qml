import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The live-work surface: the header with the projects and the connection,
// the agents at work (or a line saying there are none) on a connector,
// the compact reply preview and the message field.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}
    property NotchContentViews views: NotchContentViews {}
    readonly property var look: model.look
    readonly property motion rowMotion: MotionContexts.animation(MotionContexts.ListUpdate, Environment.reduceMotion)
    readonly property bool moves: !Environment.isStaticRender

    objectName: "notchActivity"
    implicitWidth: look.width
    implicitHeight: column.implicitHeight + 11 + 13

    ColumnLayout {
        id: column
        x: 15
        y: 11
        width: parent.width - 30
        spacing: 8

        NotchHeader {
            Layout.fillWidth: true
            model: root.model
            subtitle: root.look.activitySubtitle
        }
        ConnectorTree {
            objectName: "liveTree"
            Layout.fillWidth: true
            visible: root.look.liveRows.length > 0
            indent: 14
            implicitHeight: rows.contentHeight

            ListView {
                id: rows
                objectName: "liveRows"
                width: parent.width
                height: contentHeight
                interactive: false
                spacing: 2
                model: root.views.liveRows
                // qmllint disable unqualified
                delegate: JobRow {
                    required property var entry
                    width: rows.width
                    provider: entry.provider
                    title: entry.title
                    projectName: entry.projectName
                    jobState: entry.state
                    lastEvent: entry.lastEvent
                }
                // qmllint enable unqualified
                add: Transition {
                    enabled: root.moves
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: root.rowMotion.duration; easing: root.rowMotion.easing }
                    NumberAnimation {
                        property: "y"
                        from: root.Environment.reduceMotion ? ViewTransition.destination.y : ViewTransition.destination.y - 12
                        duration: root.rowMotion.duration
                        easing: root.rowMotion.easing
                    }
                }
                remove: Transition {
                    enabled: root.moves
                    NumberAnimation { property: "opacity"; to: 0; duration: root.rowMotion.duration; easing: root.rowMotion.easing }
                }
                displaced: Transition {
                    enabled: root.moves
                    NumberAnimation { property: "y"; duration: root.rowMotion.duration; easing: root.rowMotion.easing }
                }
            }
        }
        Text {
            objectName: "noLiveWork"
            visible: root.look.liveRows.length === 0
            topPadding: 6
            bottomPadding: 6
            text: NotchLooks.texts.noLiveWork
            textFormat: Text.PlainText
            font: NotchLooks.fonts.body
            color: root.Environment.palette.secondary
        }
        ReplyPreview {
            Layout.fillWidth: true
            model: root.model.replyPreview
        }
        GlobalComposer {
            Layout.fillWidth: true
            model: root.views.composer
        }
    }
}
