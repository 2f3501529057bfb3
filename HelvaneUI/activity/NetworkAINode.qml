import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A person's AI in the network diagram: a small lit face with two eyes,
// the provider's mark at its lower right when there is one, and what the
// AI is doing under it.
Column {
    id: root

    // A provider's raw value; empty for none.
    property string provider
    property string caption

    spacing: NetworkLooks.nodeSpacing

    Item {
        objectName: "networkFace"
        anchors.horizontalCenter: parent.horizontalCenter
        width: NetworkLooks.faceSize
        height: NetworkLooks.faceSize

        SmoothShape {
            anchors.fill: parent
            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: 0; centerY: 0
                    centerRadius: NetworkLooks.faceGlowRadius
                    focalX: 0; focalY: 0
                    focalRadius: 0
                    GradientStop { position: 0; color: NetworkLooks.faceLight }
                    GradientStop { position: 0.5; color: NetworkLooks.faceMiddle }
                    GradientStop { position: 1; color: NetworkLooks.faceShade }
                }
                PathAngleArc {
                    centerX: NetworkLooks.faceSize / 2
                    centerY: NetworkLooks.faceSize / 2
                    radiusX: NetworkLooks.faceSize / 2
                    radiusY: NetworkLooks.faceSize / 2
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: NetworkLooks.eyeGap
            Repeater {
                model: 2
                Rectangle {
                    width: NetworkLooks.eyeWidth
                    height: NetworkLooks.eyeHeight
                    radius: width / 2
                    color: NetworkLooks.eyeColour
                }
            }
        }
        BrandLogo {
            objectName: "networkBrand"
            visible: root.provider.length > 0
            markId: visible ? root.provider : "claude"
            size: NetworkLooks.brandSize
            x: (parent.width - width) / 2 + NetworkLooks.brandRight
            y: (parent.height - height) / 2 + NetworkLooks.brandDown
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, NetworkLooks.aiCaptionWidth)
        text: root.caption
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font: NetworkLooks.captionFont
        color: root.Environment.palette.secondary
    }
}
