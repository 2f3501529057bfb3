import QtQuick
import HelvaneUI

// Technical details kept out of the way: a quiet toggle whose chevron turns
// down while open and, while open, the lines on a near-black panel.
Column {
    id: root

    // A diagnostics payload.
    property resultpayload payload
    property bool initiallyOpen: false
    // Starts as `initiallyOpen`; only the toggle changes it after that.
    property bool open: initiallyOpen
    readonly property var look: ResultViewLooks.diagnostics(payload, open, Environment.palette)

    spacing: look.spacing

    FocusableButton {
        id: toggle
        objectName: "diagnosticsToggle"
        hoverEnabled: !root.Environment.isStaticRender
        implicitWidth: implicitContentWidth
        implicitHeight: implicitContentHeight
        Accessible.name: root.look.title
        onClicked: root.open = !root.open

        contentItem: Row {
            spacing: root.look.labelSpacing

            Symbol {
                objectName: "diagnosticsChevron"
                anchors.verticalCenter: parent.verticalCenter
                name: root.look.chevron
                size: root.look.chevronSize
                color: root.look.labelColor
                rotation: root.look.turn

                Behavior on rotation {
                    enabled: !root.Environment.isStaticRender
                    MotionAnimation {
                        context: MotionContexts.Tab
                        reduceMotion: root.Environment.reduceMotion
                    }
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: root.look.title
                font: root.look.titleFont
                color: root.look.labelColor
            }
        }
    }
    Rectangle {
        objectName: "diagnosticsPanel"
        visible: root.open
        width: root.width
        height: lines.height + 2 * root.look.inset
        radius: root.look.radius
        antialiasing: true
        color: root.look.panelFill

        Column {
            id: lines
            x: root.look.inset
            y: root.look.inset
            width: Math.max(0, root.width - 2 * root.look.inset)
            spacing: root.look.lineGap

            PlainText {
                objectName: "diagnosticsLines"
                visible: root.look.hasLines
                width: parent.width
                elide: Text.ElideNone
                text: root.look.lines
                font: root.look.lineFont
                color: root.look.linesColor
                lineHeightMode: Text.FixedHeight
                lineHeight: root.look.lineHeight
            }
            PlainText {
                objectName: "diagnosticsTruncated"
                visible: root.look.hasTruncatedNote
                width: parent.width
                text: root.look.truncatedNote
                font: root.look.lineFont
                color: root.look.noteColor
            }
        }
    }
}
