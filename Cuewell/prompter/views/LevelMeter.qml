import QtQuick
import HelvaneUI
import Cuewell

// The microphone meter: five bars lit with the level while listening, a
// crossed-out microphone while not; 20 by 14 points either way. The bars
// take a new level at once: the microphone reports one every 66 ms, and
// easing to each would keep the panel drawing all call long.
Item {
    id: root

    property real level: 0
    property bool on: false
    property bool voice: false

    implicitWidth: PanelControls.meterWidth
    implicitHeight: PanelControls.meterHeight

    Symbol {
        anchors.centerIn: parent
        visible: !root.on
        name: "mic.slash"
        size: PanelControls.micSymbolSize
        color: PanelControls.micOffColour
    }

    // The bars stand side by side at the places the meter gives them, not in
    // a row that lays them out again as they change: a change of level is
    // drawn in one frame.
    Item {
        objectName: "bars"
        anchors.fill: parent
        visible: root.on
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: PanelControls.barCount
            Rectangle {
                id: bar
                objectName: "bar"
                required property int index
                readonly property var look: PanelControls.bar(index, root.level, root.voice)
                x: bar.look.x
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: PanelControls.barWidth
                height: bar.look.height
                radius: width / 2
                color: bar.look.colour
            }
        }
        // qmllint enable unqualified
    }
}
