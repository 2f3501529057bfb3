import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The account's state under the join fields: a spinner with the host's
// message while it works, the account's card, or nothing when signed out.
Item {
    id: root

    property accountstepcontent content

    implicitHeight: root.content.working ? working.implicitHeight
                                         : root.content.cardShown ? card.implicitHeight : 0

    RowLayout {
        id: working
        objectName: "statusWorking"
        width: root.width
        visible: root.content.working
        spacing: MacWelcomeLooks.workingSpacing
        Spinner {
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            objectName: "statusMessage"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.content.workingMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Fonts.family
            font.pixelSize: MacWelcomeLooks.workingFont
            color: root.Environment.palette.secondary
        }
    }
    WelcomeCard {
        id: card
        objectName: "statusCard"
        width: root.width
        visible: root.content.cardShown
        card: root.content.card
    }
}
