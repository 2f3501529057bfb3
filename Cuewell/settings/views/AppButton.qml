import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// A button in one of the application's styles (`AppButtonKinds.Primary`,
// `Secondary`, `Link`). Its label stays on one line at its full width: the
// button grows with it. A link that reads as one in running text is
// `underlined` with a solid line. The focus ring shows while the keyboard
// is on it, never after a click.
T.AbstractButton {
    id: root

    property int buttonStyle: AppButtonKinds.Secondary
    property bool underlined: false
    readonly property appbuttonlook look: Look.button(buttonStyle, pressed, enabled)

    font.family: Fonts.family
    font.pixelSize: Math.round(look.fontSize)
    font.weight: look.fontWeight
    font.underline: underlined
    leftPadding: look.paddingH
    rightPadding: look.paddingH
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: look.height > 0 ? look.height : implicitContentHeight
    opacity: look.opacity
    scale: look.scale

    Behavior on scale {
        enabled: root.look.pressMotion.animated
        NumberAnimation { duration: root.look.pressMotion.duration; easing: root.look.pressMotion.easing }
    }

    FocusRing {
        visible: root.visualFocus
        cornerRadius: root.height / 2
    }

    contentItem: Text {
        objectName: "label"
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: root.look.foreground
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            visible: root.look.glowRadius > 0
            color: root.look.glow
            blur: root.look.glowRadius
            radius: height / 2
        }
        Rectangle {
            objectName: "pearl"
            anchors.fill: parent
            visible: root.look.pearl
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Look.pearlTop }
                GradientStop { position: 1; color: Look.pearlBottom }
            }
        }
        Rectangle {
            objectName: "capsule"
            anchors.fill: parent
            visible: !root.look.pearl
            radius: height / 2
            color: root.look.fill
            border.width: root.look.strokeWidth
            border.color: root.look.stroke
        }
    }
}
