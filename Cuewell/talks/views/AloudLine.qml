pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI
import Cuewell

// The line being rehearsed, its words coloured as the voice gets through
// them, with the microphone's meter and the time rehearsed.
Column {
    id: root

    property QtObject aloud: null
    readonly property var heights: look.bars

    AloudLook {
        id: look
        reader: root.aloud
    }

    spacing: 8

    Text {
        objectName: "aloudWords"
        width: root.width
        textFormat: Text.StyledText
        text: look.words
        color: Look.text
        font.family: Fonts.family
        font.pixelSize: 19
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: Math.round(19 * 0.7)
        height: Math.min(implicitHeight, 3 * 19 * 1.3)
    }
    Row {
        spacing: 8

        Row {
            objectName: "aloudMeter"
            anchors.verticalCenter: parent.verticalCenter
            height: 15
            spacing: 2.5
            opacity: look.barOpacity

            Behavior on opacity {
                enabled: !root.Environment.isStaticRender
                NumberAnimation { duration: FlowLook.meterMilliseconds; easing.type: Easing.OutQuad }
            }

            Repeater {
                model: 5

                delegate: Rectangle {
                    required property int index

                    anchors.verticalCenter: parent.verticalCenter
                    width: 3
                    height: root.heights[index]
                    radius: 1.5
                    color: Look.good

                    Behavior on height {
                        enabled: !root.Environment.isStaticRender
                        NumberAnimation { duration: FlowLook.meterMilliseconds; easing.type: Easing.OutQuad }
                    }
                }
            }
        }
        AppText {
            objectName: "aloudTime"
            anchors.verticalCenter: parent.verticalCenter
            text: look.time
            size: 12
            font.weight: Font.Medium
            color: Look.soft
        }
    }
}
