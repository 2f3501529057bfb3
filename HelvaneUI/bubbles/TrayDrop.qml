import QtQuick
import HelvaneUI

// Makes the area under it take dropped files for the tray: while `enabled`
// and live, a drag carrying only files sets `hovering` while it is over,
// and a drop calls `add` once per file with a list of that one address, a
// turn of the event loop after the drop was taken. Text and web addresses
// are refused and set nothing; while not enabled it never sets `hovering`.
Item {
    id: root

    property bool hovering: false

    signal add(var urls)

    LiveFileDrop {
        id: target
        objectName: "trayDrop"
        anchors.fill: parent
        enabled: root.enabled && !root.Environment.isStaticRender
        onTargetedChanged: root.hovering = target.targeted
        perform: function(urls) {
            for (const single of TrayFiles.singleFiles(urls)) {
                Qt.callLater(() => root.add(single))
            }
            return true
        }
    }
}
