import QtQuick
import HelvaneUI

// The file tray beside the notch: closed, a black bubble with a fan of the
// newest files and their count; open, a panel listing every file in two
// columns, where a file is opened, dragged out, taken out or added to the
// message being written. It grows on the liquid neck from the host's
// `appear` and `open` (moving on `openMotion`, or the values of an
// enclosing TrayOverride) and glows while the host says a drag is near or
// one carrying files hovers over it. It owns no list: every action goes to the host's handlers.
Item {
    id: root

    property var files: []
    property bool open: false
    property real appear: 0
    property bool targeted: false
    // How `open` moves; none by default (at once).
    property motion openMotion
    property real opening: open ? 1 : 0
    // While a drag carrying files hovers over the bubble or the open panel.
    readonly property bool hovering: face.hovering || panel.hovering
    readonly property bool still: root.Environment.isStaticRender
    property real hoverGlow: hovering ? 1 : 0
    readonly property var progress: TrayBubbleLooks.progress(appear, opening, targeted, hoverGlow,
        root.TrayOverride.pinned, root.TrayOverride.appear, root.TrayOverride.open, root.TrayOverride.targeted)

    signal toggle()
    signal add(var urls)
    signal remove(string path)
    signal openFile(string path)
    signal clear()
    signal attach(string path)

    width: LiquidTrays.canvasWidth
    height: LiquidTrays.canvasHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: TrayBubbleLooks.accessibleLabel(root.files.length)

    Behavior on opening {
        enabled: root.openMotion.animated && !root.still
        NumberAnimation { duration: root.openMotion.duration; easing: root.openMotion.easing }
    }
    Behavior on hoverGlow {
        enabled: !root.still
        NumberAnimation { duration: TrayBubbleLooks.hoverSpring.duration; easing: TrayBubbleLooks.hoverSpring.easing }
    }

    LiquidTray {
        id: tray
        objectName: "trayLiquid"
        appear: root.progress.appear
        open: root.progress.open
        targeted: root.progress.targeted

        TrayBubbleFace {
            id: face
            objectName: "trayFace"
            geometry: tray.geometry
            files: root.files
            onToggle: root.toggle()
            onAdd: urls => root.add(urls)
        }
        TrayBubblePanel {
            id: panel
            objectName: "trayPanel"
            geometry: tray.geometry
            files: root.files
            takesDrops: root.open
            onToggle: root.toggle()
            onAdd: urls => root.add(urls)
            onRemove: path => root.remove(path)
            onOpenFile: path => root.openFile(path)
            onClear: root.clear()
            onAttach: path => root.attach(path)
        }
    }
}
