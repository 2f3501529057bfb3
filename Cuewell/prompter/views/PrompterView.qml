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
    readonly property string outline: frame.upsideDown
                                       ? PanelShapes.upsideDown(panel.width, panel.height)
                                       : PanelShapes.strip(panel.width, panel.height, stripLeft, stripRight,
                                                           frame.stripIsland, stripRound)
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
    Shape {
        id: outlineShape
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        visible: water.runs
        ShapePath {
            fillColor: PanelLook.edge
            strokeColor: "transparent"
            PathSvg { path: root.outline }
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
        // The rectangle clips where no shader runs; the layer's effect clips
        // to the outline's curves where one does.
        clip: true
        layer.enabled: water.runs
        layer.effect: water.effect

        Behavior on width {
            enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
            NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
        }
        Behavior on height {
            enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
            NumberAnimation { duration: PanelLook.sizeMotion.duration; easing: PanelLook.sizeMotion.easing }
        }

        Shape {
            anchors.fill: parent
            opacity: root.frame.fill
            ShapePath {
                fillColor: PanelLook.fill
                strokeColor: "transparent"
                PathSvg { path: root.outline }
            }
        }

        Shape {
            anchors.fill: parent
            visible: root.frame.rim
            opacity: root.frame.rimOpacity
            ShapePath {
                fillColor: "transparent"
                strokeColor: PanelLook.rim
                strokeWidth: root.frame.rimWidth
                PathSvg { path: root.outline }
            }
        }

        ListView {
            id: content
            objectName: "content"
            // The content is laid out at the open size also while the panel
            // is closed; the panel's bounds hide what falls outside.
            x: (panel.width - root.frame.width) / 2 + (root.frame.width - root.frame.contentWidth) / 2
               + root.frame.contentShift
            y: root.frame.bottomAligned ? panel.height - height : 0
            width: root.frame.contentWidth
            height: root.frame.strip
            opacity: root.frame.contentOpacity
            interactive: false

            Behavior on opacity {
                enabled: root.moves
                NumberAnimation {
                    duration: content.opacity < 0.5 ? ShellMotion.content.duration : ShellMotion.fadeOut.duration
                    easing: content.opacity < 0.5 ? ShellMotion.content.easing : ShellMotion.fadeOut.easing
                }
            }

            // The content is built anew for each open side: the new one
            // fades in over the old one, which fades out in its place.
            model: KeyedRows {
                key: "id"
                values: root.frame.content
            }
            add: Transition {
                enabled: root.moves
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: PanelLook.contentIn.duration
                    easing: PanelLook.contentIn.easing
                }
            }
            remove: Transition {
                enabled: root.moves
                NumberAnimation {
                    property: "opacity"
                    to: 0
                    duration: PanelLook.contentOut.duration
                    easing: PanelLook.contentOut.easing
                }
            }

            // Qt 6.4's linter does not see the ids of the enclosing file inside an
            // inline delegate; they resolve at run time.
            // qmllint disable unqualified
            delegate: PanelFace {
                width: content.width
                height: content.height
                model: root.model
                frame: root.frame
            }
        }

        DropLight {
            anchors.fill: parent
            frame: root.frame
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
