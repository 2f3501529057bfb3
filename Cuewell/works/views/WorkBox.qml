import QtQuick
import HelvaneUI
import Cuewell

// The background of the editor's text areas: a dark rounded box with a
// hairline outline.
Rectangle {
    radius: WorkLook.boxRadius
    color: WorkLook.boxFill
    border.width: 1
    border.color: Look.stroke
}
