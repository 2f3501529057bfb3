import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The round button that starts and stops a recording: a red halo that
// swells with the microphone level while recording, the disc, and the
// symbol or, while the model starts or writes, an activity indicator.
T.AbstractButton {
    id: root

    property var look: ({})
    readonly property bool recording: root.look.recording ?? false
    readonly property bool busy: root.look.busy ?? false
    readonly property real disc: root.look.disc ?? 56
    readonly property motion haloMotion: StyleMotion.halo(root.Environment.reduceMotion)

    objectName: "recordButton"
    implicitWidth: root.look.side ?? 76
    implicitHeight: root.look.side ?? 76
    enabled: root.look.enabled ?? true
    hoverEnabled: !root.Environment.isStaticRender
    Accessible.role: Accessible.Button
    Accessible.name: root.look.tooltip ?? ""
    ToolTip.visible: root.HoverMoves.pointed
    ToolTip.text: root.look.tooltip ?? ""

    Rectangle {
        objectName: "halo"
        anchors.fill: parent
        radius: width / 2
        color: root.look.haloColor ?? "transparent"
        scale: root.look.haloScale ?? 0.9
        Behavior on scale {
            enabled: !root.Environment.isStaticRender && root.haloMotion.animated
            NumberAnimation { duration: root.haloMotion.duration; easing: root.haloMotion.easing }
        }
    }
    Rectangle {
        objectName: "disc"
        anchors.centerIn: parent
        width: root.disc
        height: width
        radius: width / 2
        visible: root.recording
        color: root.look.discColor ?? Look.bad
    }
    Rectangle {
        objectName: "pearlDisc"
        anchors.centerIn: parent
        width: root.disc
        height: width
        radius: width / 2
        visible: !root.recording
        gradient: Gradient {
            GradientStop { position: 0; color: Look.pearlTop }
            GradientStop { position: 1; color: Look.pearlBottom }
        }
    }
    // The microphone and the stop square replace each other in place as
    // the phase changes, with the page's spring.
    SwappingSymbol {
        objectName: "recordSymbol"
        anchors.centerIn: parent
        visible: !root.busy
        name: root.look.symbol ?? "mic.fill"
        size: root.look.symbolSize ?? 20
        color: root.look.symbolColor ?? Look.window
        motion: StyleMotion.column(root.Environment.reduceMotion)
    }
    Spinner {
        anchors.centerIn: parent
        visible: root.busy
        color: Look.window
    }
}
