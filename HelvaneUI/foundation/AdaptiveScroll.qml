import QtQuick
import HelvaneUI

// A vertical scroll view; in a static render, the top of its content,
// clipped, with nothing to scroll.
Flickable {
    id: root

    default property alias content: column.data

    clip: true
    interactive: !Environment.isStaticRender
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds

    Binding on contentY {
        when: root.Environment.isStaticRender
        value: 0
    }

    Column {
        id: column
        width: root.width
    }
}
