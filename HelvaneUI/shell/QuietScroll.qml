import QtQuick
import HelvaneUI

// The shell's vertical scroll area, with no scroll indicator; in a static
// render a still stack of its content from the top. The content's items
// are centred across its width either way.
Flickable {
    id: root

    default property alias content: column.data

    objectName: "quietScroll"
    clip: true
    interactive: !Environment.isStaticRender
    contentWidth: width
    contentHeight: column.implicitHeight
    implicitHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Binding on contentY {
        when: root.Environment.isStaticRender
        value: 0
    }

    Column {
        id: column
        width: root.width
        spacing: root.Environment.isStaticRender ? ShellPageLooks.stillStackSpacing : 0

        onChildrenChanged: {
            for (let index = 0; index < children.length; ++index) {
                const child = children[index];
                child.x = Qt.binding(() => (column.width - child.width) / 2);
            }
        }
    }
}
