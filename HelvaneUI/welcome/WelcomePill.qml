import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One pill of the welcome panel's footer, drawn from its button record and
// pressed through the frame.
StyledButton {
    id: root

    required property welcomefooterbutton modelData
    property MacWelcomeFrame frame

    objectName: "welcomePill"
    // A click leaves the keyboard with the panel, whose Return presses the
    // step's default pill; Tab still reaches each pill.
    focusPolicy: Qt.TabFocus
    buttonStyle: ButtonKinds.MacPill
    pill: modelData.pill
    wide: modelData.wide
    small: modelData.small
    enabled: modelData.enabled
    text: modelData.text
    Accessible.name: modelData.text
    Layout.fillWidth: modelData.fills
    onClicked: if (frame) frame.press(modelData.action)
}
