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

    // False where the card draws the status on a line of its own.
    property bool statusBeside: true
    // False where the card puts the status here only when it fits on one
    // line.
    property bool statusWraps: true
    // The width of the buttons, without the status.
    readonly property real buttonsWidth: SetupLook.partsWidth(
        [root.header.signIn.length > 0 ? signIn.implicitWidth : -1, start.implicitWidth, close.implicitWidth], spacing)

    SetupStatus {
        objectName: "status"
        Layout.fillWidth: true
        Layout.leftMargin: root.sizes.headerSpacing
        visible: root.statusBeside && root.header.status.length > 0
        wrapMode: root.statusWraps ? Text.Wrap : Text.NoWrap
        model: root.model
    }
    Item {
        Layout.fillWidth: true
        visible: !root.statusBeside || root.header.status.length === 0
    }
    StyledButton {
        id: signIn
        objectName: "signIn"
        Layout.minimumWidth: implicitWidth
        visible: root.header.signIn.length > 0
        buttonStyle: ButtonKinds.Quiet
        text: root.header.signIn
        onClicked: root.model.signIn()
    }
    StyledButton {
        id: start
        objectName: "start"
        Layout.minimumWidth: implicitWidth
        buttonStyle: ButtonKinds.Pearl
        text: root.header.start
        enabled: root.header.startEnabled
        onClicked: root.model.start()
    }
    StyledButton {
        id: close
        objectName: "close"
        Layout.minimumWidth: implicitWidth
        buttonStyle: ButtonKinds.Quiet
        symbol: root.header.closeSymbol
        onClicked: root.model.close()
    }
}
