import QtQuick
import HelvaneUI
import Cuewell

// The talk's deck among the prompter's files: a capsule with its name and
// number of slides and a button that removes it, or the reading.
Rectangle {
    id: root

    property DeckChipModel model: null

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 6
    radius: height / 2
    color: FlowLook.deckChipFill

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
            implicitWidth: 12
            implicitHeight: 12

            Symbol {
                anchors.centerIn: parent
                name: "xmark"
                size: 7.5
                color: Look.faint
            }
            TapHandler {
                onTapped: root.model.remove()
            }
        }
    }
}
