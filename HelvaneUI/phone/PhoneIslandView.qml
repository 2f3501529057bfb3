import QtQuick
import QtQuick.Layouts
import HelvaneUI

// The phone's island, 37 high on a black pill: idle (126 wide), a live
// activity (176 wide: the provider's mark, a pulsing dot and the text) or
// an alert (a raised hand and the text, as wide as they need, up to the
// screen's width). It switches looks at once.
Item {
    id: root

    property phoneisland island

    readonly property var look: PhoneFrameLooks.island(island)
    // The room the live text and the alert text have before they are cut.
    readonly property real activityRoom: width - 2 * look.padding - look.markSize - 2 * look.spacing - look.dotSize
                                         - look.dotSpacing
    readonly property real alertRoom: look.maxWidth - 2 * look.padding - look.textSize - look.spacing

    implicitWidth: look.width > 0 ? look.width
                                  : Math.min(look.maxWidth, alertRow.implicitWidth + 2 * look.padding)
    implicitHeight: look.height
    Accessible.role: Accessible.StaticText
    Accessible.name: island.text

    Rectangle {
        objectName: "phoneIslandPill"
        anchors.fill: parent
        radius: height / 2
        color: root.look.pill
    }

    RowLayout {
        objectName: "phoneIslandLive"
        visible: root.island.isLive
        anchors.fill: parent
        anchors.leftMargin: root.look.padding
        anchors.rightMargin: root.look.padding
        spacing: root.look.spacing

        BrandLogo {
            objectName: "phoneIslandMark"
            markId: root.island.isLive ? root.island.provider : "custom"
            size: root.look.markSize
        }
        Item {
            Layout.fillWidth: true
        }
        Row {
            objectName: "phoneIslandActivity"
            spacing: root.look.dotSpacing
            LiveDot {
                anchors.verticalCenter: parent.verticalCenter
                color: root.look.dotColor
                size: root.look.dotSize
                active: root.island.isLive
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.activityRoom)
                textFormat: Text.PlainText
                text: root.island.text
                font.family: Fonts.tabularFamily
                font.pixelSize: root.look.textSize
                font.weight: Font.DemiBold
                color: root.look.ink
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }

    Row {
        id: alertRow
        objectName: "phoneIslandAlert"
        visible: root.island.isAlert
        anchors.centerIn: parent
        spacing: root.look.spacing
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.look.alertSymbol
            size: root.look.textSize
            color: root.look.alertColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.alertRoom)
            textFormat: Text.PlainText
            text: root.island.text
            font.family: Fonts.family
            font.pixelSize: root.look.textSize
            font.weight: Font.DemiBold
            color: root.look.ink
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
