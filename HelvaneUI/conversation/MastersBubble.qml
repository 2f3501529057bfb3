import QtQuick
import QtQuick.Controls
import HelvaneUI

// One message of the thread: the day's separator when a new day begins,
// then the bubble, on the trailing side for the user's own AI and on the
// leading side for a teammate's, with the speaker, the verb, the time, the
// message and its cost.
Column {
    id: root

    property MastersConversationModel thread: MastersConversationModel {}
    property string key
    property string day
    property string speaker
    property string verb
    property color tint
    property color chipFill
    property string time
    property bool outgoing: false
    property string forYou
    property string forYouHelp
    property color fill
    property string text
    property bool folds: false
    property bool folded: false
    property string foldTitle
    property string cost
    property string accessibleLabel

    spacing: MastersThreadLooks.listSpacing

    Row {
        objectName: "mastersDay"
        visible: root.day.length > 0
        width: parent.width
        spacing: MastersThreadLooks.daySpacing
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - dayLabel.width) / 2 - parent.spacing
            height: MastersThreadLooks.hairlineHeight
            color: MastersThreadLooks.hairline
        }
        Text {
            id: dayLabel
            objectName: "mastersDayLabel"
            textFormat: Text.PlainText
            text: root.day
            font: MastersThreadLooks.dayFont
            color: root.Environment.palette.muted
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - dayLabel.width) / 2 - parent.spacing
            height: MastersThreadLooks.hairlineHeight
            color: MastersThreadLooks.hairline
        }
    }

    Item {
        width: parent.width
        height: bubble.height
        Accessible.role: Accessible.StaticText
        Accessible.name: root.accessibleLabel

        Rectangle {
            id: bubble
            objectName: "mastersBubble"
            readonly property real widest: parent.width - MastersThreadLooks.bubbleInset
            x: root.outgoing ? parent.width - width : 0
            width: Math.min(widest, Math.max(head.implicitWidth, body.contentWidth)
                            + 2 * MastersThreadLooks.bubblePadX)
            height: column.implicitHeight + 2 * MastersThreadLooks.bubblePadY
            radius: MastersThreadLooks.bubbleRadius
            color: root.fill

            Column {
                id: column
                x: MastersThreadLooks.bubblePadX
                y: MastersThreadLooks.bubblePadY
                width: bubble.width - 2 * MastersThreadLooks.bubblePadX
                spacing: MastersThreadLooks.bubbleSpacing

                Row {
                    id: head
                    spacing: MastersThreadLooks.rowSpacing
                    Text {
                        objectName: "mastersSpeaker"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.speaker
                        font: MastersThreadLooks.speakerFont
                        color: root.Environment.palette.primary
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: verbText.implicitWidth + 2 * MastersThreadLooks.chipPadX
                        height: verbText.implicitHeight + 2 * MastersThreadLooks.chipPadY
                        radius: height / 2
                        color: root.chipFill
                        Text {
                            id: verbText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: root.verb
                            font: MastersThreadLooks.verbFont
                            color: root.tint
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.time
                        font: MastersThreadLooks.timeFont
                        color: root.Environment.palette.muted
                    }
                    Text {
                        id: forYouText
                        objectName: "mastersForYou"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.forYou.length > 0
                        textFormat: Text.PlainText
                        text: root.forYou
                        font: MastersThreadLooks.timeFont
                        color: root.Environment.palette.muted
                        ToolTip.visible: forYouHover.HoverMoves.pointed
                        ToolTip.text: root.forYouHelp
                        HoverHandler {
                            id: forYouHover
                            enabled: !root.Environment.isStaticRender
                        }
                    }
                }

                MastersMessageText {
                    id: body
                    readonly property real contentWidth: naturalWidth.advanceWidth
                    width: parent.width
                    spacing: MastersThreadLooks.bubbleSpacing
                    text: root.text
                    folds: root.folds
                    folded: root.folded
                    foldTitle: root.foldTitle
                    lines: root.thread.bubbleLineLimit
                    onToggled: root.thread.toggleFold(root.key)
                    TextMetrics {
                        id: naturalWidth
                        font: MastersThreadLooks.textFont
                        text: root.text
                    }
                }

                MastersSymbolLabel {
                    visible: root.cost.length > 0
                    symbol: MastersThreadLooks.costSymbol
                    text: root.cost
                }
            }
        }
    }
}
