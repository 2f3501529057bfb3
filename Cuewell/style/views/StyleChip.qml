import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// A phrase or refinement chip: a symbol and a title on a capsule, with no
// other chrome; when on, a check mark on the pearl capsule.
T.AbstractButton {
    id: root

    property bool on: false
    property string tip

    leftPadding: StyleSizes.chipPadding
    rightPadding: StyleSizes.chipPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: StyleSizes.chipHeight
    opacity: enabled ? 1 : StyleSizes.chipDisabledOpacity
    hoverEnabled: !root.Environment.isStaticRender
    Accessible.role: Accessible.Button
    Accessible.name: text
    ToolTip.visible: root.HoverMoves.pointed && root.tip.length > 0
    ToolTip.text: root.tip

    background: Item {
        Rectangle {
            objectName: "chipFill"
            anchors.fill: parent
            visible: !root.on
            radius: height / 2
            color: StyleSizes.faintFill
        }
        Rectangle {
            objectName: "chipPearl"
            anchors.fill: parent
            visible: root.on
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Look.pearlTop }
                GradientStop { position: 1; color: Look.pearlBottom }
            }
        }
    }
    contentItem: Row {
        spacing: StyleSizes.chipLabelSpacing
        SwappingSymbol {
            objectName: "chipSymbol"
            anchors.verticalCenter: parent.verticalCenter
            name: root.on ? "checkmark" : "plus"
            size: StyleSizes.chipSymbol
            color: root.on ? Look.window : Look.soft
            motion: StyleMotion.toggle(root.Environment.reduceMotion)
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            size: StyleSizes.chipText
            font.weight: Font.Medium
            color: root.on ? Look.window : Look.soft
        }
    }
}
