pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI
import Cuewell

// Four small green bars that move while a word is being spoken and rest
// low while none is.
Item {
    id: root

    property bool active: false
    property real seconds: VoiceBarsLook.now()
    readonly property bool moves: !root.Environment.isStaticRender

    implicitWidth: VoiceBarsLook.frameWidth
    implicitHeight: VoiceBarsLook.frameHeight

    Timer {
        interval: VoiceBarsLook.redrawEvery
        repeat: true
        running: root.active && root.moves
        onTriggered: root.seconds = VoiceBarsLook.now()
    }

    Row {
        anchors.centerIn: parent
        spacing: VoiceBarsLook.gap

        Repeater {
            model: VoiceBarsLook.count

            Rectangle {
                id: bar

                required property int index

                objectName: "voiceBar" + bar.index
                anchors.verticalCenter: bar.parent ? bar.parent.verticalCenter : undefined
                width: VoiceBarsLook.barWidth
                height: VoiceBarsLook.height(bar.index, root.seconds, root.active)
                radius: bar.width / 2
                color: VoiceBarsLook.ink(root.active)

                Behavior on color {
                    enabled: root.moves
                    ColorAnimation { duration: VoiceBarsLook.change.duration; easing: VoiceBarsLook.change.easing }
                }
            }
        }
    }
}
