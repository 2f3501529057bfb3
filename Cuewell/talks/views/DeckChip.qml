import QtQuick
import HelvaneUI
import Cuewell

// The talk's deck among the prompter's files: a capsule with its name and
// number of slides and a button that removes it, or the reading. It comes
// in growing from a smaller size as it fades in, and its remove button
// sends it off the same way before the deck goes. It stands only while
// the talk has a deck or reads one, whenever its host last looked.
Rectangle {
    id: root

    property DeckChipModel model: null
    readonly property var sizes: FlowLook.deckSizes
    readonly property bool shown: root.model !== null && root.model.shown

    visible: root.shown || leaving.running
    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 6
    radius: height / 2
    color: FlowLook.deckChipFill

    Component.onCompleted: if (root.shown && !root.Environment.isStaticRender) arriving.start()
    onShownChanged: if (root.shown && !root.Environment.isStaticRender) arriving.restart()

    ParallelAnimation {
        id: arriving
        NumberAnimation {
            target: root
            property: "scale"
            from: FlowLook.chipAwayScale
            to: 1
            duration: FlowLook.chipMotion.duration
            easing: FlowLook.chipMotion.easing
        }
        NumberAnimation {
            target: root
            property: "opacity"
            from: 0
            to: 1
            duration: FlowLook.chipMotion.duration
            easing: FlowLook.chipMotion.easing
        }
    }
    SequentialAnimation {
        id: leaving
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "scale"
                to: FlowLook.chipAwayScale
                duration: FlowLook.chipMotion.duration
                easing: FlowLook.chipMotion.easing
            }
            NumberAnimation {
                target: root
                property: "opacity"
                to: 0
                duration: FlowLook.chipMotion.duration
                easing: FlowLook.chipMotion.easing
            }
        }
        ScriptAction {
            script: root.model.remove()
        }
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "rectangle.on.rectangle"
            size: 10
            color: Look.text
        }
        AppText {
            objectName: "chipText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.model ? root.model.text : ""
            size: 11
            font.weight: Font.DemiBold
        }
        Item {
            objectName: "chipRemove"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model !== null && root.model.removable
            implicitWidth: root.sizes.chipRemoveSize
            implicitHeight: root.sizes.chipRemoveSize

            Symbol {
                objectName: "chipRemoveMark"
                anchors.centerIn: parent
                name: "xmark"
                size: root.sizes.chipRemoveMark
                leastLineWidth: root.sizes.markLineWidth
                color: Look.faint
            }
            TapHandler {
                enabled: !leaving.running
                onTapped: {
                    arriving.stop()
                    leaving.start()
                }
            }
        }
    }
}
