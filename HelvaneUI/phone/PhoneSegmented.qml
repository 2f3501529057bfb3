import QtQuick
import HelvaneUI

// Picks one of a fixed list of options: a dark capsule track with one
// segment per option and a lighter capsule under the selected one. Live,
// a click or the arrow keys write the picked option into `selection` and
// do nothing else, and while Tab has put the keyboard on it a ring shows
// round it; in a static render it is a still picture that never
// changes it. `label` gives an option's text.
Item {
    id: root

    property var options: []
    property var selection
    property var label: function (option) { return String(option) }

    readonly property var look: PhoneControlLooks.segmented()
    readonly property bool isStatic: Environment.isStaticRender
    readonly property int selectedIndex: PhoneControlLooks.segmentIndex(options, selection)
    readonly property real segmentWidth: options.length > 0 ? segments.width / options.length : 0

    function pick(option) {
        if (!isStatic && !PhoneControlLooks.segmentSelected(option, selection)) {
            selection = option
        }
    }
    function step(by) {
        const at = PhoneControlLooks.segmentStep(options, selection, by)
        if (at >= 0) {
            pick(options[at])
        }
    }

    implicitHeight: sizer.implicitHeight + 2 * look.paddingV + 2 * look.inset
    activeFocusOnTab: !isStatic
    Accessible.role: Accessible.PageTabList
    Keys.onLeftPressed: step(-1)
    Keys.onRightPressed: step(1)

    // The height of one line of a segment's label.
    Text {
        id: sizer
        visible: false
        text: " "
        font.family: Fonts.family
        font.pixelSize: root.look.fontSize
    }

    Rectangle {
        objectName: "segmentedTrack"
        anchors.fill: parent
        radius: height / 2
        color: root.look.track
    }
    // Only Tab gives the control the keyboard (its segments take none from
    // a click), so the ring shows for the keyboard alone.
    FocusRing {
        visible: root.activeFocus
        cornerRadius: root.height / 2
    }

    Item {
        id: segments
        anchors.fill: parent
        anchors.margins: root.look.inset

        Rectangle {
            objectName: "segmentedThumb"
            visible: root.selectedIndex >= 0
            x: Math.max(0, root.selectedIndex) * root.segmentWidth
            width: root.segmentWidth
            height: segments.height
            radius: height / 2
            color: root.look.thumb
            Behavior on x {
                enabled: !root.isStatic
                MotionAnimation { context: MotionContexts.Tab }
            }
        }

        Row {
            anchors.fill: parent
            Repeater {
                model: root.options
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                FocusableButton {
                    id: segment
                    objectName: "segment"
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === root.selectedIndex
                    readonly property var labelLook: PhoneControlLooks.segmentLabel(selected)
                    width: root.segmentWidth
                    height: segments.height
                    enabled: !root.isStatic
                    focusPolicy: Qt.NoFocus
                    text: root.label(modelData)
                    Accessible.role: Accessible.PageTab
                    Accessible.name: text
                    Accessible.selected: selected
                    onClicked: root.pick(modelData)
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: segment.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.family: Fonts.family
                        font.pixelSize: root.look.fontSize
                        font.weight: segment.labelLook.weight
                        color: segment.labelLook.color
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
