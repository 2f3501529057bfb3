import QtQuick
import HelvaneUI
import Cuewell

// A text of the application's screens at a point size, in the look's main
// text colour unless told otherwise; on one line unless it wraps.
Text {
    property real size: 13
    property bool wraps: false

    textFormat: Text.PlainText
    font.family: Fonts.family
    font.pixelSize: Math.round(size)
    color: Look.text
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    // Screen readers read it as what it says.
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
