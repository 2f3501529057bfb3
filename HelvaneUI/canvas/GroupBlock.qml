import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A group of blocks: an optional title with its accent bar, then the
// children in a row, a grid or a column, each drawn by the dispatcher
// again (a group inside it by another group), on a plain, card or glass
// surface. The group takes the height its content asks for.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context
    readonly property groupblocklook look: GroupBlockLooks.look(block)
    readonly property real contentWidth: width - 2 * look.padding

    implicitHeight: stack.implicitHeight + 2 * look.padding

    SoftShadow {
        anchors.fill: parent
        visible: root.look.hasShadow
        color: root.look.shadow
        blur: GroupBlockLooks.shadowBlur
        offsetY: GroupBlockLooks.shadowOffset
        radius: GroupBlockLooks.radius
    }
    SmoothShape {
        objectName: "groupSurface"
        anchors.fill: parent
        visible: root.look.hasSurface

        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: root.height
                GradientStop { position: 0; color: root.look.fillTop }
                GradientStop { position: 1; color: root.look.fillBottom }
            }
            PathSvg { path: ShapePaths.roundedRect(root.width, root.height, GroupBlockLooks.radius) }
        }
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 0; centerY: 0; centerRadius: GroupBlockLooks.glowRadius
                focalX: 0; focalY: 0
                GradientStop { position: 0; color: root.look.glow }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg { path: ShapePaths.roundedRect(root.width, root.height, GroupBlockLooks.radius) }
        }
        ShapePath {
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: 0; y2: root.height
                GradientStop { position: 0; color: root.look.borderTop }
                GradientStop { position: 1; color: root.look.borderBottom }
            }
            PathSvg { path: ShapePaths.innerBorder(root.width, root.height, GroupBlockLooks.radius, root.look.borderWidth) }
        }
    }

    Column {
        id: stack
        x: root.look.padding
        y: root.look.padding
        width: root.contentWidth
        spacing: GroupBlockLooks.titleSpacing

        Row {
            objectName: "groupTitle"
            visible: root.look.showsTitle
            spacing: 6

            Rectangle {
                id: bar
                objectName: "groupAccentBar"
                visible: root.look.showsBar
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: 12
                radius: width / 2
                color: root.look.accent
            }
            Text {
                width: root.contentWidth - (bar.visible ? bar.width + parent.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: root.look.title
                font: GroupBlockLooks.titleFont
                color: root.Environment.palette.primary
            }
        }

        Loader {
            width: root.contentWidth
            sourceComponent: root.look.inColumn ? columnContent : rowsContent
        }
    }

    // Qt 6.4's linter does not see the ids of the enclosing file inside an
    // inline component; they resolve at run time.
    // qmllint disable unqualified
    Component {
        id: columnContent

        Column {
            spacing: GroupBlockLooks.spacing

            Repeater {
                model: root.look.count

                CanvasBlockView {
                    required property int index
                    objectName: "groupChild"
                    width: root.contentWidth
                    block: GroupBlockLooks.child(root.block, index)
                    shellData: root.shellData
                    context: root.context
                }
            }
        }
    }

    // A row is one row of a grid holding every child; the last row of a
    // grid is filled out with spacers so its cells keep the width of those
    // above.
    Component {
        id: rowsContent

        Column {
            spacing: GroupBlockLooks.spacing

            Repeater {
                model: root.look.rows

                Row {
                    id: gridRow
                    required property var modelData
                    readonly property real cellWidth: GroupBlockLooks.cellWidth(root.contentWidth,
                                                                                modelData.children.length + modelData.spacers)
                    spacing: GroupBlockLooks.spacing

                    Repeater {
                        model: gridRow.modelData.children

                        CanvasBlockView {
                            required property int modelData
                            objectName: "groupChild"
                            width: gridRow.cellWidth
                            block: GroupBlockLooks.child(root.block, modelData)
                            shellData: root.shellData
                            context: root.context
                        }
                    }
                    Repeater {
                        model: gridRow.modelData.spacers

                        Item {
                            objectName: "groupSpacer"
                            width: gridRow.cellWidth
                            height: 1
                        }
                    }
                }
            }
        }
    }
}
