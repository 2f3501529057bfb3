import QtQuick
import HelvaneUI

// Makes the area under it a drop target for files while live: a drag that
// carries at least one file is taken, and `perform(urls)` gets its files
// alone (web links dragged with them are left out) and returns whether it
// took them. A drag without a file is refused. In a static render it takes
// no drops at all.
DropArea {
    id: root

    property bool targeted: false
    property var perform: function(urls) { return false }

    enabled: !Environment.isStaticRender
    keys: ["text/uri-list"]

    onEntered: drag => {
        drag.accepted = FileDrops.filesAmong(drag.urls).length > 0
        root.targeted = drag.accepted
    }
    onExited: root.targeted = false
    onDropped: drop => {
        root.targeted = false
        const files = FileDrops.filesAmong(drop.urls)
        if (files.length === 0) {
            drop.accepted = false
            return
        }
        drop.accepted = root.perform(files) === true
    }
}
