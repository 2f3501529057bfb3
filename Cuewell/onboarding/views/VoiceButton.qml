import QtQuick
import HelvaneUI
import Cuewell

// The voice on/off capsule in the corner of a narrated panel: a faint
// speaker while the narration is heard, "Sound off" while it is not;
// nothing without narration. It checks the computer's sound while shown.
// Beside it, a note says when the panel's clip cannot be played.
Item {
    id: root

    property QtObject narrator: null
    // Why the panel's clip cannot be heard; empty while it plays.
    property string trouble: ""

    objectName: "voiceButton"
    visible: face.shown
    implicitWidth: face.shown ? row.implicitWidth + 2 * face.padding : 0
    implicitHeight: face.shown ? face.height : 0

    VoiceButtonModel {
        id: face
        narrator: root.narrator
        trouble: root.trouble
        watching: root.visible && root.Window.window !== null && root.Window.window.visible
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: face.fill
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: face.spacing

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: face.symbol
            size: face.symbolSize
            color: face.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: face.label
            textFormat: Text.PlainText
            font.family: Fonts.family
            font.pixelSize: face.labelSize
            font.weight: Font.DemiBold
            color: face.ink
        }
    }

    UnheardNote {
        objectName: "voiceUnheard"
        anchors.right: parent.left
        anchors.rightMargin: face.noteGap
        anchors.verticalCenter: parent.verticalCenter
        visible: face.noteShown
        text: face.noteText
        tip: face.noteTip
        ink: face.noteInk
        fill: face.noteFill
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: !root.Environment.isStaticRender
        onClicked: face.click()
    }
    // The tip hangs under the button, so it never covers what it names.
    AppToolTip {
        parent: root
        x: (root.width - width) / 2
        y: root.height + face.tipGap
        visible: area.HoverMoves.pointed
        delay: face.tipDelay
        text: face.tip
    }
    Accessible.role: Accessible.Button
    Accessible.name: face.tip
    Accessible.onPressAction: face.click()
}
