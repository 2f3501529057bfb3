import QtQuick
import HelvaneUI

// The round glass button of a phone screen's header: a symbol on a 40-point
// glass circle. A tap runs `tapAction` when one is given (`action` is the
// Qt button's own); the screen reader reads `label`.
FocusableButton {
    id: root

    property string symbol
    property string label
    property var tapAction: null

    ringRadius: width / 2
    implicitWidth: PhoneTokens.iconButtonSide
    implicitHeight: PhoneTokens.iconButtonSide
    Accessible.role: Accessible.Button
    Accessible.name: label
    onClicked: {
        const run = root.tapAction
        if (typeof run === "function") {
            run()
        }
    }

    background: GlassCapsule {
        circle: true
    }
    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: PhoneTokens.iconButtonSymbol
            color: root.Environment.palette.primary
        }
    }
}
