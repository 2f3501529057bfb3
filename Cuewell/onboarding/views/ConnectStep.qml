import QtQuick
import HelvaneUI
import Cuewell

// The second page of the setup: the provider cards, scrolling under a fixed
// header. Everything that links a provider happens inside the cards.
Item {
    id: root

    property var texts: ({})
    required property ConnectViewModel view

    StepHeader {
        id: header
        width: root.width
        title: root.texts.connectTitle ?? ""
        detail: root.texts.connectDetail ?? ""
    }

    AdaptiveScroll {
        objectName: "connectScroll"
        anchors.top: header.bottom
        anchors.topMargin: SetupSizes.stepSpacing
        anchors.bottom: parent.bottom
        width: root.width

        ConnectView {
            width: root.width
            view: root.view
        }
        Item {
            width: 1
            height: SetupSizes.connectBelow
        }
    }
}
