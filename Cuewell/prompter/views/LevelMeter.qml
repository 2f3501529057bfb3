import QtQuick
import HelvaneUI
import Cuewell

// The microphone meter: five bars lit with the level while listening, a
// crossed-out microphone while not; 20 by 14 points either way. The bars
// ease to a new level; a still picture or reduced motion shows it at once.
Item {
    id: root

    property real level: 0
    property bool on: false
    property bool voice: false
    // The level the bars show, following `level`.
    property real shown: level

    Behavior on shown {
        enabled: PanelControls.levelMotion.animated && !root.Environment.reduceMotion
                 && !root.Environment.isStaticRender
        NumberAnimation {
            duration: PanelControls.levelMotion.duration
            easing: PanelControls.levelMotion.easing
        }
    }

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
        objectName: "bars"
        anchors.centerIn: parent
        visible: root.on
        spacing: PanelControls.barSpacing
        // Qt 6.4's linter does not see the ids of the enclosing file inside an
        // inline delegate; they resolve at run time.
        // qmllint disable unqualified
        Repeater {
            model: PanelControls.barCount
            Rectangle {
                id: bar
                objectName: "bar"
                required property int index
                readonly property var look: PanelControls.bar(index, root.shown, root.voice)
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
