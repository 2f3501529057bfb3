import QtQuick
import Cuewell

// The On/Off chip of a Boolean choice.
Chip {
    property var look: ({ title: "", symbol: "", on: false })
    readonly property var sizes: SetupLook.sizes

    text: look.title
    symbol: look.symbol
    on: look.on
    fixedWidth: sizes.onOffWidth
}
