import QtQuick
import QtQuick.Layouts
import HelvaneUI

// One pill of the welcome panel's footer, drawn from its button record and
// pressed through the frame.
StyledButton {
    id: root

    property welcomefooterbutton button
    property MacWelcomeFrame frame

    objectName: "welcomePill"
    // A click leaves the keyboard with the panel, whose Return presses the
    // step's default pill; Tab still reaches each pill.
    focusPolicy: Qt.TabFocus
    buttonStyle: ButtonKinds.MacPill
    pill: button.pill
    wide: button.wide
    small: button.small
    enabled: button.enabled
    text: button.text
    Accessible.name: button.text
    Layout.fillWidth: button.fills
    onClicked: if (frame) frame.press(button.action)
}
