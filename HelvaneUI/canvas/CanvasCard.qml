import QtQuick
import HelvaneUI

// One card of a cards block: a translucent tile with the state's dot, the
// title, a badge at the trailing edge and a subtitle under them. It takes
// the width it is given and is as tall as its texts.
Item {
    id: root
    objectName: "canvasCard"

    // {title, subtitle, badge, state}; the last three may be left out.
    property var card: ({ title: "" })
    property canvascontext context

    readonly property var look: CardStepsLooks.card(card, Environment.palette)
    readonly property var header: CardStepsLooks.cardHeader(title.implicitWidth,
                                                            look.hasBadge ? badgeText.implicitWidth : -1, width)

    implicitHeight: content.height + 2 * CardStepsLooks.cardPadding

    // Qt Quick smooths a rounded rectangle's edge itself under every
    // renderer; its border lies inside its edge.
    Rectangle {
        anchors.fill: parent
        radius: CardStepsLooks.cardRadius
        antialiasing: true
        color: CardStepsLooks.cardFill
        border.width: CardStepsLooks.cardBorderWidth
        border.color: CardStepsLooks.cardBorder
    }

    Column {
        id: content
        x: CardStepsLooks.cardPadding
        y: CardStepsLooks.cardPadding
        width: Math.max(0, root.width - 2 * CardStepsLooks.cardPadding)
        spacing: CardStepsLooks.cardSpacing

        Item {
            width: parent.width
            height: Math.max(title.height, badge.visible ? badge.height : 0, CardStepsLooks.cardDotSize)

            Rectangle {
                objectName: "cardDot"
                anchors.verticalCenter: parent.verticalCenter
                width: CardStepsLooks.cardDotSize
                height: width
                radius: width / 2
                color: root.look.dot
            }
            Text {
                id: title
                objectName: "cardTitle"
                x: CardStepsLooks.cardDotSize + CardStepsLooks.cardHeaderSpacing
                anchors.verticalCenter: parent.verticalCenter
                width: root.header.title
                textFormat: Text.PlainText
                text: root.look.title
                font: CardStepsLooks.cardTitleFont
                color: root.look.titleColor
                wrapMode: Text.Wrap
                maximumLineCount: CardStepsLooks.cardTitleLines
                elide: Text.ElideRight
            }
            Rectangle {
                id: badge
                objectName: "cardBadge"
                visible: root.look.hasBadge
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: root.header.badge
                height: badgeText.height + 2 * CardStepsLooks.cardBadgePaddingV
                radius: height / 2
                color: CardStepsLooks.cardBadgeFill

                Text {
                    id: badgeText
                    x: CardStepsLooks.cardBadgePaddingH
                    y: CardStepsLooks.cardBadgePaddingV
                    width: Math.max(0, badge.width - 2 * CardStepsLooks.cardBadgePaddingH)
                    textFormat: Text.PlainText
                    text: root.look.badge
                    font: CardStepsLooks.cardBadgeFont
                    color: root.look.quietColor
                    wrapMode: Text.Wrap
                }
            }
        }
        Text {
            objectName: "cardSubtitle"
            visible: root.look.hasSubtitle
            width: parent.width
            textFormat: Text.PlainText
            text: root.look.subtitle
            font: CardStepsLooks.cardSubtitleFont
            color: root.look.quietColor
            wrapMode: Text.Wrap
            maximumLineCount: CardStepsLooks.cardSubtitleLines
            elide: Text.ElideRight
        }
    }
}
