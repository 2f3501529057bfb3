import QtQuick
import HelvaneUI

// The work bubble under the notch: the file tray's liquid neck mirrored, so
// its face hangs near the left of its 300 x 360 frame, telling how many
// pieces of work run, how far they got (or a turning arc), and whether
// something needs attention; a tap opens the panel of cards grouped by
// project. The host owns the rows (in the model), `open` and `appear`;
// `openMotion` is how `open` moves (none by default: at once).
Item {
    id: root

    property WorkBubbleModel model: WorkBubbleModel {}
    property bool open: false
    property real appear: 0
    property motion openMotion
    property real opening: open ? 1 : 0

    signal toggle()

    width: LiquidTrays.canvasWidth
    height: LiquidTrays.canvasHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: root.model.accessibleLabel

    // Each evaluation reads the clock, so an entry of the hidden list that
    // ran out lets its row come back.
    onOpenChanged: root.model.refresh()
    onAppearChanged: root.model.refresh()

    Behavior on opening {
        enabled: root.openMotion.animated && !root.Environment.isStaticRender
        NumberAnimation { duration: root.openMotion.duration; easing: root.openMotion.easing }
    }

    LiquidTray {
        id: tray
        objectName: "workLiquid"
        appear: root.appear
        open: root.opening
        targeted: 0
        transform: Scale { xScale: -1; origin.x: tray.width / 2 }

        WorkBubbleFace {
            objectName: "workFace"
            geometry: tray.geometry
            model: root.model
            onToggle: root.toggle()
        }
        WorkBubblePanel {
            objectName: "workPanel"
            geometry: tray.geometry
            model: root.model
            onToggle: root.toggle()
        }
    }
}
