import QtQuick
import Cuewell

// The model comparison card as the connect screen shots picture it, on the
// windows' background, with space around it.
Rectangle {
    id: root

    required property CompareCardModel compare
    required property real inset

    color: Look.window

    CompareCard {
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        compare: root.compare
    }
}
