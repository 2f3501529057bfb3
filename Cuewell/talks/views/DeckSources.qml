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
        visible: text.length > 0
        text: root.model ? root.model.advice : ""
        size: 11.5
        color: Look.soft
        wraps: true
    }
    Row {
        spacing: 7

        Repeater {
            model: root.model ? root.model.apps : []

            delegate: Rectangle {
                id: app

                required property int index
                required property var modelData

                objectName: "source" + app.index
                implicitWidth: name.implicitWidth + 18
                implicitHeight: 26
                radius: height / 2
                color: FlowLook.sourceFill(app.modelData.chosen)
                Accessible.role: Accessible.Button
                Accessible.name: app.modelData.name

                AppText {
                    id: name
                    anchors.centerIn: parent
                    text: app.modelData.name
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
