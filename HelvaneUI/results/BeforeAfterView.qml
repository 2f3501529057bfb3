import QtQuick
import HelvaneUI

// A visual check of a change on the result card: the check count, the
// Before panel over the After panel revealed up to a split the user drags
// (or steps with assistive technology), and the device, viewport and
// commit. The panels name their screenshots; no picture is loaded.
ResultSurface {
    id: root

    // A before and after payload.
    property resultpayload payload
    // The share of the area's width, from the leading edge, showing Before.
    property real split: 0.5
    readonly property var look: ResultViewLooks.beforeAfter(payload, Environment.palette)

    Column {
        id: content
        width: parent.width
        spacing: root.look.spacing

        Item {
            width: content.width
            height: Math.max(title.height, checks.height)

            Text {
                id: title
                textFormat: Text.PlainText
                text: root.look.title
                font: root.look.titleFont
                color: root.look.primaryColor
            }
            Text {
                id: checks
                objectName: "beforeAfterChecks"
                anchors.right: parent.right
                anchors.verticalCenter: title.verticalCenter
                textFormat: Text.PlainText
                text: root.look.checks
                font: root.look.metaFont
                color: root.look.checksColor
            }
        }
        Item {
            id: area
            objectName: "beforeAfterArea"
            width: content.width
            height: root.look.areaHeight
            Accessible.role: Accessible.Slider
            Accessible.name: root.look.areaName
            Accessible.description: ResultViewLooks.spokenSplit(root.split)
            Accessible.onIncreaseAction: root.split = ResultViewLooks.stepped(root.split, true)
            Accessible.onDecreaseAction: root.split = ResultViewLooks.stepped(root.split, false)

            BeforeAfterPanel {
                objectName: "afterPanel"
                width: area.width
                height: area.height
                panel: root.look.after
                labelFont: root.look.labelFont
                captionFont: root.look.captionFont
                look: root.look
                Accessible.ignored: true
            }
            Item {
                objectName: "beforeClip"
                width: area.width * root.split
                height: area.height
                clip: true

                BeforeAfterPanel {
                    objectName: "beforePanel"
                    width: area.width
                    height: area.height
                    panel: root.look.before
                    labelFont: root.look.labelFont
                    captionFont: root.look.captionFont
                    look: root.look
                    Accessible.ignored: true
                }
            }
            Rectangle {
                objectName: "beforeAfterDivider"
                x: area.width * root.split
                width: root.look.dividerWidth
                height: area.height
                color: root.look.dividerColor
            }
            Rectangle {
                objectName: "beforeAfterHandle"
                x: area.width * root.split - width / 2
                anchors.verticalCenter: area.verticalCenter
                width: root.look.handleSide
                height: width
                radius: width / 2
                antialiasing: true
                color: root.look.handleFill

                Symbol {
                    anchors.centerIn: parent
                    name: root.look.handleSymbol
                    size: root.look.handleSymbolSize
                    color: root.look.handleSymbolColor
                }
            }
            MouseArea {
                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => root.split = ResultViewLooks.splitAt(mouse.x, area.width)
                onPositionChanged: mouse => root.split = ResultViewLooks.splitAt(mouse.x, area.width)
            }
        }
        PlainText {
            objectName: "beforeAfterFooter"
            width: content.width
            text: root.look.footer
            font: root.look.footerFont
            color: root.look.mutedColor
        }
    }
}
