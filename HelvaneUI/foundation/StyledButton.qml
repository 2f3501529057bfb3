import QtQuick
import QtQuick.Layouts
import HelvaneUI

// A button in one of the library's styles (`ButtonKinds.Primary`,
// `Secondary`, `Ghost`, `Quiet`, `Pearl`, `Chip`, `GlassIcon`, `PressableRow`,
// and the phone kit's `PhoneProminent`, `PhoneSecondary`,
// `PhoneDestructive`, the notch cards' `ProminentChip`, and the welcome
// panel's `MacPill` of kind `pill`, `wide` or `small`). The text and an optional symbol form the label; a
// pressable row puts its own content in `contentItem`. Full-width styles
// fill their layout's width. The face shows the hover only once the pointer
// moved over the button (`HoverMoves`), not when the button came under a
// still pointer. The focus ring shows while the keyboard is on the button,
// never after a click.
FocusableButton {
    id: root

    property int buttonStyle: ButtonKinds.Ghost
    property string symbol
    property int pill: ButtonKinds.ProminentPill
    property bool wide: false
    property bool small: false
    readonly property buttonlook look: face.look
    readonly property real shapeRadius: look.radius < 0 ? height / 2 : look.radius

    ringRadius: shapeRadius

    hoverEnabled: !Environment.isStaticRender
    Layout.fillWidth: look.fullWidth
    font.family: Fonts.family
    font.pixelSize: Math.round(look.fontSize)
    font.weight: look.fontWeight
    leftPadding: look.paddingH
    rightPadding: look.paddingH
    topPadding: look.paddingV
    bottomPadding: look.paddingV
    implicitWidth: look.fixedSide > 0 ? look.fixedSide
                                      : Math.max(look.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: look.fixedSide > 0 ? look.fixedSide
                                       : Math.max(look.minHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: look.opacity
    scale: look.scale
    transformOrigin: look.scaleFromLeading ? Item.Left : Item.Center

    Behavior on scale {
        enabled: root.look.pressMotion.animated && !root.Environment.isStaticRender
        NumberAnimation { duration: root.look.pressMotion.duration; easing: root.look.pressMotion.easing }
    }
    Behavior on opacity {
        enabled: root.look.pressMotion.animated && !root.Environment.isStaticRender
        NumberAnimation { duration: root.look.pressMotion.duration; easing: root.look.pressMotion.easing }
    }

    ButtonFace {
        id: face
        style: root.buttonStyle
        pressed: root.pressed
        hovered: root.HoverMoves.pointed
        enabled: root.enabled
        pill: root.pill
        wide: root.wide
        small: root.small
    }

    contentItem: ButtonLabel {
        symbol: root.symbol
        symbolSize: root.look.fontSize
        text: root.text
        font: root.font
        color: root.look.foreground
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            color: root.look.shadowColor
            blur: root.look.shadowRadius
            offsetY: root.look.shadowY
            radius: root.shapeRadius
        }
        Rectangle {
            anchors.fill: parent
            visible: root.look.background === ButtonKinds.Solid
            radius: root.shapeRadius
            color: root.look.fill
            Behavior on color {
                enabled: root.look.hoverMotion.animated && !root.Environment.isStaticRender
                ColorAnimation { duration: root.look.hoverMotion.duration; easing: root.look.hoverMotion.easing }
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: root.look.background === ButtonKinds.VerticalGradient
            radius: root.shapeRadius
            gradient: Gradient {
                GradientStop { position: 0; color: root.look.gradientTop }
                GradientStop { position: 1; color: root.look.gradientBottom }
            }
        }
        PearlSurface {
            anchors.fill: parent
            visible: root.look.background === ButtonKinds.PearlSurface
            radius: root.shapeRadius
        }
        LitSurface {
            anchors.fill: parent
            visible: root.look.background === ButtonKinds.LitSurface
            radius: root.shapeRadius
            strength: root.look.litStrength
        }
        Rectangle {
            anchors.fill: parent
            visible: root.look.strokeOpacity > 0
            radius: root.shapeRadius
            color: "transparent"
            border.width: 0.7
            border.color: root.look.strokeColor
            Behavior on border.color {
                enabled: root.look.hoverMotion.animated && !root.Environment.isStaticRender
                ColorAnimation { duration: root.look.hoverMotion.duration; easing: root.look.hoverMotion.easing }
            }
        }
    }
}
