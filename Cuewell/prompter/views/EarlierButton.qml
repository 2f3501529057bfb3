import QtQuick
import QtQuick.Templates as T
import HelvaneUI
import Cuewell

// The clock button that opens and closes the list of earlier briefs; a
// still picture leaves it out.
T.AbstractButton {
    id: root

    property SetupCardModel model: SetupCardModel {}
    property bool shown: false
    property string symbol
    property color colour: SetupLook.secondary
    readonly property var sizes: SetupLook.sizes

    visible: shown && !Environment.isStaticRender
    padding: sizes.earlierPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    onClicked: root.model.toggleEarlier()

    contentItem: Symbol {
        name: root.symbol
        size: root.sizes.earlierSize
        color: root.colour
    }
}
