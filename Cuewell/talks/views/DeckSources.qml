pragma ComponentBehavior: Bound

import QtQuick
import HelvaneUI
import Cuewell

// The slide applications a deck comes from: one button each, and how to
// export from the one picked.
Column {
    id: root

    property DeckSourcesModel model: null

    spacing: 8

    AppText {
        objectName: "sourceAdvice"
        width: root.width
        visible: opacity > 0
        opacity: root.model && root.model.adviceShown ? 1 : 0
        text: root.model ? root.model.lastAdvice : ""
        size: 11.5
        color: Look.soft
        wraps: true

        Behavior on opacity {
            enabled: !root.Environment.isStaticRender
            NumberAnimation {
                duration: FlowLook.adviceMotion.duration
                easing: FlowLook.adviceMotion.easing
            }
        }
    }
    Row {
        spacing: 7

        Repeater {
            model: root.model ? root.model.names : []

            delegate: Rectangle {
                id: app

                required property int index
                required property string modelData

                objectName: "source" + app.index
                implicitWidth: name.implicitWidth + 18
                implicitHeight: 26
                radius: height / 2
                color: FlowLook.sourceFill(root.model.chosenIndex === app.index)
                Accessible.role: Accessible.Button
                Accessible.name: app.modelData

                AppText {
                    id: name
                    anchors.centerIn: parent
                    text: app.modelData
                    size: 11
                    font.weight: Font.Medium
                }
                TapHandler {
                    onTapped: root.model.pick(app.index)
                }
            }
        }
    }
}
