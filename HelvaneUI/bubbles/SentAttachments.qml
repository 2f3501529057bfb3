import QtQuick
import QtQuick.Controls
import HelvaneUI

// A sent message's attachments in one row: a picture file as a thumbnail
// `thumbnailHeight` high, anything else (and a picture that cannot be read) as a
// chip with its name. A click opens the file, or shows it in its folder
// when it is no document.
Row {
    id: root

    property var paths: []
    property real thumbnailHeight: 44

    spacing: SentAttachmentsLooks.spacing

    SentAttachmentsModel {
        id: strip
        paths: root.paths
        height: root.thumbnailHeight
    }

    Repeater {
        model: strip.items

        // The linter does not see this file's ids inside the delegate; they
        // resolve at run time.
        // qmllint disable unqualified
        delegate: FocusableButton {
            id: item
            ringRadius: item.chip ? SentAttachmentsLooks.chipRadius : SentAttachmentsLooks.thumbnailRadius
            objectName: "sentItem"
            required property var modelData
            readonly property bool chip: item.modelData.kind === "chip"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            implicitWidth: chip ? chipRow.implicitWidth + 2 * SentAttachmentsLooks.chipPaddingH
                                : item.modelData.width
            implicitHeight: chip ? chipRow.implicitHeight + 2 * SentAttachmentsLooks.chipPaddingV : root.thumbnailHeight
            hoverEnabled: !root.Environment.isStaticRender
            Accessible.name: item.modelData.name
            ToolTip.delay: SentAttachmentsLooks.tooltipDelay
            ToolTip.visible: HoverMoves.pointed && item.modelData.kind === "thumbnail"
            ToolTip.text: item.modelData.name
            onClicked: strip.open(item.modelData.path)

            Rectangle {
                anchors.fill: parent
                radius: item.chip ? SentAttachmentsLooks.chipRadius : SentAttachmentsLooks.thumbnailRadius
                color: item.chip ? SentAttachmentsLooks.chipFill : SentAttachmentsLooks.placeholderFill
            }
            Item {
                anchors.fill: parent

                FramedPicture {
                    objectName: "sentPicture"
                    anchors.fill: parent
                    visible: item.modelData.kind === "thumbnail"
                    picture: item.modelData.picture
                    cornerRadius: SentAttachmentsLooks.thumbnailRadius
                }
                Rectangle {
                    anchors.fill: parent
                    visible: item.modelData.kind === "thumbnail"
                    radius: SentAttachmentsLooks.thumbnailRadius
                    color: "transparent"
                    border.width: SentAttachmentsLooks.thumbnailStrokeWidth
                    border.color: SentAttachmentsLooks.thumbnailStroke
                }
                Row {
                    id: chipRow
                    objectName: "sentChip"
                    anchors.centerIn: parent
                    visible: item.chip
                    spacing: SentAttachmentsLooks.chipSpacing

                    Symbol {
                        objectName: "sentSymbol"
                        anchors.verticalCenter: parent.verticalCenter
                        name: item.modelData.symbol
                        size: SentAttachmentsLooks.symbolSize
                        color: root.Environment.palette.secondary
                    }
                    Text {
                        objectName: "sentName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, SentAttachmentsLooks.nameMostWidth)
                        textFormat: Text.PlainText
                        text: item.modelData.name
                        font: SentAttachmentsLooks.nameFont
                        color: root.Environment.palette.secondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
