import QtQuick
import QtQuick.Layouts
import HelvaneUI
import Cuewell

// The end of the card's header: the status, the sign-in button of the
// provider that needs it, Start, and the close button.
RowLayout {
    id: root

    property SetupCardModel model: SetupCardModel {}
    readonly property var header: model.header
    readonly property var sizes: SetupLook.sizes

    Text {
        objectName: "status"
        Layout.fillWidth: true
        Layout.leftMargin: root.sizes.headerSpacing
        visible: root.header.status.length > 0
        textFormat: Text.PlainText
        text: root.header.status
        color: root.header.statusColour
        font.family: Fonts.family
        font.pixelSize: Math.round(root.sizes.statusSize)
        horizontalAlignment: Text.AlignRight
        // Read whole, never cut: a long status takes the lines it needs,
        // and the header's choices give way to it.
        wrapMode: Text.Wrap
    }
    Item {
        Layout.fillWidth: true
        visible: root.header.status.length === 0
    }
    StyledButton {
        objectName: "signIn"
        Layout.minimumWidth: implicitWidth
        visible: root.header.signIn.length > 0
        buttonStyle: ButtonKinds.Quiet
        text: root.header.signIn
        onClicked: root.model.signIn()
    }
    StyledButton {
        objectName: "start"
        Layout.minimumWidth: implicitWidth
        buttonStyle: ButtonKinds.Pearl
        text: root.header.start
        enabled: root.header.startEnabled
        onClicked: root.model.start()
    }
    StyledButton {
        objectName: "close"
        Layout.minimumWidth: implicitWidth
        buttonStyle: ButtonKinds.Quiet
        symbol: root.header.closeSymbol
        onClicked: root.model.close()
    }
}
