import QtQuick
import HelvaneUI

// Makes the area under it a drop target for files while live; a drag that
// carries anything but file URLs is refused. `perform(urls)` returns
// whether it took the files. In a static render it takes no drops at all.
DropArea {
    id: root

    property bool targeted: false
    property var perform: function(urls) { return false }

    enabled: !Environment.isStaticRender
    keys: ["text/uri-list"]

    onEntered: drag => {
        drag.accepted = FileDrops.carriesOnlyFiles(drag.urls)
        root.targeted = drag.accepted
    }
    onExited: root.targeted = false
    onDropped: drop => {
        root.targeted = false
        if (!FileDrops.carriesOnlyFiles(drop.urls)) {
            drop.accepted = false
            return
        }
        drop.accepted = root.perform(drop.urls) === true
    }
}
