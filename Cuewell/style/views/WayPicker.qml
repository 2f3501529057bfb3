import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// A choice of a few ways (how the style is given, where the prompter sits),
// one segment each on a capsule, the chosen one on a pearl pill that slides
// to the segment clicked; a way without a symbol shows its title alone.
Rectangle {
    id: root

    property var ways: []
    property int way: 0
    signal picked(int way)
    readonly property motion pillMotion: StyleMotion.pill(root.Environment.reduceMotion)

    readonly property real segmentWidth: ways.length > 0
        ? (width - 2 * StyleSizes.pickerPadding - (ways.length - 1) * StyleSizes.pickerSpacing) / ways.length : 0

    implicitHeight: StyleSizes.segmentHeight + 2 * StyleSizes.pickerPadding
    radius: height / 2
    color: StyleSizes.faintFill
    opacity: enabled ? 1 : 0.6

    Rectangle {
        objectName: "pill"
        x: StyleSizes.pickerPadding + root.way * (root.segmentWidth + StyleSizes.pickerSpacing)
        y: StyleSizes.pickerPadding
        width: root.segmentWidth
        height: StyleSizes.segmentHeight
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Look.pearlTop }
            GradientStop { position: 1; color: Look.pearlBottom }
        }
        Behavior on x {
            enabled: !root.Environment.isStaticRender && root.pillMotion.animated
            NumberAnimation { duration: root.pillMotion.duration; easing: root.pillMotion.easing }
        }
    }

    Row {
        x: StyleSizes.pickerPadding
        y: StyleSizes.pickerPadding
        spacing: StyleSizes.pickerSpacing
        Repeater {
            model: root.ways
            // qmllint disable unqualified
            delegate: T.AbstractButton {
                id: segment
                required property var modelData
                required property int index
                objectName: "way" + index
                width: root.segmentWidth
                height: StyleSizes.segmentHeight
                enabled: root.enabled
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title
                Accessible.checked: root.way === index
                onClicked: root.picked(index)
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: StyleSizes.segmentSpacing
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: name !== ""
                            name: segment.modelData.symbol
                            size: StyleSizes.segmentSymbol
                            color: root.way === segment.index ? Look.window : Look.soft
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.modelData.title
                            size: StyleSizes.segmentTitle
                            font.weight: Font.DemiBold
                            color: root.way === segment.index ? Look.window : Look.soft
                        }
                    }
                }
            }
        }
    }
}
