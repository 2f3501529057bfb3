import QtQuick
import Cuewell

// The row of work chips as the deck-to-talk scenario pictures it, at its
// size in the scenario's look with black around it.
Rectangle {
    id: root

    required property WorkRowModel row
    readonly property real inset: ScenarioPictureLook.rowInset

    implicitWidth: ScenarioPictureLook.rowWidth + 2 * root.inset
    implicitHeight: ScenarioPictureLook.rowHeight + 2 * root.inset
    color: ScenarioPictureLook.surround

    WorkRow {
        x: root.inset
        y: root.inset
        width: ScenarioPictureLook.rowWidth
        height: ScenarioPictureLook.rowHeight
        model: root.row
    }
}
