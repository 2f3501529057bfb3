import QtQuick
import HelvaneUI

// A text drawn as a QR code with sharp modules, fitted into the view on a
// white rounded card; "QR unavailable" when no code can carry the text.
Item {
    id: root

    property string payload

    implicitWidth: 120
    implicitHeight: 120

    Rectangle {
        anchors.fill: parent
        visible: picture.available
        radius: OnboardingLooks.qrCardRadius
        color: OnboardingLooks.qrCardColour
        Accessible.role: Accessible.Graphic
        Accessible.name: picture.accessibleName

        QRCodePicture {
            id: picture
            objectName: "qrPicture"
            anchors.fill: parent
            anchors.margins: 8
            payload: root.payload
        }
    }
    Text {
        objectName: "qrUnavailable"
        anchors.centerIn: parent
        visible: !picture.available
        text: picture.unavailableText
        textFormat: Text.PlainText
        font: Fonts.meta
        color: root.Environment.palette.primary
    }
}
