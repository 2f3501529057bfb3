import QtQuick
import Cuewell

// What the panel shows before a call: the tidy form of the setup card on a
// host that asks for it, else the full form.
Item {
    id: root

    property SetupCardModel model: SetupCardModel {}

    TidySetup {
        objectName: "tidySetup"
        anchors.fill: parent
        visible: root.model.tidy
        model: root.model
    }
    FullSetup {
        objectName: "fullSetup"
        anchors.fill: parent
        visible: !root.model.tidy
        model: root.model
    }
}
