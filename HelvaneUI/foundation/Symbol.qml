import QtQuick
import HelvaneUI

// A symbol of the registry, tinted; sized by `size` unless given a frame.
SymbolImage {
    property real size: 12

    implicitWidth: size
    implicitHeight: size
    color: Environment.palette.primary
}
