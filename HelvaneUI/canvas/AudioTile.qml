import QtQuick
import HelvaneUI

// A sound in a media tile: a round play/pause button (pressed, it shrinks
// a little), a fixed waveform that brightens while the sound plays, and the
// file's name on one line, over a faint face. It plays in place; without
// an address the button does nothing. A sound that does not play puts the
// button back to play and says why in place of the waveform and the name.
Rectangle {
    id: root

    property url address
    property string name
    readonly property alias model: model
    property color bars: model.playing ? AudioTileLooks.playingBarFill : AudioTileLooks.barFill

    color: AudioTileLooks.fill

    Behavior on bars {
        enabled: !root.Environment.isStaticRender && !root.Environment.reduceMotion
        ColorAnimation { duration: AudioTileLooks.toggle.duration; easing: AudioTileLooks.toggle.easing }
    }

    AudioTileModel {
        id: model
        address: root.address
        name: root.name
    }

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: AudioTileLooks.paddingH
        anchors.rightMargin: AudioTileLooks.paddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: AudioTileLooks.spacing

        PressScale {
            id: button
            objectName: "audioPlay"
            anchors.verticalCenter: parent.verticalCenter
            enabled: !root.Environment.isStaticRender
            Accessible.name: model.playing ? AudioTileLooks.pauseLabel : AudioTileLooks.playLabel
            onClicked: model.press()
            contentItem: Rectangle {
                implicitWidth: AudioTileLooks.buttonSide
                implicitHeight: AudioTileLooks.buttonSide
                radius: width / 2
                color: AudioTileLooks.buttonFill
                antialiasing: true
                Symbol {
                    objectName: "audioSymbol"
                    anchors.centerIn: parent
                    name: model.playing ? AudioTileLooks.pauseSymbol : AudioTileLooks.playSymbol
                    size: AudioTileLooks.buttonMarkSize
                    color: AudioTileLooks.buttonMark
                }
            }
        }
        Row {
            id: waveform
            objectName: "audioWaveform"
            anchors.verticalCenter: parent.verticalCenter
            visible: !model.failed
            spacing: AudioTileLooks.barSpacing
            Repeater {
                model: AudioTileLooks.barHeights
                // Qt 6.4's linter does not see the ids of the enclosing file
                // inside an inline delegate; they resolve at run time.
                // qmllint disable unqualified
                Rectangle {
                    required property real modelData
                    anchors.verticalCenter: parent.verticalCenter
                    width: AudioTileLooks.barWidth
                    height: modelData
                    radius: width / 2
                    color: root.bars
                    antialiasing: true
                }
                // qmllint enable unqualified
            }
        }
        Text {
            objectName: "audioName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, parent.width - button.width - parent.spacing
                                - (waveform.visible ? waveform.width + parent.spacing : 0))
            textFormat: Text.PlainText
            text: model.line
            font: AudioTileLooks.nameFont
            color: root.Environment.palette.secondary
            elide: Text.ElideRight
            wrapMode: model.failed ? Text.WordWrap : Text.NoWrap
            maximumLineCount: model.failed ? 2 : 1
        }
    }
}
