import QtQuick
import QtQuick.Templates as T
import HelvaneUI

// The product's scroll bar: a thin rounded handle, shown while its list
// moves or the handle is held, and while the pointer is on the bar once it
// has moved there (`HoverMoves`): a list that opens with its bar under a
// still pointer shows no bar until the pointer or the list moves. It fades
// out a moment after it is no longer wanted.
T.ScrollBar {
    id: root

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: ControlLooks.scrollBarPadding
    visible: root.policy !== T.ScrollBar.AlwaysOff
    minimumSize: root.orientation === Qt.Horizontal ? root.height / root.width : root.width / root.height

    contentItem: Rectangle {
        objectName: "appScrollBarHandle"
        implicitWidth: root.interactive ? ControlLooks.scrollBarWidth : ControlLooks.scrollBarThinWidth
        implicitHeight: implicitWidth
        radius: Math.min(width, height) / 2
        color: root.pressed ? root.palette.dark : root.palette.mid
        opacity: 0

        states: State {
            name: "shown"
            when: ControlLooks.scrollBarShown(root.policy === T.ScrollBar.AlwaysOn, root.size, root.active,
                                              root.hovered, root.HoverMoves.pointed, root.pressed)
            PropertyChanges { target: root.contentItem; opacity: ControlLooks.scrollBarOpacity }
        }
        transitions: Transition {
            from: "shown"
            SequentialAnimation {
                PauseAnimation { duration: ControlLooks.scrollBarLingerMilliseconds }
                NumberAnimation { target: root.contentItem; property: "opacity"; to: 0.0 }
            }
        }
    }
}
