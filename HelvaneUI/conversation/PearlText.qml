pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI

// Text filled with the pale pearl gradient from top to bottom, drawn as
// bands of the text each clipped to its height and coloured as the pearl is
// at its middle. No layer holds the text, so a new text costs the one frame
// that shows it (a layer would draw another after it).
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    property alias wrapMode: label.wrapMode
    property alias maximumLineCount: label.maximumLineCount
    property alias elide: label.elide

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    // Lays the text out; the bands draw it.
    Text {
        id: label
        width: root.width
        height: root.height
        visible: false
        textFormat: Text.PlainText
    }
    Repeater {
        model: DictationLooks.pearlBands

        Item {
            id: band
            required property int index
            readonly property real first: Math.floor(index * root.height / DictationLooks.pearlBands)

            y: first
            width: root.width
            height: (index === DictationLooks.pearlBands - 1 ? Math.ceil(root.height)
                         : Math.floor((index + 1) * root.height / DictationLooks.pearlBands)) - first
            clip: true

            Text {
                y: -band.first
                width: label.width
                height: label.height
                textFormat: Text.PlainText
                text: label.text
                font: label.font
                horizontalAlignment: label.horizontalAlignment
                wrapMode: label.wrapMode
                maximumLineCount: label.maximumLineCount
                elide: label.elide
                color: DictationLooks.pearlAt((band.index + 0.5) / DictationLooks.pearlBands)
            }
        }
    }
}
