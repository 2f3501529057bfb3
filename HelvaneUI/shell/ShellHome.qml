import QtQuick
import HelvaneUI

// The expanded shell's home: the home page in the state the home chose
// (the talk stage, the answer, or the resting orb beside the update, the
// pins, alone, or nothing when the assistant is hidden), over a drop
// target whose files join the draft's attachments.
Item {
    id: root

    property NotchShellModel model: NotchShellModel {}
    property HeightKeys heightKeys: null

    objectName: "shellHome"

    HomeDrop {
        id: homeDrop
        shell: root.model
    }
    LiveFileDrop {
        id: drop
        objectName: "homeDrop"
        anchors.fill: parent
        perform: urls => homeDrop.perform(urls)
        onTargetedChanged: homeDrop.setHover(targeted)
    }
    HomePage {
        id: home
        anchors.fill: parent
        model: root.model
        heightKeys: root.heightKeys
    }
}
