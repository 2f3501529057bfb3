import QtQuick
import HelvaneUI
import Cuewell

// A two-part switch of the prompter's panel: a white pill slides to the
// chosen part. Pressing a part calls `pick` with false for the first part
// and true for the second, also when that part is already chosen.
Item {
    id: root

    property string leftTitle
    property string leftSymbol
    property string rightTitle
    property string rightSymbol
    property bool rightOn: false
    readonly property var track: PanelControls.segmentedTrack()
    signal pick(bool right)

    implicitWidth: parts.implicitWidth + 2 * track.inset
    implicitHeight: parts.implicitHeight + 2 * track.inset

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.track.fill
    }

    Rectangle {
        readonly property Item chosen: root.rightOn ? second : first
        x: root.track.inset + chosen.x
        y: root.track.inset
        width: chosen.width
        height: chosen.height
        radius: height / 2
        color: root.track.pill
        Behavior on x {
            enabled: PanelControls.pillMotion.animated && !root.Environment.reduceMotion
            NumberAnimation { duration: PanelControls.pillMotion.duration; easing: PanelControls.pillMotion.easing }
        }
        Behavior on width {
            enabled: PanelControls.pillMotion.animated && !root.Environment.reduceMotion
            NumberAnimation { duration: PanelControls.pillMotion.duration; easing: PanelControls.pillMotion.easing }
        }
    }

    Row {
        id: parts
        x: root.track.inset
        y: root.track.inset
        SegmentPart {
            id: first
            text: root.leftTitle
            symbol: root.leftSymbol
            on: !root.rightOn
            onClicked: root.pick(false)
        }
        SegmentPart {
            id: second
            text: root.rightTitle
            symbol: root.rightSymbol
            on: root.rightOn
            onClicked: root.pick(true)
        }
    }
}
