import QtQuick
import QtQuick.Controls
import HelvaneUI

// The composer's talk button: starts talk mode, or ends it while talking.
// When talk mode cannot be used (`unavailable` set, an empty reason too)
// it is a dimmed mark that does nothing when clicked and tells why in a
// pearl capsule above it while the pointer is over it.
FocusableButton {
    id: root

    property bool talking: false
    // Why talk mode cannot be used now; undefined when it can.
    property var unavailable: undefined
    readonly property var look: TalkLooks.button(talking, unavailable)
    readonly property bool available: look.available

    objectName: "talkButton"
    implicitWidth: TalkLooks.buttonSide
    implicitHeight: TalkLooks.buttonSide
    hoverEnabled: !Environment.isStaticRender
    focusPolicy: available ? Qt.StrongFocus : Qt.NoFocus
    ringRadius: width / 2
    Accessible.role: available ? Accessible.Button : Accessible.StaticText
    Accessible.name: look.accessibleLabel
    Accessible.description: available ? look.help : ""
    ToolTip.text: look.help
    ToolTip.visible: HoverMoves.pointed && available

    // The mark swallows its clicks: only the button form is pressable.
    onClicked: if (available) root.activated()
    signal activated()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            visible: !root.look.pearlFace
            color: root.look.face
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            visible: root.look.pearlFace
            gradient: Gradient {
                GradientStop { position: 0; color: DictationLooks.pearlTop }
                GradientStop { position: 0.5; color: DictationLooks.pearlMiddle }
                GradientStop { position: 1; color: DictationLooks.pearlBottom }
            }
        }
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.look.symbol
            size: TalkLooks.buttonSymbolFont.pixelSize
            color: root.look.icon
        }
    }

    Item {
        id: tip
        objectName: "talkUnavailableTip"
        readonly property bool shown: !root.available && root.HoverMoves.pointed
        anchors.horizontalCenter: parent.horizontalCenter
        y: -TalkLooks.tipRise
        width: tipText.implicitWidth + 2 * TalkLooks.tipPaddingH
        height: tipText.implicitHeight + 2 * TalkLooks.tipPaddingV
        z: 1
        opacity: shown ? 1 : 0
        scale: shown ? 1 : TalkLooks.tipFromScale
        transformOrigin: Item.Bottom
        visible: opacity > 0

        Behavior on opacity {
            enabled: !root.Environment.reduceMotion
            NumberAnimation { duration: TalkLooks.hoverMotion.duration; easing: TalkLooks.hoverMotion.easing }
        }
        Behavior on scale {
            enabled: !root.Environment.reduceMotion
            NumberAnimation { duration: TalkLooks.hoverMotion.duration; easing: TalkLooks.hoverMotion.easing }
        }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: DictationLooks.pearlTop }
                GradientStop { position: 0.5; color: DictationLooks.pearlMiddle }
                GradientStop { position: 1; color: DictationLooks.pearlBottom }
            }
        }
        Text {
            id: tipText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: root.available ? "" : root.look.help
            font: TalkLooks.tipFont
            color: TalkLooks.iconDark
            maximumLineCount: 1
        }
    }
}
