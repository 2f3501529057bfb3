import QtQuick
import HelvaneUI

// The marks of a few providers on dark discs in a row, each overlapping the
// one before and ringed in the card's fill. `providers` are raw values;
// `look` gives {logoSize, logoPadding, logoFill, logoRim, logoRimWidth,
// providerSpacing}.
Row {
    id: root

    property var providers: []
    property var look: PhoneScreenLooks.home()
    property string markName

    spacing: look.providerSpacing

    Repeater {
        // Qt 6.4's linter does not see the ids of the enclosing file inside
        // an inline delegate; they resolve at run time.
        // qmllint disable unqualified
        model: root.providers
        Rectangle {
            required property string modelData
            objectName: root.markName
            anchors.verticalCenter: parent.verticalCenter
            width: root.look.logoSize + 2 * root.look.logoPadding
            height: width
            radius: width / 2
            color: root.look.logoFill
            border.width: root.look.logoRimWidth
            border.color: root.look.logoRim
            BrandLogo {
                anchors.centerIn: parent
                markId: parent.modelData
                size: root.look.logoSize
            }
        }
    }
}
