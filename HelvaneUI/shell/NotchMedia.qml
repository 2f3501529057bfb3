import QtQuick
import QtQuick.Layouts
import HelvaneUI

// What is playing: its title, source and provenance over the transport
// buttons (previous, play or pause, next), each sending its command to the
// host; or "Media" and why nothing is shown.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}
    readonly property var look: model.look

    objectName: "notchMedia"
    implicitWidth: look.width
    implicitHeight: column.implicitHeight + 30 + 12

    ColumnLayout {
        id: column
        x: 16
        y: 30
        width: parent.width - 32
        spacing: 8

        RowLayout {
            visible: root.look.hasMedia
            Layout.fillWidth: true
            spacing: 10
            Item {
                implicitWidth: 26
                implicitHeight: note.height
                Symbol {
                    id: note
                    anchors.centerIn: parent
                    name: "music.note"
                    color: root.Environment.palette.secondary
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    objectName: "mediaTitle"
                    Layout.fillWidth: true
                    text: root.look.mediaTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: NotchLooks.fonts.nowPlaying
                    color: root.Environment.palette.primary
                }
                Text {
                    objectName: "mediaSource"
                    Layout.fillWidth: true
                    text: root.look.mediaSource
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: NotchLooks.fonts.source
                    color: root.Environment.palette.secondary
                }
            }
            ProvenanceBadge {
                provenance: root.look.mediaProvenance
                compact: true
            }
        }
        RowLayout {
            visible: root.look.hasMedia
            Layout.fillWidth: true
            spacing: 26
            Item { Layout.fillWidth: true }
            Repeater {
                model: root.look.transport
                // qmllint disable unqualified
                IconButton {
                    required property var modelData
                    objectName: "transport-" + modelData.command
                    symbol: modelData.symbol
                    label: modelData.label
                    onClicked: root.model.mediaCommand(modelData.command)
                }
                // qmllint enable unqualified
            }
            Item { Layout.fillWidth: true }
        }
        Text {
            visible: !root.look.hasMedia
            text: NotchLooks.texts.media
            textFormat: Text.PlainText
            font: NotchLooks.fonts.mediaTitle
            color: root.Environment.palette.primary
        }
        Text {
            objectName: "mediaEmpty"
            visible: !root.look.hasMedia
            Layout.fillWidth: true
            text: root.look.mediaEmpty
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: NotchLooks.fonts.emptyNote
            color: root.Environment.palette.secondary
        }
    }
}
