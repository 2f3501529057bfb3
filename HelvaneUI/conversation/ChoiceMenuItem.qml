import QtQuick
import HelvaneUI

// One plain title of a composer chip's menu.
AppMenuItem {
    property string title

    objectName: "choiceMenuItem"
    text: title
}
