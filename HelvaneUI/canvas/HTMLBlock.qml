import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import HelvaneUI

// A small page an AI wrote, in a rounded card under a one-line caption:
// live in the offline sandbox, as tall as the page says (80 to 560 points,
// 160 until it says) unless the block fixes its height; a text the page
// sends becomes a draft of the user's next message. In a still picture,
// or while the window already holds all its live pages, the page's text
// shows instead.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    property string html
    // A fixed height in points, or undefined to let the page decide.
    property var htmlHeight
    property real measured: HTMLBlockLooks.initialMeasured

    readonly property var caption: HTMLBlockLooks.caption(html)
    readonly property bool live: slot.granted
    readonly property bool expandable: HTMLBlockLooks.canExpand() && !Environment.isStaticRender

    implicitHeight: card.height

    LiveWebSlot {
        id: slot
        wanted: !root.Environment.isStaticRender
    }

    RoundedClip {
        id: card
        objectName: "htmlCard"
        width: root.width
        height: captionRow.height + content.height
        radius: HTMLBlockLooks.radius

        Rectangle {
            anchors.fill: parent
            color: HTMLBlockLooks.fill
        }

        Item {
            id: captionRow
            width: card.width
            height: Math.max(titles.height, enlarge.visible ? enlarge.height : 0) + 2 * HTMLBlockLooks.captionPaddingV

            Row {
                id: titles
                x: HTMLBlockLooks.captionPaddingH
                anchors.verticalCenter: parent.verticalCenter
                spacing: HTMLBlockLooks.captionSpacing

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: HTMLBlockLooks.dotSize
                    height: HTMLBlockLooks.dotSize
                    radius: width / 2
                    color: HTMLBlockLooks.dotColor
                }
                Text {
                    objectName: "htmlTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: root.caption.title
                    font: HTMLBlockLooks.titleFont
                    color: root.Environment.palette.secondary
                }
                Repeater {
                    model: root.caption.notes
                    // qmllint disable unqualified
                    Text {
                        required property string modelData
                        objectName: "htmlNote"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData
                        font: HTMLBlockLooks.noteFont
                        color: root.Environment.palette.muted
                    }
                }
            }

            StyledButton {
                id: enlarge
                objectName: "htmlEnlarge"
                visible: root.expandable
                anchors.right: parent.right
                anchors.rightMargin: HTMLBlockLooks.captionPaddingH
                anchors.verticalCenter: parent.verticalCenter
                buttonStyle: ButtonKinds.Chip
                text: HTMLBlockLooks.expandTitle
                symbol: HTMLBlockLooks.expandSymbol
                font.pixelSize: Math.round(HTMLBlockLooks.expandFontSize)
                font.weight: Font.Medium
                ToolTip.visible: HoverMoves.pointed
                ToolTip.text: HTMLBlockLooks.expandHelp
                onClicked: HTMLBlockLooks.expand(root.html)
            }
        }

        Loader {
            id: content
            objectName: "htmlContent"
            y: captionRow.height
            width: card.width
            height: HTMLBlockLooks.contentHeight(!root.live, root.live ? root.htmlHeight : undefined, root.measured,
                                                 content.implicitHeight)
            sourceComponent: root.live ? sandbox : preview
        }
    }

    SmoothShape {
        anchors.fill: card
        ShapePath {
            strokeColor: "transparent"
            fillColor: HTMLBlockLooks.border
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: ShapePaths.innerBorder(card.width, card.height, HTMLBlockLooks.radius, HTMLBlockLooks.borderWidth)
            }
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: sandbox
        SandboxedWeb {
            html: root.html
            onSized: height => root.measured = HTMLBlockLooks.measuredAfter(root.htmlHeight, root.measured, height)
            onSent: text => root.context.draft(text)
        }
    }

    Component {
        id: preview
        HTMLStaticPreview {
            html: root.html
        }
    }
}
