import QtQuick
import Cuewell

// The row of work chips as the deck-to-talk scenario pictures it: 420 by
// 24 points, with 14 points of black around it.
Rectangle {
    id: root

    required property WorkRowModel row
    readonly property real inset: 14

    implicitWidth: 420 + 2 * root.inset
    implicitHeight: 24 + 2 * root.inset
    color: "black"

    WorkRow {
        x: root.inset
        y: root.inset
        width: 420
        height: 24
        model: root.row
    }
}
