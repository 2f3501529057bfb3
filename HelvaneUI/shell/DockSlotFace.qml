import QtQuick
import HelvaneUI

// The face of one dock slot: the page's symbol, its title beside it when
// the slot is the wide one, and the news dot in the top-trailing corner.
Item {
    id: root

    property ShellDockModel model: ShellDockModel {}
    property var slot: ({})

    implicitWidth: slot.width ?? 0
    implicitHeight: slot.height ?? 0
    // A title fading in stays inside the slot while the slot widens.
    clip: true

    Row {
        anchors.centerIn: parent
        spacing: 6

        Symbol {
            objectName: "dockSymbol"
            anchors.verticalCenter: parent.verticalCenter
            name: root.slot.symbol ?? ""
            size: root.model.symbolFont.pixelSize
            color: root.slot.active ? root.model.activeSymbol : root.model.symbol
        }
        Text {
            id: title
            objectName: "dockTitle"
            anchors.verticalCenter: parent.verticalCenter
            // Kept while it fades out, so the slot does not jump.
            property string shown
            visible: shown.length > 0
            opacity: (root.slot.title ?? "").length > 0 ? 1 : 0
            textFormat: Text.PlainText
            text: shown
            font: root.model.titleFont
            color: root.model.title
            maximumLineCount: 1

            Binding on shown {
                when: (root.slot.title ?? "").length > 0 || title.opacity === 0
                value: root.slot.title ?? ""
                restoreMode: Binding.RestoreNone
            }
            Behavior on opacity {
                enabled: root.model.motion.animated
                NumberAnimation { duration: root.model.motion.duration; easing: root.model.motion.easing }
            }
        }
    }

    Rectangle {
        objectName: "dockDot"
        visible: root.slot.dot ?? false
        x: parent.width - width - 4
        y: 4
        width: 5
        height: 5
        radius: 2.5
        color: root.model.dotFill
    }
}
