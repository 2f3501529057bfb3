import QtQuick
import HelvaneUI
import Cuewell

// The microphone meter: five bars lit with the level while listening, a
// crossed-out microphone while not; 20 by 14 points either way.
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

    Row {
        anchors.centerIn: parent
        visible: root.on
        spacing: PanelControls.barSpacing
        Repeater {
            model: PanelControls.bars(root.level, root.voice)
            Rectangle {
                id: bar
                required property var modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: PanelControls.barWidth
                height: bar.modelData.height
                radius: width / 2
                color: bar.modelData.colour
            }
        }
    }
}
