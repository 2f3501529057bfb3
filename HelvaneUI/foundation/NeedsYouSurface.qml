import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A card for something that waits for the user: a pearl symbol tile with a
// slowly pulsing halo, a title, a one-line subtitle led by an accent dot,
// the caller's content (default) and a row of the caller's `actions`. It
// draws and breathes; it acts on nothing itself.
Item {
    id: root

    property string symbol: "hand.raised"
    property string title
    property string subtitle
    property color accent: Environment.palette.warning
    default property alias content: contentHolder.data
    property alias actions: actionsRow.data

    readonly property bool breathes: NeedsYouLooks.breathes(Environment.isStaticRender)
    property real breath: 0

    implicitWidth: 14 + 40 + 12 + textColumn.implicitWidth + 14
    implicitHeight: 8 + Math.max(40, textColumn.implicitHeight) + 24

    NumberAnimation {
        objectName: "needsYouBreath"
        target: root
        property: "breath"
        running: root.breathes && root.visible
        from: 0
        to: 1
        duration: NeedsYouLooks.breath.duration
        easing: NeedsYouLooks.breath.easing
        loops: Animation.Infinite
        onRunningChanged: if (!running) root.breath = 0
    }

    Item {
        id: card
        y: 8
        width: root.width
        height: root.height - 8

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0; y1: 0; x2: card.width; y2: card.height
                    GradientStop { position: 0; color: SurfaceColours.cardTop }
                    GradientStop { position: 1; color: SurfaceColours.cardBottom }
                }
                PathSvg { path: ShapePaths.roundedRect(card.width, card.height, 16) }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: SurfaceColours.cardBorder
                fillRule: ShapePath.OddEvenFill
                PathSvg { path: ShapePaths.innerBorder(card.width, card.height, 16, 0.6) }
            }
        }

        Item {
            id: tile
            x: 14
            y: 12
            width: 40
            height: 40

            Rectangle {
                objectName: "needsYouHalo"
                anchors.fill: parent
                radius: 20
                color: NeedsYouLooks.haloColour
                opacity: NeedsYouLooks.haloOpacity(root.breath)
                scale: NeedsYouLooks.haloScale(root.breath)
            }
            SoftShadow {
                anchors.centerIn: parent
                width: 34
                height: 34
                radius: 11
                blur: 6
                offsetY: 0
                color: SurfaceColours.haloGlow(NeedsYouLooks.haloColour)
            }
            PearlSurface {
                anchors.centerIn: parent
                width: 34
                height: 34
                radius: 11
            }
            Symbol {
                anchors.centerIn: parent
                name: root.symbol
                size: 14
                color: UpdateBar.ink
            }
        }

        Column {
            id: textColumn
            x: 14 + 40 + 12
            y: 12
            width: Math.max(0, card.width - x - 14)
            spacing: 8

            Column {
                width: parent.width
                spacing: 3
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.title
                    font.family: Fonts.family
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: root.Environment.palette.primary
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
                Row {
                    width: parent.width
                    spacing: 5
                    Rectangle {
                        objectName: "needsYouDot"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5
                        height: 5
                        radius: 2.5
                        color: root.accent
                        opacity: NeedsYouLooks.dotOpacity(root.breath)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 10
                        textFormat: Text.PlainText
                        text: root.subtitle
                        font.family: Fonts.family
                        font.pixelSize: 11
                        color: root.Environment.palette.secondary
                        maximumLineCount: 1
                        elide: Text.ElideMiddle
                    }
                }
            }
            Item {
                id: contentHolder
                width: parent.width
                height: childrenRect.height
                visible: children.length > 0
            }
            Row {
                id: actionsRow
                spacing: 10
                visible: children.length > 0
            }
        }
    }
}
