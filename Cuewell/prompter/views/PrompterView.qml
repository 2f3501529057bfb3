import QtQuick
import QtQuick.Shapes
import HelvaneUI
import Cuewell

// The prompter's notch panel: the black panel grown out of the camera
// housing (or floating as an island, or docked at the bottom edge), its rim,
// the face it shows (the setup card, the live strip, the read-along rows,
// the explanation under the strip), the drop highlight, the see-through
// water under the pointer, and the drop target for files.
Item {
    id: root

    property PrompterViewModel model: PrompterViewModel {}
    readonly property var frame: model.frame
    // The frame the content is laid out for, which keeps the side it leaves
    // until a picture of it is taken.
    readonly property var laid: swap.laid
    property real stripLeft: frame.stripLeft
    property real stripRight: frame.stripRight
    property real stripRound: frame.stripRound
    readonly property bool moves: !Environment.reduceMotion && !Environment.isStaticRender

    Behavior on stripLeft {
        enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
        NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
    }
    Behavior on stripRight {
        enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
        NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
    }
    Behavior on stripRound {
        enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
        NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
    }

    Water {
        id: water
        water: root.model.water
        outline: outlineMask
    }

    // The outline's coverage, which the panel's layer is clipped to where
    // shaders run.
    SmoothShape {
        id: outlineShape
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        visible: water.runs
        ShapePath {
            fillColor: PanelLook.edge
            strokeColor: "transparent"
            PathPolyline { path: outline.points }
        }
    }
    ShaderEffectSource {
        id: outlineMask
        visible: false
        width: panel.width
        height: panel.height
        sourceItem: water.runs ? outlineShape : null
        hideSource: true
    }

    Item {
        id: panel
        objectName: "panel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.frame.bottomAligned ? root.height - height : 0
        width: root.frame.frameWidth
        height: root.frame.frameHeight
        // The rectangle clips, and the outline's cut below clears what lies
        // past the curves.
        clip: true
        // The layer is drawn only while the water or the drop highlight
        // shows: a layer over the whole panel would draw every change twice
        // (once into the layer, once more on the next frame).
        layer.enabled: water.runs && (water.shows || root.frame.dropOpacity > 0)
        layer.effect: water.effect

        Behavior on width {
            enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
            NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
        }
        Behavior on height {
            enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
            NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
        }

        // The outline, computed once per geometry for the shapes below, the
        // water's mask and the window's shape on the desktop.
        PanelOutline {
            id: outline
            objectName: "outline"
            anchors.fill: parent
            stripLeft: root.stripLeft
            stripRight: root.stripRight
            stripRound: root.stripRound
            island: root.frame.stripIsland
            upsideDown: root.frame.upsideDown
        }

        SmoothShape {
            anchors.fill: parent
            clipped: false
            opacity: root.frame.fill
            ShapePath {
                fillColor: PanelLook.fill
                strokeColor: "transparent"
                PathPolyline { path: outline.points }
            }
        }

        SmoothShape {
            anchors.fill: parent
            clipped: false
            visible: root.frame.rim
            opacity: root.frame.rimOpacity
            ShapePath {
                fillColor: "transparent"
                strokeColor: PanelLook.rim
                strokeWidth: root.frame.rimWidth
                PathPolyline { path: outline.points }
            }
        }

        // The face is kept when the open side changes: a picture of it as it
        // stood fades out while the face, laid out for the new side, fades
        // in.
        ContentSwap {
            id: swap
            frame: root.frame
            // A picture is taken only where it is seen.
            moves: root.moves && root.frame.contentOpacity > 0 && root.Window.window !== null
                   && root.Window.window.visible
            picture: leaving
        }

        Item {
            id: content
            objectName: "content"
            // The content is laid out at the open size also while the panel
            // is closed; the panel's bounds hide what falls outside.
            x: (panel.width - root.laid.width) / 2 + (root.laid.width - root.laid.contentWidth) / 2
               + root.laid.contentShift
            y: root.laid.bottomAligned ? panel.height - height : 0
            width: root.laid.contentWidth
            height: root.laid.strip
            opacity: root.frame.contentOpacity

            Behavior on opacity {
                enabled: root.moves
                NumberAnimation {
                    duration: content.opacity < 0.5 ? ShellMotion.content.duration : ShellMotion.fadeOut.duration
                    easing: content.opacity < 0.5 ? ShellMotion.content.easing : ShellMotion.fadeOut.easing
                }
            }

            PanelFace {
                id: face
                width: content.width
                height: content.height
                model: root.model
                frame: root.laid
            }

            ShaderEffectSource {
                id: leaving
                objectName: "leaving"
                x: swap.leaving.x
                y: swap.leaving.y
                width: swap.leaving.width
                height: swap.leaving.height
                visible: swap.stage !== ContentSwap.Still && opacity > 0
                sourceItem: face
                sourceRect: Qt.rect(0, 0, width, height)
                live: false
            }

            states: [
                State {
                    name: "taking"
                    when: swap.stage === ContentSwap.Taking
                    PropertyChanges {
                        target: face
                        opacity: 0
                    }
                },
                State {
                    name: "fading"
                    when: swap.stage === ContentSwap.Fading
                    PropertyChanges {
                        target: leaving
                        opacity: 0
                    }
                }
            ]
            transitions: Transition {
                from: "taking"
                to: "fading"
                NumberAnimation {
                    target: face
                    property: "opacity"
                    duration: PanelLook.contentIn.duration
                    easing: PanelLook.contentIn.easing
                }
                NumberAnimation {
                    target: leaving
                    property: "opacity"
                    duration: PanelLook.contentOut.duration
                    easing: PanelLook.contentOut.easing
                }
            }
        }

        DropLight {
            anchors.fill: parent
            frame: root.frame
        }

        // Whatever reaches past the outline's curves is cleared, under every
        // renderer, while the panel stands still and while its size moves.
        OutlineCut {
            anchors.fill: parent
            outline: outline.points
            margin: root.frame.rim ? root.frame.rimWidth / 2 : 0
        }
    }

    LiveFileDrop {
        anchors.fill: parent
        perform: function(urls) {
            root.model.take(urls)
            return true
        }
        onTargetedChanged: root.model.setTarget(targeted)
    }
}
