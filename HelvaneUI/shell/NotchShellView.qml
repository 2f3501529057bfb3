import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The notch shell's root: the black outline growing out of the camera
// notch with one presentation inside (nothing, the compact band, the
// glance or an expanded page with the dock under it), or, for a host that
// draws its own chrome, the bare content. A move between presentations
// animates the outline while the content takes its new frame at once and
// crosses over by its own fade. The host decides the presentation. On its
// own black outline everything inside writes in the dark palette in either
// scheme; the bare content takes the palette of the host's chrome.
PaletteScope {
    id: root

    property NotchShellModel model: NotchShellModel {}
    readonly property var frame: model.frame
    readonly property bool animates: !Environment.isStaticRender
    readonly property string currentKey: frame.kind === "expanded" ? frame.route : frame.kind

    objectName: "notchShell"
    dark: model.drawsChrome
    implicitWidth: model.drawsChrome ? frame.windowWidth : frame.width
    implicitHeight: model.drawsChrome ? frame.windowHeight : frame.height

    Binding {
        target: root.model
        property: "reduceMotion"
        value: root.Environment.reduceMotion
    }

    // The outline: it follows each move over the move's animation.
    Item {
        id: outline
        objectName: "shellOutline"
        visible: root.model.drawsChrome
        x: (root.width - width) / 2
        width: root.frame.width + 2 * ShellLooks.padding
        height: root.frame.height
        clip: true

        Behavior on width {
            enabled: root.animates && root.model.drawsChrome
            NumberAnimation { duration: root.model.move.duration; easing: root.model.move.easing }
        }
        Behavior on height {
            enabled: root.animates && root.model.drawsChrome
            NumberAnimation { duration: root.model.move.duration; easing: root.model.move.easing }
        }

        ShellShape {
            objectName: "shellFill"
            anchors.fill: parent
            shoulder: ShellLooks.shoulder
            corner: ShellLooks.corner
            fillColor: ShellLooks.fill
        }
    }

    // The content at its frame at once, under the outline's clip when the
    // view draws its chrome.
    Item {
        id: stage
        objectName: "shellContent"
        parent: root.model.drawsChrome ? outline : root
        x: root.model.drawsChrome ? (outline.width - width) / 2 : 0
        width: root.frame.width
        height: root.frame.height

        Repeater {
            model: ["idle", "compact", "glance", "home", "chat", "activity", "map", "results", "todo", "usage",
                "calendar", "customize", "projects", "files", "browser", "connections", "widgets", "history"]
            // qmllint disable unqualified
            Loader {
                id: presentationContent
                required property string modelData
                required property int index
                readonly property bool current: modelData === root.currentKey
                readonly property bool page: index >= 3
                objectName: "presentation-" + modelData
                width: stage.width
                height: stage.height
                active: modelData !== "idle" && (current || opacity > 0)
                opacity: 0
                sourceComponent: index === 1 ? compactContent : index === 2 ? glanceContent : pageContent

                // The band and the glance fade in and out; a page comes
                // down a little as it fades in and only fades out.
                function cross(shown: bool) {
                    const entry = root.frame.pageEntry
                    const motion = !page ? ShellLooks.fade : shown ? entry.in : entry.out
                    fade.stop()
                    slide.stop()
                    if (!root.animates || modelData === "idle") {
                        opacity = shown ? 1 : 0
                        y = 0
                        return
                    }
                    fade.duration = motion.duration
                    fade.easing = motion.easing
                    fade.to = shown ? 1 : 0
                    fade.start()
                    if (shown && page) {
                        y = entry.offsetY
                        slide.duration = entry.in.duration
                        slide.easing = entry.in.easing
                        slide.start()
                    }
                }

                onCurrentChanged: cross(current)
                Component.onCompleted: if (current) opacity = 1

                // An expanded page that is no longer the current one is
                // held while it fades out.
                Binding {
                    target: presentationContent.item
                    property: "held"
                    value: !presentationContent.current
                    when: presentationContent.page && presentationContent.status === Loader.Ready
                }

                NumberAnimation { id: fade; target: presentationContent; property: "opacity" }
                NumberAnimation { id: slide; target: presentationContent; property: "y"; to: 0 }
            }
            // qmllint enable unqualified
        }
    }

    // The outline's edge, over the content.
    SmoothShape {
        objectName: "shellEdge"
        visible: root.model.drawsChrome
        x: outline.x
        width: outline.width
        height: outline.height
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: 0
                y2: outline.height
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: ShellLooks.edgeBottom }
            }
            PathSvg { path: ShellLooks.edge(outline.width, outline.height) }
        }
    }

    // The dock comes down from above while a page is open.
    ShellDock {
        id: dock
        readonly property bool shown: root.frame.dock
        property real drop: 0
        model: root.model.dock
        visible: opacity > 0
        x: (root.width - width) / 2
        y: outline.height + ShellLooks.dockGap + drop
        opacity: 0
        transformOrigin: Item.Top
        Component.onCompleted: opacity = shown ? 1 : 0

        onShownChanged: {
            const entry = root.frame.dockEntry
            const motion = shown ? entry.in : entry.out
            dockFade.stop()
            dockGrow.stop()
            if (!root.animates) {
                opacity = shown ? 1 : 0
                return
            }
            dockFade.duration = motion.duration
            dockFade.easing = motion.easing
            dockFade.from = shown ? 0 : 1
            dockFade.to = shown ? 1 : 0
            dockFade.start()
            if (shown) {
                for (const grow of [dockGrowScale, dockGrowDrop]) {
                    grow.duration = motion.duration
                    grow.easing = motion.easing
                }
                dockGrowScale.from = entry.scale
                dockGrowDrop.from = entry.offsetY
                dockGrow.start()
            }
        }

        NumberAnimation { id: dockFade; target: dock; property: "opacity" }
        ParallelAnimation {
            id: dockGrow
            NumberAnimation { id: dockGrowScale; target: dock; property: "scale"; to: 1 }
            NumberAnimation { id: dockGrowDrop; target: dock; property: "drop"; to: 0 }
        }
    }

    // Bare idle content: the whole area opens the shell when the host can.
    FocusableButton {
        objectName: "openHelvane"
        visible: root.frame.expandButton && (root.frame.kind === "idle" || root.frame.kind === "compact")
        width: root.frame.width
        height: root.frame.height
        Accessible.role: Accessible.Button
        Accessible.name: root.frame.openHelvane
        onClicked: root.model.expand()
        background: Item {}
    }

    // qmllint disable unqualified
    Component {
        id: compactContent
        NotchShellCompact { model: root.model }
    }
    Component {
        id: glanceContent
        NotchShellGlance { model: root.model }
    }
    Component {
        id: pageContent
        ExpandedPage { model: root.model }
    }
    // qmllint enable unqualified
}
