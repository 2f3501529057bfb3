import QtQuick
import HelvaneUI

// A 6-point dot in a colour.
Rectangle {
    width: 6
    height: 6
    radius: 3
    color: Environment.palette.secondary
    Accessible.ignored: true
}
