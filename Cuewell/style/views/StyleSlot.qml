import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// A piece of a column that comes and goes. Its height, with the column's
// spacing above it (`gap`), follows with `motion`, so what lies below moves
// along; its content fades and, from `edge` (-1 the top, 1 the bottom, 0 in
// place), slides in by its own height and out the same way. Under reduced
// motion it only fades; in a static render it is at once as it ends.
Item {
    id: root

    property bool shown: true
    property real gap: 0
    property int edge: 0
    property motion motion
    default property alias content: body.data

    readonly property bool moves: root.motion.animated && !root.Environment.isStaticRender
    readonly property real travel: StyleMotion.travel(root.Environment.reduceMotion)

    Layout.fillWidth: true
    implicitHeight: root.shown ? root.gap + body.implicitHeight : 0
    // Gone from the column once it has faded and folded away.
    visible: root.shown || body.opacity > 0 || root.height > 0
    clip: root.edge !== 0 && root.travel > 0 && (!root.shown || body.offset !== 0)

    Behavior on implicitHeight {
        enabled: root.moves
        NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
    }

    Item {
        id: body
        objectName: "slotBody"
        // How far it lies from its place, as a share of the way in (the
        // user's wish for less motion takes the way away).
        property real offset: root.shown ? 0 : root.edge * body.implicitHeight
        y: root.gap + body.offset * root.travel
        width: root.width
        implicitHeight: body.childrenRect.height
        opacity: root.shown ? 1 : 0
        Behavior on opacity {
            enabled: root.moves
            NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
        }
        Behavior on offset {
            enabled: root.moves
            NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
        }
    }
}
