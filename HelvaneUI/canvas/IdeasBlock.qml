import QtQuick
import QtQuick.Shapes
import HelvaneUI

// A wall of sticky notes, one per idea, coming in one after another when
// the block appears, each tilted and tinted by its place. Pointing at a
// note straightens and lifts it; clicking it asks the AI to develop the
// idea. Hidden notes keep their place, so the wall never reflows.
Item {
    id: root

    property canvasblock block
    property canvasshelldata shellData
    property canvascontext context

    readonly property var notes: IdeasBlockLooks.notes(block)
    readonly property var rows: IdeasBlockLooks.rows(notes.length, width, Environment.isStaticRender)
    readonly property bool allAtOnce: Environment.isStaticRender || Environment.reduceMotion
    readonly property int shownNotes: sequence.shown

    implicitHeight: wall.height

    EntranceSequence {
        id: sequence
        count: root.notes.length
        firstDelay: IdeasBlockLooks.firstDelay
        nextDelay: IdeasBlockLooks.nextDelay
    }

    Column {
        id: wall
        width: root.width
        spacing: IdeasBlockLooks.spacing

        Repeater {
            model: root.rows.length

            // qmllint disable unqualified
            Row {
                id: noteRow
                required property int index
                spacing: IdeasBlockLooks.spacing

                Repeater {
                    model: root.rows[noteRow.index]

                    Item {
                        id: slot
                        required property var modelData
                        readonly property int position: modelData.index
                        readonly property var note: root.notes[position]
                        readonly property bool entered: position < sequence.shown
                        property real enteredOpacity: entered ? 1 : 0
                        property real enteredScale: entered ? 1 : IdeasBlockLooks.hiddenScale
                        property real enteredTurn: entered ? 0 : note.hiddenTurn
                        property real enteredDrop: entered ? 0 : IdeasBlockLooks.hiddenDrop
                        property bool hover: false
                        readonly property var hoverLook: IdeasBlockLooks.hoverLook(hover, note.tilt, note.tint)
                        readonly property var restShadow: IdeasBlockLooks.hoverLook(false, note.tilt, note.tint)
                        readonly property var liftedShadow: IdeasBlockLooks.hoverLook(true, note.tilt, note.tint)
                        property real hoverTurn: hoverLook.turn
                        property real hoverScale: hoverLook.scale
                        property real developOpacity: hoverLook.developOpacity

                        objectName: "ideaNote" + position
                        width: modelData.width
                        height: face.height
                        opacity: root.allAtOnce ? 1 : enteredOpacity
                        transform: Translate { y: root.allAtOnce ? 0 : slot.enteredDrop }
                        rotation: root.allAtOnce ? 0 : enteredTurn
                        scale: root.allAtOnce ? 1 : enteredScale

                        Behavior on enteredOpacity { NumberAnimation { duration: IdeasBlockLooks.entrance.duration; easing: IdeasBlockLooks.entrance.easing } }
                        Behavior on enteredScale { NumberAnimation { duration: IdeasBlockLooks.entrance.duration; easing: IdeasBlockLooks.entrance.easing } }
                        Behavior on enteredTurn { NumberAnimation { duration: IdeasBlockLooks.entrance.duration; easing: IdeasBlockLooks.entrance.easing } }
                        Behavior on enteredDrop { NumberAnimation { duration: IdeasBlockLooks.entrance.duration; easing: IdeasBlockLooks.entrance.easing } }
                        Behavior on hoverTurn { NumberAnimation { duration: IdeasBlockLooks.hover.duration; easing: IdeasBlockLooks.hover.easing } }
                        Behavior on hoverScale { NumberAnimation { duration: IdeasBlockLooks.hover.duration; easing: IdeasBlockLooks.hover.easing } }
                        Behavior on developOpacity { NumberAnimation { duration: IdeasBlockLooks.hover.duration; easing: IdeasBlockLooks.hover.easing } }

                        Item {
                            id: lifted
                            width: slot.width
                            height: face.height
                            rotation: slot.hoverTurn
                            scale: slot.hoverScale

                            SoftShadow {
                                anchors.fill: face
                                color: slot.restShadow.shadow
                                blur: slot.restShadow.shadowRadius
                                offsetY: slot.restShadow.shadowOffset
                                radius: IdeasBlockLooks.radius
                                opacity: 1 - slot.developOpacity
                            }
                            SoftShadow {
                                anchors.fill: face
                                color: slot.liftedShadow.shadow
                                blur: slot.liftedShadow.shadowRadius
                                offsetY: slot.liftedShadow.shadowOffset
                                radius: IdeasBlockLooks.radius
                                opacity: slot.developOpacity
                                visible: opacity > 0
                            }

                            PressScale {
                                id: face
                                objectName: "ideaFace"
                                width: slot.width
                                height: Math.max(IdeasBlockLooks.leastHeight, implicitHeight)
                                padding: IdeasBlockLooks.padding

                                background: Item {
                                    SmoothShape {
                                        anchors.fill: parent
                                        ShapePath {
                                            strokeColor: "transparent"
                                            fillGradient: LinearGradient {
                                                x1: 0; y1: 0; x2: face.width; y2: face.height
                                                GradientStop { position: 0; color: slot.note.fillTop }
                                                GradientStop { position: 1; color: slot.note.fillBottom }
                                            }
                                            PathSvg { path: ShapePaths.roundedRect(face.width, face.height, IdeasBlockLooks.radius) }
                                        }
                                        ShapePath {
                                            strokeColor: "transparent"
                                            fillColor: slot.hoverLook.border
                                            fillRule: ShapePath.OddEvenFill
                                            PathSvg {
                                                path: ShapePaths.innerBorder(face.width, face.height, IdeasBlockLooks.radius,
                                                                             IdeasBlockLooks.borderWidth)
                                            }
                                        }
                                    }
                                    Rectangle {
                                        objectName: "ideaTape"
                                        x: (face.width - width) / 2
                                        y: IdeasBlockLooks.tapeTop
                                        width: IdeasBlockLooks.tapeWidth
                                        height: IdeasBlockLooks.tapeHeight
                                        radius: height / 2
                                        color: slot.note.tape
                                    }
                                }

                                implicitHeight: noteContent.implicitHeight + topPadding + bottomPadding

                                // The label lies on the button itself: a control's content item is
                                // made late, and the note's parts are named.
                                Item {
                                    id: noteContent
                                    x: face.leftPadding
                                    y: face.topPadding
                                    width: face.availableWidth
                                    height: face.availableHeight
                                    implicitHeight: stack.implicitHeight + IdeasBlockLooks.stackSpacing
                                                    + develop.implicitHeight

                                    Column {
                                        id: stack
                                        width: parent.width
                                        spacing: IdeasBlockLooks.stackSpacing

                                        Item {
                                            width: stack.width
                                            height: Math.max(tag.implicitHeight, dots.implicitHeight)
                                            visible: slot.note.hasTag || slot.note.dots.length > 0
                                            Text {
                                                id: tag
                                                objectName: "ideaTag"
                                                visible: slot.note.hasTag
                                                width: Math.min(implicitWidth, parent.width - dots.width)
                                                anchors.verticalCenter: parent.verticalCenter
                                                textFormat: Text.PlainText
                                                text: slot.note.tag
                                                font: IdeasBlockLooks.tagFont
                                                color: slot.note.tint
                                                elide: Text.ElideRight
                                            }
                                            Row {
                                                id: dots
                                                anchors.right: parent.right
                                                anchors.verticalCenter: parent.verticalCenter
                                                spacing: IdeasBlockLooks.dotSpacing
                                                Repeater {
                                                    model: slot.note.dots
                                                    Rectangle {
                                                        required property color modelData
                                                        objectName: "ideaDot"
                                                        width: IdeasBlockLooks.dotSize
                                                        height: width
                                                        radius: width / 2
                                                        color: modelData
                                                    }
                                                }
                                            }
                                        }
                                        Text {
                                            objectName: "ideaTitle"
                                            width: stack.width
                                            textFormat: Text.PlainText
                                            text: slot.note.title
                                            font: IdeasBlockLooks.titleFont
                                            color: slot.Environment.palette.primary
                                            wrapMode: Text.Wrap
                                        }
                                        StyledText {
                                            objectName: "ideaDetail"
                                            visible: slot.note.hasDetail
                                            width: stack.width
                                            markdown: slot.note.detail
                                            lineLimit: IdeasBlockLooks.detailLines
                                            font: IdeasBlockLooks.detailFont
                                            color: slot.Environment.palette.secondary
                                        }
                                    }
                                    Row {
                                        id: develop
                                        objectName: "ideaDevelop"
                                        y: Math.max(stack.implicitHeight + IdeasBlockLooks.stackSpacing, parent.height - height)
                                        spacing: 3
                                        opacity: slot.developOpacity
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            textFormat: Text.PlainText
                                            text: IdeasBlockLooks.developLabel
                                            font: IdeasBlockLooks.developFont
                                            color: slot.note.tint
                                        }
                                        Symbol {
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "arrow.right"
                                            size: IdeasBlockLooks.developArrowSize
                                            color: slot.note.tint
                                        }
                                    }
                                }

                                RowHover { onPointedChanged: slot.hover = pointed }
                                onClicked: root.context.send(slot.note.developText)
                            }
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    onVisibleChanged: visible ? sequence.start() : sequence.stop()
    Component.onCompleted: sequence.start()
    Component.onDestruction: sequence.stop()
}
