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
    }

    Item {
        id: panel
        objectName: "panel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.frame.bottomAligned ? root.height - height : 0
        width: root.frame.frameWidth
        height: root.frame.frameHeight
        clip: true
        layer.enabled: water.active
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

        Item {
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

            Behavior on opacity {
                enabled: !root.Environment.reduceMotion && !root.Environment.isStaticRender
                NumberAnimation {
                    duration: content.opacity < 0.5 ? ShellMotion.content.duration : ShellMotion.fadeOut.duration
                    easing: content.opacity < 0.5 ? ShellMotion.content.easing : ShellMotion.fadeOut.easing
                }
            }

            Item {
                id: face
                anchors.fill: parent
                anchors.topMargin: root.frame.inset
                anchors.leftMargin: root.frame.sideMargin
                anchors.rightMargin: root.frame.sideMargin
                anchors.bottomMargin: root.frame.bottomMargin

                SetupCard {
                    objectName: "setupCard"
                    anchors.fill: parent
                    visible: root.frame.face === PanelKinds.Setup
                    model: root.model.setup
                }

                Column {
                    anchors.fill: parent
                    visible: root.frame.face === PanelKinds.Live || root.frame.face === PanelKinds.Focus
                    spacing: root.frame.liveSpacing

                    LiveStrip {
                        objectName: "liveStrip"
                        visible: root.frame.face === PanelKinds.Live
                        width: parent.width
                        height: parent.height - (under.visible ? under.height + parent.spacing : 0)
                        model: root.model
                    }
                    FocusView {
                        objectName: "focusView"
                        visible: root.frame.face === PanelKinds.Focus
                        width: parent.width
                        height: parent.height - (under.visible ? under.height + parent.spacing : 0)
                        model: root.model
                    }
                    Item {
                        id: under
                        visible: root.frame.explanationUnder
                        width: parent.width
                        height: root.frame.explanationBand
                        clip: true
                        ExplanationRows {
                            objectName: "explanationUnder"
                            width: parent.width
                            look: root.model.explanation
                        }
                    }
                }
            }
        }
    }

    DropLight {
        anchors.fill: panel
        frame: root.frame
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
