import QtQuick
import HelvaneUI
import Cuewell

// The deck card's main button: a symbol and a title in the window's dark
// colour on the pearl face, the full width; half seen while disabled.
Rectangle {
    id: root

    property string title
    property string symbol
    readonly property var sizes: FlowLook.deckSizes
    signal clicked()

    implicitHeight: root.sizes.buttonHeight
    implicitWidth: content.implicitWidth + 2 * root.sizes.buttonPadding
    radius: root.sizes.buttonRadius
    opacity: root.enabled ? 1 : 0.5
    gradient: Gradient {
        GradientStop { position: 0; color: Look.pearlTop }
        GradientStop { position: 1; color: Look.pearlBottom }
    }
    Accessible.role: Accessible.Button
    Accessible.name: root.title

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 11
            color: Look.window
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            size: 12
            font.weight: Font.DemiBold
            color: Look.window
        }
    }
    TapHandler {
        enabled: root.enabled
        onTapped: root.clicked()
    }
}
