import QtQuick
import QtQuick.Shapes
import HelvaneUI

// The notch's mode surface: one `NotchContentModel` mode drawn at its width
// inside a black panel with square top corners and rounded bottom ones, so
// it grows out of the camera's notch; its glow, inner border and shadow;
// the mode's content, crossing over with the mode's motion when the host
// changes the mode. A host puts it in a notch panel window themed dark.
Item {
    id: root

    property NotchContentModel model: NotchContentModel {}

    readonly property var look: model.look
    readonly property bool animates: !Environment.isStaticRender
    readonly property motion motion: MotionContexts.animation(look.motion, Environment.reduceMotion)
    readonly property motiontransition transition: MotionContexts.transition(look.motion, Environment.reduceMotion)
    readonly property real contentHeight: stage.currentHeight
    readonly property real panelHeight: look.fixedHeight ? look.height : Math.min(contentHeight, look.height)

    objectName: "notchContent"
    implicitWidth: panel.width
    implicitHeight: panel.height

    NotchContentViews {
        id: notchViews
        content: root.model
    }
    Component.onCompleted: notchViews.followHooksOf(root)

    Item {
        id: panel
        objectName: "notchPanel"
        width: root.look.width
        height: root.panelHeight

        Behavior on width {
            enabled: root.animates
            NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
        }
        Behavior on height {
            enabled: root.animates
            NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
        }

        SoftShadow {
            anchors.fill: parent
            visible: root.look.shadowed
            color: NotchLooks.shadow
            blur: NotchLooks.shadowRadius
            offsetY: NotchLooks.shadowOffset
            radius: root.look.cornerRadius
        }

        SmoothShape {
            objectName: "notchFill"
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillColor: NotchLooks.panelFill
                PathSvg { path: NotchLooks.outline(panel.width, panel.height, root.look.cornerRadius) }
            }
        }
        SmoothShape {
            objectName: "notchGlow"
            anchors.fill: parent
            visible: root.look.glows
            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: 0.5 * panel.width
                    centerY: 1.1 * panel.height
                    centerRadius: 0.7 * root.look.width
                    focalX: centerX
                    focalY: centerY
                    focalRadius: 0
                    GradientStop { position: 0; color: NotchLooks.glowCentre(root.look.glow, root.Environment.palette) }
                    GradientStop { position: 1; color: "transparent" }
                }
                PathSvg { path: NotchLooks.outline(panel.width, panel.height, root.look.cornerRadius) }
            }
        }

        Item {
            id: stage
            objectName: "notchStage"
            anchors.fill: parent
            clip: true

            property real currentHeight: 0

            Repeater {
                model: 10
                // qmllint disable unqualified
                Loader {
                    id: modeContent
                    required property int index
                    objectName: "modeContent"
                    readonly property bool current: index === root.model.mode
                    width: root.look.width
                    active: current || opacity > 0
                    opacity: current ? 1 : 0
                    transformOrigin: Item.Top
                    sourceComponent: [idleContent, peekContent, compactContent, activityContent,
                        conversationContent, arrivalContent, approvalContent, mediaContent, urgentContent,
                        resultsContent][index]

                    Behavior on opacity {
                        enabled: root.animates
                        NumberAnimation { duration: root.motion.duration; easing: root.motion.easing }
                    }
                    NumberAnimation {
                        id: grow
                        target: modeContent
                        property: "scale"
                        to: 1
                        duration: root.motion.duration
                        easing: root.motion.easing
                    }
                    onCurrentChanged: {
                        if (current) {
                            stage.currentHeight = implicitHeight
                            // Only the contexts that grow an inserted element
                            // have a scale below 1.
                            grow.from = root.transition.insertionScale
                            if (root.animates && grow.from < 1) {
                                grow.restart()
                            }
                        }
                    }
                    onImplicitHeightChanged: if (current) stage.currentHeight = implicitHeight
                    Component.onCompleted: if (current) stage.currentHeight = implicitHeight
                }
                // qmllint enable unqualified
            }
        }

        SmoothShape {
            objectName: "notchBorder"
            anchors.fill: parent
            visible: root.look.bordered
            ShapePath {
                strokeWidth: -1
                fillRule: ShapePath.OddEvenFill
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: 0
                    y2: panel.height
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: NotchLooks.borderBottom }
                }
                PathSvg {
                    path: NotchLooks.borderBand(panel.width, panel.height, root.look.cornerRadius, NotchLooks.borderWidth)
                }
            }
        }
    }

    // qmllint disable unqualified
    Component {
        id: idleContent
        Item { implicitHeight: root.look.height }
    }
    Component {
        id: peekContent
        NotchPeek { model: root.model }
    }
    Component {
        id: compactContent
        NotchCompact { model: root.model }
    }
    Component {
        id: activityContent
        NotchActivity { model: root.model; views: notchViews }
    }
    Component {
        id: conversationContent
        NotchConversation { model: root.model; views: notchViews }
    }
    Component {
        id: arrivalContent
        NotchArrival { model: root.model; views: notchViews }
    }
    Component {
        id: approvalContent
        NotchApproval { model: root.model }
    }
    Component {
        id: mediaContent
        NotchMedia { model: root.model }
    }
    Component {
        id: urgentContent
        NotchUrgent { model: root.model }
    }
    Component {
        id: resultsContent
        NotchResultsList { model: root.model }
    }
    // qmllint enable unqualified
}
