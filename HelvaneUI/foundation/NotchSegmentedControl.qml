import QtQuick
import HelvaneUI

// A switch between two named choices for the dark notch: a dark capsule
// track with a lighter thumb under the chosen half. The first choice is
// false, the second true.
Item {
    id: root

    property string title
    property string first
    property string second
    property bool selection: false

    implicitHeight: choice.height
    implicitWidth: choice.width
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    SegmentedControlState { id: choice }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: choice.track
    }

    Item {
        id: row
        anchors.fill: parent
        anchors.margins: choice.inset

        Rectangle {
            id: thumb
            width: row.width * 0.5
            height: row.height
            radius: height / 2
            color: choice.thumb
            border.width: 1
            border.color: choice.thumbBorder
            x: choice.thumbOffset(row.width, root.selection)
            Accessible.ignored: true
            Behavior on x {
                enabled: !root.Environment.reduceMotion
                NumberAnimation { duration: ShellMotion.curve.duration; easing: ShellMotion.curve.easing }
            }
        }

        Row {
            anchors.fill: parent
            Repeater {
                model: [false, true]
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                FocusableButton {
                    id: half
                    required property bool modelData
                    readonly property bool selected: root.selection === half.modelData
                    readonly property bool pointed: choice.hovered === (half.modelData ? 1 : 0)
                    ringRadius: height / 2
                    width: row.width / 2
                    height: Math.max(row.height, choice.halfMinHeight)
                    hoverEnabled: !Environment.isStaticRender
                    text: half.modelData ? root.second : root.first
                    Accessible.selected: selected
                    HoverMoves.onPointedChanged: HoverMoves.pointed ? choice.enter(half.modelData) : choice.leave(half.modelData)
                    onClicked: root.selection = half.modelData
                    background: Rectangle {
                        radius: height / 2
                        color: choice.hoverFill(half.selected, half.pointed)
                    }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: half.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.family: Fonts.family
                        font.pixelSize: choice.labelSize
                        font.weight: choice.labelWeight(half.selected)
                        color: choice.labelColor(half.selected, half.pointed)
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: choice.rim
    }
}
