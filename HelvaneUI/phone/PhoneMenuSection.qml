import QtQuick
import HelvaneUI

// The title of a section of a phone menu: a line that cannot be picked.
AppMenuItem {
    property string title

    objectName: "phoneMenuSection"
    enabled: false
    text: title
}
