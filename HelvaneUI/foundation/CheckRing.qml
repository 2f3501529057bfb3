import QtQuick
import HelvaneUI
import QtQuick.Shapes

// A ring that fills clockwise from the top with the share of passed checks.
Item {
    id: root

    property int passed: 0
    property int total: 0
    property real size: MarkSizes.ringSize
    // The count's colour: the palette's primary text, or the dark palette's
    // where the ring stands on a surface that stays dark.
    property color ink: Environment.palette.primary

    readonly property var look: LiveMarks.checkRing(passed, total)

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.StaticText
    Accessible.name: look.accessibleLabel

    SmoothShape {
        anchors.fill: parent
        ShapePath {
            fillColor: "transparent"
            strokeColor: MarkSizes.ringTrack
            strokeWidth: MarkSizes.ringLineWidth
            PathAngleArc {
                centerX: root.size / 2; centerY: root.size / 2
                radiusX: root.size / 2; radiusY: root.size / 2
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.look.color
            strokeWidth: MarkSizes.ringLineWidth
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.size / 2; centerY: root.size / 2
                radiusX: root.size / 2; radiusY: root.size / 2
                startAngle: -90; sweepAngle: 360 * Math.min(root.look.ratio, 1)
            }
        }
    }
    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: root.look.text
        font.family: Fonts.family
        font.pixelSize: Math.round(MarkSizes.ringTextShare * root.size)
        font.weight: Font.DemiBold
        color: MarkSizes.ringText(root.ink)
    }
}
