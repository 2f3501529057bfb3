import QtQuick
import HelvaneUI

// A small dot whose opacity pulses, marking running work. It follows the
// window's shared timeline while shown and changes at most 15 times a
// second; under reduce motion and in a still picture it stands at full
// opacity and asks for no frame.
Item {
    id: root

    property color color: Environment.palette.success
    readonly property bool still: root.Environment.reduceMotion || root.Environment.isStaticRender

    implicitWidth: DeckLooks.pulseDot
    implicitHeight: DeckLooks.pulseDot
    Accessible.ignored: true

    MiniOrbTicker {
        id: ticker
        objectName: "pulseTicker"
        paused: root.still
    }

    Rectangle {
        objectName: "pulseDisc"
        anchors.centerIn: parent
        width: DeckLooks.pulseDot
        height: DeckLooks.pulseDot
        radius: width / 2
        color: root.color
        opacity: DeckLooks.pulseOpacity(ticker.seconds, root.still)
    }
}
