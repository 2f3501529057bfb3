pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// Five small bars whose height follows the level, rippling on the
// window's shared timeline (at most 30 ticks a second) while shown; a
// static render draws one still frame at its moment.
Item {
    id: root

    property real level: 0
    property color color: DictationLooks.micBars

    readonly property real time: ticker.seconds
    readonly property var heights: DictationLooks.bars(level, time)

    implicitWidth: bars.implicitWidth
    implicitHeight: DictationLooks.barsHeight

    MiniOrbTicker {
        id: ticker
        paused: root.Environment.isStaticRender
    }

    Row {
        id: bars
        anchors.centerIn: parent
        spacing: DictationLooks.barSpacing

        Repeater {
            model: DictationLooks.barCount

            Rectangle {
                required property int index

                objectName: "liveBar"
                anchors.verticalCenter: parent.verticalCenter
                width: DictationLooks.barWidth
                height: root.heights[index]
                radius: width / 2
                color: root.color
            }
        }
    }
}
